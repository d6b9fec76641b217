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
// One point in half a register.
using Float2 = float __attribute__((vector_size(8)));
static_assert(std::is_same_v<AIReal, float>);
static_assert(offsetof(AIPathSegment, in) == offsetof(AIPathSegment, p) + sizeof(AIRealPoint) &&
                  offsetof(AIPathSegment, out) == offsetof(AIPathSegment, in) + sizeof(AIRealPoint),
              "a segment's three points lie one after another");

// m applied to the two points [h0 v0 h1 v1], as apply() computes each: (a h + c v) + t for h
// and (d v + b h) + t for v, the same sum as apply's (b h + d v) + t, as addition of two
// numbers does not depend on their order. `ad` is [a d a d], `cb` [c b c b].
inline Float4 applyToTwo(Float4 points, Float4 ad, Float4 cb, Float4 t) {
  const Float4 swapped = __builtin_shufflevector(points, points, 1, 0, 3, 2);
  return points * ad + swapped * cb + t;
}

// Zero when every number of `v` is finite, NaN otherwise; summed, it stays NaN.
inline Float4 notFinite(Float4 v) { return v * 0; }

}  // namespace

bool transformSegments(std::span<const AIPathSegment> from, AIPathSegment* to,
                       const AIRealMatrix& m) {
  const Float4 ad{m.a, m.d, m.a, m.d};
  const Float4 cb{m.c, m.b, m.c, m.b};
  const Float4 t{m.tx, m.ty, m.tx, m.ty};
  Float4 check{0, 0, 0, 0};
  std::size_t i = 0;
  // Two segments at a time: anchor and in handle of each in one register, both out handles in
  // a third. Everything is read before anything is written, so `to` may be `from`.
  for (; i + 2 <= from.size(); i += 2) {
    Float4 first;
    Float4 second;
    Float2 firstOut;
    Float2 secondOut;
    std::memcpy(&first, &from[i].p, sizeof first);
    std::memcpy(&second, &from[i + 1].p, sizeof second);
    std::memcpy(&firstOut, &from[i].out, sizeof firstOut);
    std::memcpy(&secondOut, &from[i + 1].out, sizeof secondOut);
    const AIBoolean corners[] = {from[i].corner, from[i + 1].corner};
    first = applyToTwo(first, ad, cb, t);
    second = applyToTwo(second, ad, cb, t);
    const Float4 outs =
        applyToTwo(__builtin_shufflevector(firstOut, secondOut, 0, 1, 2, 3), ad, cb, t);
    check += notFinite(first) + notFinite(second) + notFinite(outs);
    std::memcpy(&to[i].p, &first, sizeof first);
    std::memcpy(&to[i + 1].p, &second, sizeof second);
    firstOut = __builtin_shufflevector(outs, outs, 0, 1);
    secondOut = __builtin_shufflevector(outs, outs, 2, 3);
    std::memcpy(&to[i].out, &firstOut, sizeof firstOut);
    std::memcpy(&to[i + 1].out, &secondOut, sizeof secondOut);
    to[i].corner = corners[0];
    to[i + 1].corner = corners[1];
  }
  if (i < from.size()) {
    // The last of an odd count: its anchor and in handle, then in and out handles (in is
    // mapped twice, which is cheaper than assembling out alone).
    Float4 anchorIn;
    Float4 inOut;
    std::memcpy(&anchorIn, &from[i].p, sizeof anchorIn);
    std::memcpy(&inOut, &from[i].in, sizeof inOut);
    const AIBoolean corner = from[i].corner;
    anchorIn = applyToTwo(anchorIn, ad, cb, t);
    inOut = applyToTwo(inOut, ad, cb, t);
    check += notFinite(anchorIn) + notFinite(inOut);
    std::memcpy(&to[i].p, &anchorIn, sizeof anchorIn);
    const Float2 out = __builtin_shufflevector(inOut, inOut, 2, 3);
    std::memcpy(&to[i].out, &out, sizeof out);
    to[i].corner = corner;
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
