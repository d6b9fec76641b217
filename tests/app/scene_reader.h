// Reads a scene stream (app/serve/scene_stream.h) back into plain records, as the page does,
// so that tests can say which items an answer holds and where they stand. Throws
// std::runtime_error on a stream that is cut short or whose items are not the length they say.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "serve/scene_stream.h"

namespace qv::test {

struct SceneRecord {
  uint32_t slot = 0, generation = 0, parent = 0, layer = 0, below = 0;
  app::SceneItemKind kind{};
  bool hidden = false;
  uint8_t blend = 0;
  float opacity = 1;
  uint8_t paint = 0;                // paths: 1 fill, 2 stroke, 4 even-odd, 8 instance, 16 kept
  uint32_t sourceSlot = 0;          // instances: the kept shape's slot
  std::array<float, 6> matrix{};    // instances
  std::vector<uint8_t> commands;    // paths
  std::vector<float> coordinates;   // paths, SVG units
  std::vector<app::DrawingOp> ops;  // drawings
  std::array<float, 4> area{};      // pictures: x, y, width, height
};

struct SceneRead {
  bool full = false;
  std::optional<std::vector<uint32_t>> layers;  // ids, when sent
  std::vector<uint32_t> removed;
  std::vector<SceneRecord> items;
  const SceneRecord* find(uint32_t slot) const {
    for (const SceneRecord& item : items) {
      if (item.slot == slot) return &item;
    }
    return nullptr;
  }
};

class SceneBytes {
 public:
  explicit SceneBytes(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  T get() {
    if (at_ + sizeof(T) > bytes_.size()) throw std::runtime_error("the scene stream ends early");
    T value;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  uint32_t u32() { return get<uint32_t>(); }
  uint8_t u8() { return get<uint8_t>(); }
  float f32() { return get<float>(); }
  void pad() { at_ = (at_ + 3) & ~std::size_t{3}; }
  std::string_view take(std::size_t count) {
    if (at_ + count > bytes_.size()) throw std::runtime_error("the scene stream ends early");
    const std::string_view part = bytes_.substr(at_, count);
    at_ += count;
    return part;
  }
  std::size_t at() const { return at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

inline void readPath(SceneBytes& in, SceneRecord& record) {
  record.paint = in.u8();
  in.take(3 + 8);  // cap, join, pad; fill and stroke colours
  in.take(12);     // width, miter limit, dash offset
  in.take(in.u32() * 4);
  if (record.paint & 8) {
    record.sourceSlot = in.u32();
    in.u32();
    for (float& v : record.matrix) v = in.f32();
    return;
  }
  const uint32_t commands = in.u32();
  const uint32_t coordinates = in.u32();
  for (const char c : in.take(commands)) record.commands.push_back(static_cast<uint8_t>(c));
  in.pad();
  for (uint32_t i = 0; i < coordinates; ++i) record.coordinates.push_back(in.f32());
}

inline SceneRead readScene(std::string_view bytes) {
  SceneBytes in(bytes);
  SceneRead scene;
  scene.full = (in.u32() & 1) != 0;
  const uint32_t layers = in.u32();
  if (layers != 0xFFFFFFFF) {
    scene.layers.emplace();
    for (uint32_t i = 0; i < layers; ++i) {
      scene.layers->push_back(in.u32());
      in.u32();
    }
  }
  const uint32_t removed = in.u32();
  for (uint32_t i = 0; i < removed; ++i) scene.removed.push_back(in.u32());
  const uint32_t items = in.u32();
  for (uint32_t i = 0; i < items; ++i) {
    SceneRecord r;
    r.slot = in.u32();
    r.generation = in.u32();
    r.parent = in.u32();
    r.layer = in.u32();
    r.below = in.u32();
    r.kind = static_cast<app::SceneItemKind>(in.u8());
    r.hidden = in.u8() != 0;
    r.blend = in.u8();
    in.u8();
    r.opacity = in.f32();
    const uint32_t length = in.u32();
    const std::size_t end = in.at() + length;
    switch (r.kind) {
      case app::SceneItemKind::Group:
        break;
      case app::SceneItemKind::Path:
        readPath(in, r);
        break;
      case app::SceneItemKind::Drawing: {
        const uint32_t ops = in.u32();
        for (uint32_t k = 0; k < ops; ++k) {
          const auto op = static_cast<app::DrawingOp>(in.u8());
          in.take(3);
          if (op == app::DrawingOp::Push) in.f32();
          if (op == app::DrawingOp::Path) readPath(in, r);
          r.ops.push_back(op);
        }
        break;
      }
      case app::SceneItemKind::Picture:
        for (float& v : r.area) v = in.f32();
        break;
    }
    if (in.at() != end) throw std::runtime_error("a scene item is not the length it says");
    scene.items.push_back(std::move(r));
  }
  return scene;
}

}  // namespace qv::test
