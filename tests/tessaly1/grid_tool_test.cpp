// The Grid tool through the host: cells in every quadrant, drags that make nothing, the
// checkerboard's first cell, Touch with negative spacing, the two factors of Apply 9, the Box
// frame, and the keys that step the columns and rows or pause a trail.
#include <algorithm>

#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class GridToolTest : public Tessaly1Test {
 protected:
  void SetUp() override { ASSERT_EQ(selectTool(), kNoErr); }
  // Lower-left corners of every path, sorted (h, then v).
  std::vector<AIRealPoint> sortedCorners() {
    // The sort is lexicographic with exact float comparison, first on h and then on v.
    std::vector<AIRealPoint> found;
    for (const host::Art* path : paths()) found.push_back(corner(*path));
    std::sort(found.begin(), found.end(),
              [](AIRealPoint a, AIRealPoint b) { return a.h != b.h ? a.h < b.h : a.v < b.v; });
    return found;
  }
  // The expected points are taken by value so this copy can be sorted in the same order as the
  // found corners. The two lists are then paired index by index within 1e-4.
  void expectCorners(std::vector<AIRealPoint> expected, const std::string& what) {
    std::sort(expected.begin(), expected.end(),
              [](AIRealPoint a, AIRealPoint b) { return a.h != b.h ? a.h < b.h : a.v < b.v; });
    const std::vector<AIRealPoint> got = sortedCorners();
    // ASSERT returns before the loop, so lists of different lengths are never indexed past their
    // end.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_POINT_NEAR(got[i], expected[i], 1e-4)
          << what << ": " << got[i].h << ", " << got[i].v << " for " << expected[i].h << ", "
          << expected[i].v;
    }
  }
};

TEST_F(GridToolTest, TwoByTwoFillsTheCornersOfEveryQuadrant) {
  gridSize(2, 2);
  const AIRealPoint drags[] = {{30, 40}, {-30, 40}, {30, -40}, {-30, -40}};
  for (const AIRealPoint d : drags) {
    newDocument();
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {100 + d.h, 100 + d.v}), kNoErr);
    // The corners sit at 0 and at the drag offset on each axis. For the drag (-30, 40), they are
    // (0, 0), (-30, 0), (0, 40) and (-30, 40).
    expectCorners({{0, 0}, {d.h, 0}, {0, d.v}, {d.h, d.v}},
                  "drag " + std::to_string(d.h) + ", " + std::to_string(d.v));
  }
}

TEST_F(GridToolTest, DragsThatSpanNothingMakeNothing) {
  struct Case {
    bool locked;
    AIRealPoint drag;
  };
  // Locked makes the vertical extent the horizontal one: a vertical drag spans nothing.
  const Case cases[] = {{false, {0, 0}}, {true, {0, 50}}, {true, {0, -50}}};
  // The 45° rotation is set once for all cases, so even a rotated grid must make nothing when the
  // drag spans nothing.
  change(kGridRotation, 45.0);
  for (const Case& c : cases) {
    // Locked is changed before newDocument, and each case builds a fresh square.
    change(kGridLocked, c.locked);
    newDocument();
    selectedSquare(0, 0, 10);
    const std::string before = dump();
    EXPECT_EQ(drag({100, 100}, {100 + c.drag.h, 100 + c.drag.v}), kNoErr);
    // The document must match the snapshot exactly: no copies, and the square neither moved nor
    // changed.
    EXPECT_EQ(dump(), before) << "locked " << c.locked << " drag " << c.drag.h << ", " << c.drag.v;
  }
}

TEST_F(GridToolTest, CheckSixLeavesTheObjectInCellZeroZerosPlace) {
  gridSize(3, 3);
  change(kCheck, 6.0);  // cells with an even row + column stay empty
  host::Art& square = selectedSquare(0, 0, 10);
  // A drag of (40, 60) across 3 columns and 3 rows gives gaps of 40 / 2 across and 60 / 2 up.
  EXPECT_EQ(drag({100, 100}, {140, 160}), kNoErr);
  // Spacing (20, 30). Cell (0, 1) is the first made: the object itself, left in place.
  expectCorners({{0, 0}, {0, 30}, {40, 30}, {20, 60}}, "check 6");
  // Of the four cells with an odd row plus column, the one at (20, 0) is missing from the expected
  // corners. The object stays at (0, 0) in its place.
  EXPECT_POINT_NEAR(corner(square), (AIRealPoint{0, 0}), 1e-4);
}

TEST_F(GridToolTest, TouchTowardsTheLowerLeftFlipsAndScalesDuplicatesAgain) {
  gridSize(2, 2);
  change(kTouch, true);
  host::Art& square = selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {80, 70}), kNoErr);
  // Spacing (-20, -30) gives touch factors (-2, -3) about the centre (5, 5).
  const AIRealRect object = bounds(square);
  // Scaling the 10-point square by (-2, -3) about (5, 5) makes it 20 wide and 30 tall, spanning h
  // from -5 to 15 and v from -10 to 20.
  EXPECT_RECT_NEAR(object, (AIRealRect{-5, 20, 15, -10}), 1e-4);
  // The segment at (0, 0) maps to 5 + (-2)(0 - 5) = 15 across and 5 + (-3)(0 - 5) = 20 up.
  EXPECT_POINT_NEAR(square.segments[0].p, (AIRealPoint{15, 20}), 1e-4)
      << "the corner (0, 0) went up right";
  const host::Art* cell01 = nullptr;
  for (const host::Art* path : paths()) {
    // Cell (0, 1) is looked for by its centre, (5 - 20, 5) = (-15, 5). The original square is
    // skipped even if it were near that centre.
    if (path != &square && host::near(centre(*path), {-15, 5})) cell01 = path;
  }
  ASSERT_NE(cell01, nullptr) << "cell (0, 1): the scaled object scaled again, 20 to the left";
  const AIRealRect b = bounds(*cell01);
  EXPECT_NEAR(b.right - b.left, 40, 1e-3);
  EXPECT_NEAR(b.top - b.bottom, 90, 1e-3);
  // Scaling (15, 20) again about (5, 5) gives (-15, -40), and moving it 20 left gives (-35, -40).
  EXPECT_POINT_NEAR(cell01->segments[0].p, (AIRealPoint{-35, -40}), 1e-4);
}

TEST_F(GridToolTest, ApplyNineScalesEachAxisByItsOwnFactor) {
  struct Case {
    bool horizontal;  // the pattern runs along the columns (else the rows)
    int index;
    AIReal width;
    AIReal height;
  };
  const Case cases[] = {{true, 1, 10.f / 4, 10.f / 6},
                        {true, 3, 10.f / 4, 10.f / 6},
                        {true, 4, 10.f / 3, 10.f / 4},
                        {true, 8, 10.f / 3, 10.f / 4},
                        {true, 12, 10, 10},
                        {false, 2, 10.f / 4, 10.f / 6},
                        {false, 4, 10.f / 3, 10.f / 4},
                        {false, 12, 10, 10}};
  for (const Case& c : cases) {
    // The grid has 13 cells along the pattern's axis and one across it, so only the axis under
    // test carries the pattern.
    gridSize(c.horizontal ? 13 : 1, c.horizontal ? 1 : 13);
    // Apply is 9 on the pattern's axis and 0 on the other, so the two factors under test come from
    // one axis only.
    change(c.horizontal ? kApplyH : kApplyV, 9.0);
    change(c.horizontal ? kApplyV : kApplyH, 0.0);
    newDocument();
    selectedSquare(0, 0, 10);
    // Spacing 10 along the pattern's axis; cell i is centred at 5 + 10 i there.
    const AIRealPoint to = c.horizontal ? AIRealPoint{220, 100} : AIRealPoint{100, 220};
    EXPECT_EQ(drag({100, 100}, to), kNoErr);
    // The expected centre is 5 + 10 * index along the axis. For index 4 with the pattern across,
    // that is (45, 5).
    const AIRealPoint at = c.horizontal ? AIRealPoint{5 + 10.0f * static_cast<AIReal>(c.index), 5}
                                        : AIRealPoint{5, 5 + 10.0f * static_cast<AIReal>(c.index)};
    const host::Art* cell = nullptr;
    for (const host::Art* path : paths()) {
      // There is no break, so if several paths share the centre, the last one in paths() is
      // checked.
      if (host::near(centre(*path), at)) cell = path;
    }
    ASSERT_NE(cell, nullptr) << "index " << c.index;
    const AIRealRect b = bounds(*cell);
    EXPECT_NEAR(b.right - b.left, c.width, 1e-4) << "horizontal " << c.horizontal << " " << c.index;
    EXPECT_NEAR(b.top - b.bottom, c.height, 1e-4)
        << "horizontal " << c.horizontal << " " << c.index;
  }
}

TEST_F(GridToolTest, BoxDrawsOneUnfilledFrameBehindEachGrid) {
  gridSize(2, 2);
  change(kBox, true);
  selectedSquare(0, 0, 10);
  selectedSquare(100, 0, 10);
  EXPECT_EQ(drag({100, 100}, {130, 140}), kNoErr);
  // Members at 0 and 30 across, 0 and 40 up; half a gap is 10 across and 15 up.
  const AIRealRect frames[] = {{-10, 65, 50, -15}, {90, 65, 150, -15}};
  const std::vector<const host::Art*> all = stack();
  // The ASSERT guards the indexing below. The frames must be the first two entries of stack() and
  // the members the remaining eight.
  ASSERT_EQ(all.size(), 10u) << "eight members and two frames";
  for (std::size_t i = 0; i < 2; ++i) {
    const host::Art& frame = *all[i];
    const AIRealRect b = bounds(frame);
    EXPECT_RECT_NEAR(b, frames[i], 1e-4) << "frame " << i;
    EXPECT_FALSE(frame.style.fillPaint) << "frame " << i;
    EXPECT_TRUE(frame.tags.empty()) << "frame " << i;
  }
  for (std::size_t i = 2; i < all.size(); ++i) {
    EXPECT_TRUE(all[i]->style.fillPaint) << "members keep their fill";
    // Each member must carry exactly one "tessaly" tag, while frames carry none.
    EXPECT_EQ(all[i]->tags.count("tessaly"), 1u);
  }
}

TEST_F(GridToolTest, TheStepKeyGrowsRowsOrColumnsUpToFortyThenRestartsAtTwo) {
  struct Case {
    int32_t keys;
    std::vector<std::size_t> members;  // after each processed event
  };
  // 2 columns x 39 rows, or 39 x 2 when the columns grow.
  const Case cases[] = {{kStepKey, {80, 4, 6}}, {kStepKey | kPauseKey, {80, 4, 6}}};
  for (const Case& c : cases) {
    // With the pause key held as well, the columns grow instead of the rows. So the case starts at
    // 39 × 2 rather than 2 × 39.
    const bool columns = (c.keys & kPauseKey) != 0;
    gridSize(columns ? 39 : 2, columns ? 2 : 39);
    newDocument();
    selectedSquare(0, 0, 10);
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{{100, 100}, c.keys}), kNoErr);
    std::vector<std::size_t> members;
    for (std::size_t event = 1; event <= c.members.size(); ++event) {
      // Each event moves the pointer 10 further along the diagonal, so every event is a new drag
      // position.
      const AIReal d = 10.0f * static_cast<AIReal>(event);
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{{100 + d, 100 + d}, c.keys}), kNoErr);
      members.push_back(paths().size());
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{{130, 130}, c.keys}), kNoErr);
    EXPECT_EQ(members, c.members) << "keys " << c.keys;
  }
}

TEST_F(GridToolTest, WithTrailThePauseKeyMakesNothing) {
  gridSize(2, 2);
  change(kGridTrail, true);
  selectedSquare(0, 0, 10);
  const std::string before = dump();
  // With the pause key held through the whole drag, the trail grid must leave the document exactly
  // as it was.
  EXPECT_EQ(drag({100, 100}, {130, 140}, kPauseKey), kNoErr);
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(drag({100, 100}, {130, 140}), kNoErr);
  EXPECT_EQ(paths().size(), 4u) << "without the key the trail grid is made";
}

}  // namespace
}  // namespace qv::test
