// Writes scene items: each art's place (parent, layer, the art below it), its compositing and
// what it draws, in little-endian words that the page reads in place (every record starts on
// a multiple of four bytes, so its coordinates are a Float32Array over the answer).
#include "scene_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "document/geometry.h"
#include "io/blend_modes.h"
#include "io/svg/envelope_drawing.h"
#include "io/svg/path_writer.h"
#include "io/svg/svg_color.h"

namespace qv::app {

namespace {

using host::Art;
using host::Document;

// Appends little-endian values, padded to whole words.
class Bytes {
 public:
  explicit Bytes(std::string& out) : out_(out) {}
  template <typename T>
  void put(T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out_.append(raw, sizeof(T));
  }
  void u8(uint8_t v) { put(v); }
  void u32(uint32_t v) { put(v); }
  void f32(double v) { put(static_cast<float>(v)); }
  void text(std::string_view s) { out_.append(s); }
  void pad() { out_.append((4 - out_.size() % 4) % 4, '\0'); }
  std::size_t size() const { return out_.size(); }
  // A word written now and filled in later (a count or a length).
  std::size_t reserve() {
    u32(0);
    return out_.size() - 4;
  }
  void fill(std::size_t at, uint32_t v) { std::memcpy(out_.data() + at, &v, 4); }

 private:
  std::string& out_;
};

// Path geometry as commands and coordinates in SVG units (y down), a cubic whose handles lie
// on its anchors as a line.
class CommandWriter final : public host::io::PathWriter {
 public:
  // Writes into `shape`, emptied first (its storage is kept from path to path).
  CommandWriter(ShapeGeometry& shape, double height) : height_(height), shape_(shape) {
    shape_.commands.clear();
    shape_.coordinates.clear();
  }
  void moveTo(host::io::Point p) override { add(PathCommand::Move, {p}); }
  void lineTo(host::io::Point p) override { add(PathCommand::Line, {p}); }
  void cubicTo(host::io::Point c1, host::io::Point c2, host::io::Point p) override {
    if (c1 == last_ && c2 == p) return add(PathCommand::Line, {p});
    add(PathCommand::Cubic, {c1, c2, p});
  }
  void close() override { shape_.commands.push_back(static_cast<uint8_t>(PathCommand::Close)); }

  const ShapeGeometry& geometry() const { return shape_; }

 private:
  void add(PathCommand command, std::initializer_list<host::io::Point> points) {
    shape_.commands.push_back(static_cast<uint8_t>(command));
    for (const host::io::Point& p : points) {
      shape_.coordinates.push_back(static_cast<float>(p.x));
      shape_.coordinates.push_back(static_cast<float>(height_ - p.y));
    }
    last_ = *(points.end() - 1);
  }
  double height_;
  host::io::Point last_;
  ShapeGeometry& shape_;
};

void writeGeometry(const ShapeGeometry& shape, Bytes& out) {
  out.u32(static_cast<uint32_t>(shape.commands.size()));
  out.u32(static_cast<uint32_t>(shape.coordinates.size()));
  for (const uint8_t c : shape.commands) out.u8(c);
  out.pad();
  for (const float v : shape.coordinates) out.put(v);
}

// Flags of a path record's paint byte, beside fill (1), stroke (2) and even-odd (4).
constexpr uint8_t kInstance = 8;  // the geometry of a kept shape under a matrix
constexpr uint8_t kKept = 16;     // the page keeps this geometry for instances

// Art drawn as one item, whatever it holds: paths (a compound path's children are its
// subpaths), envelopes (their member is drawn warped) and pass-through elements.
bool drawnWhole(const Art& art) {
  return art.envelope || !art.extras.get().element.empty() || art.type == kPathArt ||
         art.type == kCompoundPathArt || (art.children.empty() && !art.segments.empty());
}

// The item that shows `art`: the outermost art drawn whole that holds it, or the art itself.
const Art& itemOf(const Art& art) {
  const Art* item = &art;
  for (const Art* at = art.container.art; at != nullptr; at = at->container.art) {
    if (drawnWhole(*at)) item = at;
  }
  return *item;
}

// Paint the page cannot make itself: gradients, patterns, elements it passes through.
bool needsPicture(const Art& art) {
  const host::ArtExtras& extras = art.extras.get();
  if (!extras.element.empty() || !extras.fillPaint.empty() || !extras.strokePaint.empty()) {
    return true;
  }
  return std::any_of(art.children.begin(), art.children.end(),
                     [](const Art* child) { return needsPicture(*child); });
}

uint8_t blendOf(const Art& art) {
  return art.blendMode > 0 && art.blendMode < host::io::kBlendModeCount
             ? static_cast<uint8_t>(art.blendMode)
             : 0;
}

class ItemWriter {
 public:
  ItemWriter(const Document& document, ShapeCache& shapes, ShapeGeometry& storage, Bytes& out)
      : document_(document), shapes_(shapes), out_(out), storage_(storage) {}

  void item(const Art& art) {
    const auto slot = [](const Art* a) {
      return a == nullptr ? 0u : host::ArtStore::slotOf(a->handle) + 1;
    };
    out_.u32(host::ArtStore::slotOf(art.handle));
    out_.u32(host::ArtStore::generationOf(art.handle));
    out_.u32(slot(art.container.art));
    out_.u32(layerId(art));
    out_.u32(slot(art.below));
    const SceneItemKind kind = kindOf(art);
    out_.u8(static_cast<uint8_t>(kind));
    out_.u8(art.hidden ? 1 : 0);
    out_.u8(blendOf(art));
    out_.u8(0);
    out_.f32(std::clamp<AIReal>(art.opacity, 0, 1));
    const std::size_t length = out_.reserve();
    const std::size_t start = out_.size();
    if (kind != SceneItemKind::Path) shapes_.forget(host::ArtStore::slotOf(art.handle));
    switch (kind) {
      case SceneItemKind::Group:
        break;
      case SceneItemKind::Path:
        path(art, nullptr, true);
        break;
      case SceneItemKind::Drawing:
        drawing(art);
        break;
      case SceneItemKind::Picture:
        picture(art);
        break;
    }
    out_.fill(length, static_cast<uint32_t>(out_.size() - start));
  }

 private:
  static SceneItemKind kindOf(const Art& art) {
    if (!drawnWhole(art)) return SceneItemKind::Group;
    if (needsPicture(art)) return SceneItemKind::Picture;
    if (art.envelope) {
      return art.children.empty() ? SceneItemKind::Group : SceneItemKind::Drawing;
    }
    return SceneItemKind::Path;
  }

  uint32_t layerId(const Art& art) const {
    const Art* top = &art;
    while (top->container.art != nullptr) top = top->container.art;
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(top->container.layer));
  }

  // Style and geometry of a path or compound path; `geometry` holds warped segments by path.
  // An item's large geometry is kept for the page, or sent as a kept one under a matrix
  // (`shared`; strokes only moved, as a matrix would scale them).
  void path(const Art& art, const host::io::EnvelopeGeometry* geometry, bool shared = false) {
    const AIPathStyle& style = art.style;
    const bool fill = style.fillPaint && style.fill.color.kind != kNoneColor;
    const bool stroke = style.strokePaint && style.stroke.color.kind != kNoneColor;
    CommandWriter commands(storage_, document_.height());
    const auto segmentsOf = [geometry](const Art& p) -> const std::vector<AIPathSegment>& {
      if (geometry == nullptr) return p.segments;
      const auto it = geometry->find(&p);
      return it != geometry->end() ? it->second : p.segments;
    };
    if (art.type == kCompoundPathArt) {
      for (const Art* child : art.children) {
        if (child->children.empty() && child->extras.get().element.empty()) {
          host::io::walkSegments(segmentsOf(*child), child->closed, commands);
        }
      }
    } else {
      host::io::walkSegments(segmentsOf(art), art.closed, commands);
    }
    std::optional<ShapeInstance> instance;
    bool kept = false;
    if (shared) {
      instance = shapes_.find(commands.geometry(), stroke);
      if (!instance) {
        kept = shapes_.keep(host::ArtStore::slotOf(art.handle),
                            host::ArtStore::generationOf(art.handle), commands.geometry());
      }
    }

    out_.u8(static_cast<uint8_t>((fill ? 1 : 0) | (stroke ? 2 : 0) | (style.evenodd ? 4 : 0) |
                                 (instance ? kInstance : 0) | (kept ? kKept : 0)));
    const AIStrokeStyle& s = style.stroke;
    out_.u8(s.cap == kAIButtCap ? 0 : s.cap == kAIRoundCap ? 1 : 2);
    out_.u8(s.join == kAIMiterJoin ? 0 : s.join == kAIRoundJoin ? 1 : 2);
    out_.u8(0);
    for (const AIColor* color : {&style.fill.color, &style.stroke.color}) {
      for (const uint8_t byte : host::io::displayRgbBytes(*color)) out_.u8(byte);
      out_.u8(255);
    }
    out_.f32(s.width);
    out_.f32(s.miterLimit);
    out_.f32(s.dash.offset);
    const int dashes = std::clamp<int>(s.dash.length, 0, kMaxDashComponents);
    out_.u32(static_cast<uint32_t>(dashes));
    for (int i = 0; i < dashes; ++i) out_.f32(s.dash.array[i]);
    if (instance) {
      out_.u32(instance->slot);
      out_.u32(instance->generation);
      for (const float v : instance->matrix) out_.put(v);
    } else {
      writeGeometry(commands.geometry(), out_);
    }
  }

  // An envelope: its member as push, path and pop operations with the warped geometry.
  void drawing(const Art& envelope) {
    const host::io::EnvelopeGeometry geometry = host::io::envelopeGeometry(document_, envelope);
    const std::size_t count = out_.reserve();
    ops_ = 0;
    member(*envelope.children.front(), geometry);
    out_.fill(count, ops_);
  }

  void member(const Art& art, const host::io::EnvelopeGeometry& geometry) {
    const bool composite = art.hidden || art.opacity != 1 || blendOf(art) != 0;
    if (composite) op(DrawingOp::Push, art);
    if (art.envelope) {
      // Nested envelopes show through the outer warp, which already holds their geometry.
      if (!art.children.empty()) member(*art.children.front(), geometry);
    } else if (drawnWhole(art)) {
      op(DrawingOp::Path, art);
      path(art, &geometry);
    } else {
      for (const Art* child : art.children) member(*child, geometry);
    }
    if (composite) op(DrawingOp::Pop, art);
  }

  void op(DrawingOp kind, const Art& art) {
    ++ops_;
    out_.u8(static_cast<uint8_t>(kind));
    out_.u8(art.hidden ? 1 : 0);
    out_.u8(blendOf(art));
    out_.u8(0);
    if (kind == DrawingOp::Push) out_.f32(std::clamp<AIReal>(art.opacity, 0, 1));
  }

  // Where the picture shows; the page fetches the picture itself.
  void picture(const Art& art) {
    for (const AIReal v : pictureArea(document_, art)) out_.f32(v);
  }

  const Document& document_;
  ShapeCache& shapes_;
  Bytes& out_;
  ShapeGeometry& storage_;
  uint32_t ops_ = 0;
};

// Every item in and under `art`, parents first.
template <typename Emit>
void forEachItem(const Art& art, Emit& emit) {
  emit(art);
  if (drawnWhole(art)) return;
  for (const Art* child : art.children) forEachItem(*child, emit);
}

void writeLayers(const Document& document, Bytes& out) {
  out.u32(static_cast<uint32_t>(document.layers().size()));
  for (const host::Layer& layer : document.layers()) {
    out.u32(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(layer.handle)));
    out.u32(layer.visible ? 1 : 0);
  }
}

constexpr uint32_t kLayersUnchanged = 0xFFFFFFFF;

}  // namespace

std::array<AIReal, 4> pictureArea(const Document& document, const Art& art) {
  const host::Bounds bounds = document.bounds(art);
  if (bounds.empty) return {0, 0, 0, 0};
  const AIPathStyle& style = art.style;
  const AIReal margin = std::max<AIReal>(
      2, style.strokePaint ? style.stroke.width * std::max<AIReal>(1, style.stroke.miterLimit) : 0);
  // Whole units, so that at one pixel a unit the picture's pixels fall on the page's pixels.
  const AIRealRect& r = bounds.rect;
  const AIReal x = std::floor(r.left - margin);
  const AIReal y = std::floor(document.height() - r.top - margin);
  return {x, y, std::ceil(r.right + margin) - x,
          std::ceil(document.height() - r.bottom + margin) - y};
}

void SceneStream::follow(host::Document& document) {
  document.trackChanges(true);
  sentLayers_.clear();
  layerRevision_ = document.layerRevision();
}

std::string SceneStream::full(host::Document& document) {
  document.takeChangedArt();
  std::string buffer;
  Bytes out(buffer);
  out.u32(1);
  writeLayers(document, out);
  out.u32(0);  // nothing removed: the page starts again
  const std::size_t count = out.reserve();
  uint32_t items = 0;
  sent_.clear();
  shapes_.clear();
  auto emit = [&](const Art& art) { items += writeItem(document, art, true, buffer) ? 1 : 0; };
  for (const host::Layer& layer : document.layers()) {
    for (const Art* art : layer.art) forEachItem(*art, emit);
  }
  out.fill(count, items);
  rememberLayers(document);
  return buffer;
}

void SceneStream::rememberLayers(const Document& document) {
  sentLayers_.clear();
  for (const host::Layer& layer : document.layers()) sentLayers_.push_back(layer.handle);
  layerRevision_ = document.layerRevision();
}

std::string SceneStream::changes(host::Document& document, bool& isFull) {
  Document::ChangedArt changed = document.takeChangedArt();
  isFull = !changed.complete;
  if (isFull) return full(document);

  std::string buffer;
  Bytes out(buffer);
  out.u32(0);
  // Layers new to the page come with all their art: a layer that an undo took away and a redo
  // brought back did not note its art again.
  std::vector<const host::Layer*> newLayers;
  if (layerRevision_ != document.layerRevision()) {
    writeLayers(document, out);
    for (const host::Layer& layer : document.layers()) {
      if (std::find(sentLayers_.begin(), sentLayers_.end(), layer.handle) == sentLayers_.end()) {
        newLayers.push_back(&layer);
      }
    }
    rememberLayers(document);
  } else {
    out.u32(kLayersUnchanged);
  }

  // Each noted slot: the item now showing its art, or gone. Items that moved, and those of a
  // layer new to the page, are sent whatever the page held of them.
  std::vector<uint32_t> removed;
  std::vector<std::pair<const Art*, bool>> items;
  std::unordered_set<const Art*> seen;
  std::unordered_set<uint32_t> moved;
  for (const AIArtHandle handle : changed.moved) moved.insert(host::ArtStore::slotOf(handle));
  const auto add = [&](const Art& art, bool always) {
    if (seen.insert(&art).second) items.emplace_back(&art, always);
  };
  for (const AIArtHandle handle : changed.handles) {
    const Art* art = document.findInSlot(handle);
    if (art == nullptr) {
      removed.push_back(host::ArtStore::slotOf(handle));
      continue;
    }
    const Art& item = itemOf(*art);
    // Art inside an item no longer has a place of its own on the page.
    if (&item != art) removed.push_back(host::ArtStore::slotOf(handle));
    add(item, moved.count(host::ArtStore::slotOf(item.handle)) > 0);
  }
  auto addAlways = [&](const Art& art) { add(art, true); };
  for (const host::Layer* layer : newLayers) {
    for (const Art* art : layer->art) forEachItem(*art, addAlways);
  }

  out.u32(static_cast<uint32_t>(removed.size()));
  for (const uint32_t slot : removed) {
    out.u32(slot);
    sent_.erase(slot);
    shapes_.forget(slot);
  }
  const std::size_t count = out.reserve();
  uint32_t written = 0;
  for (const auto& [art, always] : items) written += writeItem(document, *art, always, buffer);
  out.fill(count, written);
  return buffer;
}

bool SceneStream::writeItem(const Document& document, const Art& art, bool always,
                            std::string& out) {
  const std::size_t start = out.size();
  Bytes bytes(out);
  ItemWriter(document, shapes_, pathStorage_, bytes).item(art);
  const std::size_t hash = std::hash<std::string_view>{}(std::string_view(out).substr(start));
  auto [at, added] = sent_.try_emplace(host::ArtStore::slotOf(art.handle), hash);
  if (!added && !always && at->second == hash) {
    out.resize(start);
    return false;
  }
  at->second = hash;
  return true;
}

}  // namespace qv::app
