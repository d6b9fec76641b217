// Bounds: of points, and exact ones of cubic segments.
#include "document/geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace qv::host {

void Bounds::add(AIRealPoint p) {
  if (empty) {
    rect = {p.h, p.v, p.h, p.v};
    empty = false;
    return;
  }
  rect.left = std::min(rect.left, p.h);
  rect.right = std::max(rect.right, p.h);
  rect.bottom = std::min(rect.bottom, p.v);
  rect.top = std::max(rect.top, p.v);
}

void Bounds::add(const Bounds& other) {
  if (other.empty) return;
  add(AIRealPoint{other.rect.left, other.rect.top});
  add(AIRealPoint{other.rect.right, other.rect.bottom});
}

namespace {

// Four floats in one register (GCC and clang vector extension): two points, h and v each.
using Float4 = float __attribute__((vector_size(16)));
static_assert(std::is_same_v<AIReal, float>);
static_assert(offsetof(AIPathSegment, in) == offsetof(AIPathSegment, p) + sizeof(AIRealPoint) &&
                  offsetof(AIPathSegment, out) == offsetof(AIPathSegment, in) + sizeof(AIRealPoint),
              "a segment's three points lie one after another");

// m applied to the two points [h0 v0 h1 v1], as apply() computes each: (a h + c v) + t.
inline Float4 applyToTwo(Float4 points, Float4 ab, Float4 cd, Float4 t) {
  const Float4 h = __builtin_shufflevector(points, points, 0, 0, 2, 2);
  const Float4 v = __builtin_shufflevector(points, points, 1, 1, 3, 3);
  return h * ab + v * cd + t;
}

}  // namespace

bool transformSegments(std::span<const AIPathSegment> from, AIPathSegment* to,
                       const AIRealMatrix& m) {
  const Float4 ab{m.a, m.b, m.a, m.b};
  const Float4 cd{m.c, m.d, m.c, m.d};
  const Float4 t{m.tx, m.ty, m.tx, m.ty};
  // As in finite(): the sum of every result times 0 is 0 only when all were finite.
  Float4 check{0, 0, 0, 0};
  for (std::size_t i = 0; i < from.size(); ++i) {
    const AIPathSegment& source = from[i];
    // Two overlapping loads: p and in, then in and out (in is mapped twice, which is cheaper
    // than assembling out alone).
    Float4 anchorIn;
    Float4 inOut;
    std::memcpy(&anchorIn, &source.p, sizeof anchorIn);
    std::memcpy(&inOut, &source.in, sizeof inOut);
    const AIBoolean corner = source.corner;
    anchorIn = applyToTwo(anchorIn, ab, cd, t);
    inOut = applyToTwo(inOut, ab, cd, t);
    check += anchorIn * 0 + inOut * 0;
    AIPathSegment& target = to[i];
    std::memcpy(&target.p, &anchorIn, sizeof anchorIn);
    const AIRealPoint out{inOut[2], inOut[3]};
    target.out = out;
    target.corner = corner;
  }
  return check[0] + check[1] + check[2] + check[3] == 0;
}

namespace {

// Adds the extrema of one coordinate of the cubic p0 p1 p2 p3 for t in (0, 1).
template <typename Add>
void cubicExtrema(double p0, double p1, double p2, double p3, Add add) {
  // Derivative: 3[(p1-p0)(1-t)^2 + 2(p2-p1)t(1-t) + (p3-p2)t^2] = a t^2 + b t + c.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  auto at = [&](double t) {
    if (t > 0 && t < 1) add(t);
  };
  if (std::fabs(a) < 1e-12) {
    if (std::fabs(b) > 1e-12) at(-c / b);
    return;
  }
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return;
  const double root = std::sqrt(discriminant);
  at((-b + root) / (2 * a));
  at((-b - root) / (2 * a));
}

AIRealPoint cubicAt(AIRealPoint p0, AIRealPoint p1, AIRealPoint p2, AIRealPoint p3, double t) {
  const double u = 1 - t;
  auto mix = [&](double a, double b, double c, double d) {
    return static_cast<AIReal>(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c +
                               t * t * t * d);
  };
  return {mix(p0.h, p1.h, p2.h, p3.h), mix(p0.v, p1.v, p2.v, p3.v)};
}

void addSegment(Bounds& bounds, const AIPathSegment& from, const AIPathSegment& to) {
  const AIRealPoint p0 = from.p, p1 = from.out, p2 = to.in, p3 = to.p;
  auto add = [&](double t) { bounds.add(cubicAt(p0, p1, p2, p3, t)); };
  cubicExtrema(p0.h, p1.h, p2.h, p3.h, add);
  cubicExtrema(p0.v, p1.v, p2.v, p3.v, add);
}

}  // namespace

Bounds pathBounds(std::span<const AIPathSegment> segments, bool closed) {
  Bounds bounds;
  for (const AIPathSegment& segment : segments) bounds.add(segment.p);
  for (std::size_t i = 1; i < segments.size(); ++i)
    addSegment(bounds, segments[i - 1], segments[i]);
  if (closed && segments.size() > 1) addSegment(bounds, segments.back(), segments.front());
  return bounds;
}

}  // namespace qv::host
