// Geometry of the document: affine matrices, exact bounds of cubic segments, and the
// tolerance-aware comparisons tests use. Pure functions over the boundary's value types.
#pragma once

#include <cmath>
#include <span>

#include "AITypes.h"

namespace qv::host {

// The identity matrix.
constexpr AIRealMatrix kIdentity{1, 0, 0, 1, 0, 0};

// Applies m to p: (a·x + c·y + tx, b·x + d·y + ty). Inline: it runs for every point a
// transform moves.
inline AIRealPoint apply(const AIRealMatrix& m, AIRealPoint p) {
  return {m.a * p.h + m.c * p.v + m.tx, m.b * p.h + m.d * p.v + m.ty};
}
// The matrix that applies `first`, then `then` ("appended operations act after earlier ones").
// Inline: a module builds every copy's matrix from several of them.
inline AIRealMatrix concat(const AIRealMatrix& first, const AIRealMatrix& then) {
  // then ∘ first: x' = then(first(x)).
  return {then.a * first.a + then.c * first.b,
          then.b * first.a + then.d * first.b,
          then.a * first.c + then.c * first.d,
          then.b * first.c + then.d * first.d,
          then.a * first.tx + then.c * first.ty + then.tx,
          then.b * first.tx + then.d * first.ty + then.ty};
}
// Inline, like concat: modules build a matrix per copy from these.
inline AIRealMatrix translation(AIReal tx, AIReal ty) { return {1, 0, 0, 1, tx, ty}; }
// Counter-clockwise with v up.
inline AIRealMatrix rotation(AIReal radians) {
  const auto c = static_cast<AIReal>(std::cos(static_cast<double>(radians)));
  const auto s = static_cast<AIReal>(std::sin(static_cast<double>(radians)));
  return {c, s, -s, c, 0, 0};
}
inline AIRealMatrix scaling(AIReal h, AIReal v) { return {h, 0, 0, v, 0, 0}; }

// Maps every anchor and handle of `from` through m into `to` (as many segments; `corner` kept)
// and says whether every result is finite. `to` may be `from`. Computes what apply() computes,
// bit for bit, two points at a time: a drag event moves thousands of paths with it.
bool transformSegments(std::span<const AIPathSegment> from, AIPathSegment* to,
                       const AIRealMatrix& m);

// An empty rectangle (no point yet) says so instead of using a sentinel.
struct Bounds {
  bool empty = true;
  AIRealRect rect{0, 0, 0, 0};
  void add(AIRealPoint p);
  void add(const Bounds& other);
};

// Exact bounds of a path: anchors plus the extrema of every cubic segment (control points
// only where the curve reaches them). A closed path includes its closing segment.
Bounds pathBounds(std::span<const AIPathSegment> segments, bool closed);

inline bool finite(AIReal value) { return std::isfinite(value); }
// x * 0 is 0 for every finite x and NaN otherwise, so one sum tests all coordinates without a
// branch each (matrices are tested for every copy a module builds).
inline bool finite(AIRealPoint p) { return p.h * 0 + p.v * 0 == 0; }
inline bool finite(const AIRealMatrix& m) {
  return (m.a * 0 + m.b * 0) + (m.c * 0 + m.d * 0) + (m.tx * 0 + m.ty * 0) == 0;
}

inline bool near(AIReal a, AIReal b, AIReal tolerance = 1e-4f) {
  return std::fabs(a - b) <= tolerance;
}
inline bool near(AIRealPoint a, AIRealPoint b, AIReal tolerance = 1e-4f) {
  return near(a.h, b.h, tolerance) && near(a.v, b.v, tolerance);
}

}  // namespace qv::host
