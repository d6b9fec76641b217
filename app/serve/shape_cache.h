// Large path geometries the page holds, by the slot of the art it last drew with each, and the
// search that finds a new path to be one of them moved, turned or scaled: a copy tool's copies
// of a large path then reach the page as the original's geometry under a matrix, which the page
// draws from the path it already has instead of reading and tracing every point again. Pure
// bookkeeping over numbers; the scene stream decides what to keep and the page mirrors it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qv::app {

// Path commands (app::PathCommand) and their coordinates, in SVG units.
struct ShapeGeometry {
  std::vector<uint8_t> commands;
  std::vector<float> coordinates;
};

// A kept geometry and the matrix (a, b, c, d, e, f as a canvas takes it) that maps it onto
// another.
struct ShapeInstance {
  uint32_t slot = 0;
  uint32_t generation = 0;
  std::array<float, 6> matrix{};
};

class ShapeCache {
 public:
  // Paths with fewer commands are cheaper to send than to match.
  static constexpr std::size_t kMinCommands = 256;
  // Coordinates kept at most, all geometries together (64 MiB).
  static constexpr std::size_t kMaxCoordinates = std::size_t{16} << 20;

  // A kept geometry that `shape` is an affine image of (only moved, when `translationOnly`),
  // within a ten-thousandth of its size.
  std::optional<ShapeInstance> find(const ShapeGeometry& shape, bool translationOnly) const;
  // Keeps `shape` as the geometry of the art in `slot`; false, keeping nothing for the slot,
  // when it is too small to keep or there is no room.
  bool keep(uint32_t slot, uint32_t generation, ShapeGeometry shape);
  void forget(uint32_t slot);
  void clear();

 private:
  struct Entry {
    uint32_t generation = 0;
    std::size_t hash = 0;
    ShapeGeometry shape;
    std::array<std::size_t, 3> basis{};  // three points far apart, to fit a matrix on
    bool fits = false;                   // false when all its points lie on a line
  };
  std::unordered_map<uint32_t, Entry> entries_;
  std::unordered_multimap<std::size_t, uint32_t> byCommands_;
  std::size_t coordinates_ = 0;
};

}  // namespace qv::app
