// Kept geometries and the affine fit: three points of the kept geometry far apart fix the
// matrix, every other point must then land on the new geometry's.
#include "shape_cache.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qv::app {

namespace {

std::size_t hashCommands(const std::vector<uint8_t>& commands) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(commands.data()), commands.size()));
}

struct Point {
  double x, y;
};

Point at(const std::vector<float>& c, std::size_t i) { return {c[2 * i], c[2 * i + 1]}; }

// The first point, the one farthest from it, and the one farthest from the line through both.
std::array<std::size_t, 3> basisOf(const std::vector<float>& c, bool& fits) {
  const std::size_t count = c.size() / 2;
  const Point p0 = at(c, 0);
  std::size_t i1 = 0;
  double far = -1;
  for (std::size_t i = 1; i < count; ++i) {
    const Point p = at(c, i);
    const double d = std::hypot(p.x - p0.x, p.y - p0.y);
    if (d > far) far = d, i1 = i;
  }
  const Point p1 = at(c, i1);
  std::size_t i2 = 0;
  double area = 0;
  for (std::size_t i = 1; i < count; ++i) {
    const Point p = at(c, i);
    const double a = std::fabs((p1.x - p0.x) * (p.y - p0.y) - (p1.y - p0.y) * (p.x - p0.x));
    if (a > area) area = a, i2 = i;
  }
  // The area test is relative to far squared, so scaling a shape does not change the outcome: with
  // far 10 the area must exceed 1e-4. When it fails (all points equal or on one line), find skips
  // the entry, because no matrix can be solved from those three points.
  fits = far > 0 && area > 1e-6 * far * far;
  return {0, i1, i2};
}

}  // namespace

// Only the first four entries whose commands and coordinate counts match are fitted. Hash
// collisions and mismatched entries do not count toward that limit.
std::optional<ShapeInstance> ShapeCache::find(const ShapeGeometry& shape,
                                              bool translationOnly) const {
  if (shape.commands.size() < kMinCommands) return std::nullopt;
  const auto [first, last] = byCommands_.equal_range(hashCommands(shape.commands));
  int tried = 0;
  for (auto it = first; it != last && tried < 4; ++it) {
    const Entry& entry = entries_.at(it->second);
    if (!entry.fits || entry.shape.commands != shape.commands ||
        entry.shape.coordinates.size() != shape.coordinates.size()) {
      continue;
    }
    ++tried;
    const std::vector<float>& from = entry.shape.coordinates;
    const std::vector<float>& to = shape.coordinates;
    const auto [i0, i1, i2] = entry.basis;
    const Point s0 = at(from, i0), s1 = at(from, i1), s2 = at(from, i2);
    const Point t0 = at(to, i0), t1 = at(to, i1), t2 = at(to, i2);
    // The linear part maps the source's two edges onto the target's: M = T S^-1.
    const double sa = s1.x - s0.x, sb = s2.x - s0.x, sc = s1.y - s0.y, sd = s2.y - s0.y;
    // The fits check rules out collinear basis points, but the floating-point determinant can
    // still come out as exactly zero, so that case is skipped here.
    const double det = sa * sd - sb * sc;
    if (det == 0) continue;
    const double ta = t1.x - t0.x, tb = t2.x - t0.x, tc = t1.y - t0.y, td = t2.y - t0.y;
    // Cramer's rule solves M = T S^-1 with S = [[sa, sb], [sc, sd]]. For example, source edges
    // (1,0) and (0,1) (det 1) with target edges (2,0) and (0,2) give a = 2, d = 2 and b = c = 0.
    const double a = (ta * sd - tb * sc) / det;
    const double c = (tb * sa - ta * sb) / det;
    const double b = (tc * sd - td * sc) / det;
    const double d = (td * sa - tc * sb) / det;
    // The translation is chosen so that the first basis point lands exactly on its target.
    const double e = t0.x - a * s0.x - c * s0.y;
    const double f = t0.y - b * s0.x - d * s0.y;
    if (translationOnly && (std::fabs(a - 1) > 1e-6 || std::fabs(d - 1) > 1e-6 ||
                            std::fabs(b) > 1e-6 || std::fabs(c) > 1e-6)) {
      continue;
    }
    // The tolerance scales with the target's first basis edge, plus one so that tiny shapes keep a
    // floor. A 99-unit edge allows 0.01.
    const double size = std::hypot(t1.x - t0.x, t1.y - t0.y) + 1;
    const double tolerance = 1e-4 * size;
    bool same = true;
    // Every point is checked, including the basis points, and the loop stops at the first miss.
    for (std::size_t i = 0; i < to.size() / 2 && same; ++i) {
      const Point s = at(from, i), t = at(to, i);
      same = std::fabs(a * s.x + c * s.y + e - t.x) <= tolerance &&
             std::fabs(b * s.x + d * s.y + f - t.y) <= tolerance;
    }
    if (!same) continue;
    // The six values are narrowed to float in the canvas order a, b, c, d, e, f.
    return ShapeInstance{it->second,
                         entry.generation,
                         {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                          static_cast<float>(d), static_cast<float>(e), static_cast<float>(f)}};
  }
  return std::nullopt;
}

bool ShapeCache::keep(uint32_t slot, uint32_t generation, ShapeGeometry shape) {
  // Because the slot is forgotten first, a refused keep leaves the slot empty rather than holding
  // its older geometry.
  forget(slot);
  // The budget counts floats across all entries. Six floats are the minimum of three points that
  // basisOf needs.
  if (shape.commands.size() < kMinCommands || shape.coordinates.size() < 6 ||
      coordinates_ + shape.coordinates.size() > kMaxCoordinates) {
    return false;
  }
  Entry entry;
  entry.generation = generation;
  entry.hash = hashCommands(shape.commands);
  entry.basis = basisOf(shape.coordinates, entry.fits);
  // The size is counted before the move, because moving the geometry empties `shape`.
  coordinates_ += shape.coordinates.size();
  entry.shape = std::move(shape);
  // Since forget ran first, each slot appears at most once in byCommands_.
  byCommands_.emplace(entry.hash, slot);
  entries_.emplace(slot, std::move(entry));
  return true;
}

void ShapeCache::forget(uint32_t slot) {
  const auto found = entries_.find(slot);
  if (found == entries_.end()) return;
  // Only this slot's pairing is erased. Other slots with the same hash stay findable.
  const auto [first, last] = byCommands_.equal_range(found->second.hash);
  for (auto it = first; it != last; ++it) {
    if (it->second == slot) {
      byCommands_.erase(it);
      break;
    }
  }
  coordinates_ -= found->second.shape.coordinates.size();
  entries_.erase(found);
}

void ShapeCache::clear() {
  entries_.clear();
  byCommands_.clear();
  // The coordinate budget is reset together with both maps, so keep can fill the full budget
  // again.
  coordinates_ = 0;
}

}  // namespace qv::app
