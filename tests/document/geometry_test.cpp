// The document's geometry: the order concat applies matrices in, exact bounds of a closed path
// whose closing segment curves beyond its anchors, and the two-points-at-a-time segment transform
// against apply() and at the limits of single precision.
#include "document/geometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "geometry_assertions.h"

namespace qv::test {
namespace {

TEST(GeometryTest, ConcatAppliesTheFirstMatrixFirst) {
  const AIRealMatrix move = host::translation(10, 0);
  const AIRealMatrix twice = host::scaling(2, 2);
  // Move first: (1,1) → (11,1), then ×2 → (22,2).
  EXPECT_POINT_NEAR(host::apply(host::concat(move, twice), {1, 1}), (AIRealPoint{22, 2}), 1e-4);
  // Scale first: (1,1) → (2,2), then +10 → (12,2).
  EXPECT_POINT_NEAR(host::apply(host::concat(twice, move), {1, 1}), (AIRealPoint{12, 2}), 1e-4);
}

TEST(GeometryTest, TheClosingSegmentCountsOnlyWhenClosed) {
  // Two anchors on the h axis; the segment back from the last to the first bulges down to -75.
  const AIPathSegment segments[] = {{{0, 0}, {0, -100}, {0, 0}, false},
                                    {{100, 0}, {100, 0}, {100, -100}, false}};
  // When open, the only curve runs from (0,0) with out (0,0) to (100,0) with in (100,0), a
  // straight line on v = 0.
  const host::Bounds open = host::pathBounds(segments, false);
  EXPECT_FLOAT_EQ(open.rect.bottom, 0);
  const host::Bounds closed = host::pathBounds(segments, true);
  // Closing adds the curve from (100,0) through its out (100,−100) and the first segment's in
  // (0,−100) back to (0,0). That gives v(t) = −300·t·(1−t), lowest at t = 0.5.
  EXPECT_NEAR(closed.rect.bottom, -75, 1e-3);
  EXPECT_FLOAT_EQ(closed.rect.top, 0);
  // No segments gives empty bounds, even when closed.
  EXPECT_TRUE(host::pathBounds({}, true).empty);
}

TEST(GeometryTest, SegmentTransformMatchesApplyBitForBit) {
  // The values are awkward floats (a third, 1e-30, negative zero, a large handle), where any
  // change in the order of arithmetic would alter bits.
  const std::vector<AIPathSegment> path = {{{1.5f, -2}, {0.1f, 3e5f}, {-7, 1.0f / 3}, true},
                                           {{1e-30f, 4}, {100, 100}, {-0.0f, 2.25f}, false},
                                           {{12345.678f, -9.87f}, {3, 3}, {5, -5}, true}};
  const AIRealMatrix matrices[] = {host::kIdentity, host::rotation(0.7f),
                                   host::concat(host::scaling(-3, 0.5f), host::translation(9, -4)),
                                   AIRealMatrix{0.3f, -1.7f, 2.9f, 0.01f, 1e6f, -3.5f}};
  for (const AIRealMatrix& m : matrices) {
    SCOPED_TRACE(::testing::Message() << "matrix a=" << m.a << " b=" << m.b << " tx=" << m.tx);
    std::vector<AIPathSegment> moved(path.size());
    ASSERT_TRUE(host::transformSegments(path, moved.data(), m));
    std::vector<AIPathSegment> inPlace = path;
    // Here the output is the input array, so each segment must be read in full before it is
    // overwritten.
    ASSERT_TRUE(host::transformSegments(inPlace, inPlace.data(), m));
    for (std::size_t i = 0; i < path.size(); ++i) {
      // Expected values come from apply() point by point, with corner copied unchanged.
      const AIPathSegment expected = {host::apply(m, path[i].p), host::apply(m, path[i].in),
                                      host::apply(m, path[i].out), path[i].corner};
      for (const AIPathSegment* got : {&moved[i], &inPlace[i]}) {
        // memcmp over the three adjacent points compares raw bits, so negative zero against zero
        // counts as a difference that == would miss.
        EXPECT_EQ(std::memcmp(&got->p, &expected.p, 3 * sizeof(AIRealPoint)), 0) << "segment " << i;
        EXPECT_EQ(got->corner, expected.corner) << "segment " << i;
      }
    }
  }
  // An empty range with a null output succeeds.
  EXPECT_TRUE(host::transformSegments({}, nullptr, host::kIdentity));
}

TEST(GeometryTest, SegmentTransformReportsAnyResultThatIsNotFinite) {
  // Half of float's maximum: scaling by 3 or 4 pushes it past the maximum to infinity.
  constexpr float kBig = std::numeric_limits<float>::max() / 2;
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    AIPathSegment segment;
    AIRealMatrix m;
  };
  // In the sum case, 1.5 × kBig is 0.75 of the maximum and finite, but two such products added
  // give 1.5 of the maximum.
  const Case cases[] = {
      {"anchor overflows", {{kBig, 0}, {0, 0}, {0, 0}, false}, host::scaling(4, 1)},
      {"in handle overflows", {{0, 0}, {0, -kBig}, {0, 0}, false}, host::scaling(1, 4)},
      {"out handle overflows", {{0, 0}, {0, 0}, {kBig, kBig}, false}, host::scaling(1, 3)},
      {"sum of two finite products overflows",
       {{0, 0}, {0, 0}, {kBig, kBig}, false},
       AIRealMatrix{1.5f, 0, 1.5f, 1, 0, 0}},
      {"NaN handle", {{0, 0}, {kNaN, 0}, {0, 0}, false}, host::kIdentity},
  };
  // Finite filler, so only the case's segment can fail.
  const AIPathSegment plain = {{1, 1}, {1, 1}, {1, 1}, false};
  for (const Case& c : cases) {
    // First or second of a pair of segments, or the last of an odd count.
    for (const std::size_t size : {2u, 3u}) {
      for (std::size_t bad = 0; bad < size; ++bad) {
        std::vector<AIPathSegment> path(size, plain);
        path[bad] = c.segment;
        std::vector<AIPathSegment> moved(size);
        // A bad segment in any slot must fail the whole call.
        EXPECT_FALSE(host::transformSegments(path, moved.data(), c.m))
            << c.what << ", segment " << bad << " of " << size;
      }
    }
  }
}

}  // namespace
}  // namespace qv::test
