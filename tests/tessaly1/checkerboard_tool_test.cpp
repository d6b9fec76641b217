// The Checkerboard tool through the host: the board's cells, the first member when Create [R]
// leaves out cell (0, 0), Touch with a drag to the lower left and its line scale, the lock, the
// pivot with several objects, the keys that step columns, rows and rotation, and a second event
// that rebuilds the board.
#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

// Selects the tessaly1 tool before every test and switches it to the Checkerboard tool.
class CheckerboardToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kCheckerboardTool);
  }
  // Columns and Rows are set by their labels, with the counts passed as doubles.
  void boardSize(int columns, int rows) {
    change("Columns", static_cast<double>(columns));
    change("Rows", static_cast<double>(rows));
  }
  // The corners are sorted so that boards can be compared without depending on the order in which
  // the tool paints its members.
  std::vector<AIRealPoint> corners() {
    std::vector<AIRealPoint> found;
    for (const host::Art* path : paths()) found.push_back(corner(*path));
    return sorted(found);
  }
};

// One 10-point square on a 2 x 2 board, dragged by (30, 30), gives eight members. Their lower-left
// corners lie on a spacing of 10, with alternate rows shifted right by 10.
TEST_F(CheckerboardToolTest, MembersSitOnTheBlackSquares) {
  boardSize(2, 2);
  host::Art& square = selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {130, 130}), kNoErr);
  expectPoints(corners(),
               sorted({{0, 0}, {20, 0}, {10, 10}, {30, 10}, {0, 20}, {20, 20}, {10, 30}, {30, 30}}),
               "2 x 2 board");
  EXPECT_EQ(paths()[0], &square) << "the object itself is the first member";
  for (const host::Art* path : paths()) EXPECT_EQ(path->tags.count("tessaly"), 1u);
}

TEST_F(CheckerboardToolTest, DefaultsMakeTwoHundredMembersPerObject) {
  selectedSquare(0, 0, 10);
  selectedSquare(50, 0, 10);
  // Two squares on the default board give 400 paths, 200 for each object.
  EXPECT_EQ(drag({100, 100}, {290, 290}), kNoErr);
  EXPECT_EQ(paths().size(), 400u);
  expectFinite("defaults");
}

TEST_F(CheckerboardToolTest, WhenCellZeroIsLeftOutTheNextMemberIsTheObjectInPlace) {
  boardSize(2, 2);
  change("Create [R]", true);
  host::Art& square = selectedSquare(0, 0, 10);
  // One draw is scripted for each possible member, and only cell zero is left out. Seven members
  // remain, none at (20, 0), and the object keeps its own corner (0, 0) instead of taking that
  // cell's offset.
  host().scriptRandom({0.9f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
  EXPECT_EQ(drag({100, 100}, {130, 130}), kNoErr);
  expectPoints(corners(),
               sorted({{0, 0}, {10, 10}, {30, 10}, {0, 20}, {20, 20}, {10, 30}, {30, 30}}),
               "cell (0, 2) is the object, without its offset");
  EXPECT_POINT_NEAR(corner(square), (AIRealPoint{0, 0}), 1e-4);
}

TEST_F(CheckerboardToolTest, TouchToTheLowerLeftMirrorsTheFirstMember) {
  boardSize(2, 2);
  change("Touch", true);
  host::Art& square = selectedSquare(0, 0, 10);
  // The drag of (-30, -30) gives the first test's board with every corner negated.
  EXPECT_EQ(drag({100, 100}, {70, 70}), kNoErr);
  expectPoints(
      corners(),
      sorted(
          {{0, 0}, {-20, 0}, {-10, -10}, {-30, -10}, {0, -20}, {-20, -20}, {-10, -30}, {-30, -30}}),
      "board to the lower left");
  EXPECT_EQ(turnOf(square), kHalf) << "fit factors (-1, -1) mirror both ways";
}

TEST_F(CheckerboardToolTest, TouchScalesTheObjectsStrokeOnceAndTheCopiesKeepIt) {
  boardSize(2, 2);
  change("Touch", true);
  change(kLineWidth, 1.0);
  host::Art& square = selectedSquare(0, 0, 10);
  square.style.stroke.width = 2;
  // Cells of 20 x 10: fit factors (2, 1), line scale sqrt(2).
  EXPECT_EQ(drag({100, 100}, {160, 130}), kNoErr);
  ASSERT_EQ(paths().size(), 8u);
  // Every member, copies included, ends with the 2-point stroke scaled once to 2 * sqrt(2), about
  // 2.83. Each is 20 wide, the 10-point square doubled horizontally by its fit factor.
  for (const host::Art* path : paths()) {
    EXPECT_NEAR(path->style.stroke.width, 2 * std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(widthOf(*path), 20, 1e-4);
  }
}

TEST_F(CheckerboardToolTest, LockedWithAVerticalDragMakesNothing) {
  change("Locked", true);
  selectedSquare(0, 0, 10);
  // The whole dump is compared, so nothing in the document may change.
  const std::string before = dump();
  EXPECT_EQ(drag({100, 100}, {100, 160}), kNoErr);
  EXPECT_EQ(dump(), before);
}

TEST_F(CheckerboardToolTest, TheObjectsTurnAboutTheSelectionOrTheirOwnCentre) {
  struct Case {
    bool selected;
    AIRealPoint first, second;
  };
  // With Selected, both squares turn about the selection's centre (20, 5). The first centre (5,
  // 5), 15 to the left, turns a quarter anticlockwise to (20, -10), and the second (35, 5) turns
  // to (20, 20). Without Selected, each square turns about its own centre and stays in place.
  const Case cases[] = {{true, {20, -10}, {20, 20}}, {false, {5, 5}, {35, 5}}};
  boardSize(2, 2);
  change("Rotation (o)", 90.0);
  for (const Case& c : cases) {
    newDocument();
    change("Selected", c.selected);
    host::Art& first = selectedSquare(0, 0, 10);
    host::Art& second = selectedSquare(30, 0, 10);
    EXPECT_EQ(drag({100, 100}, {130, 130}), kNoErr);
    // Eight members per object, as on the 2 x 2 board above.
    EXPECT_EQ(paths().size(), 16u);
    expectPoints({centre(first), centre(second)}, {c.first, c.second},
                 c.selected ? "about the selection" : "about each centre");
    EXPECT_EQ(turnOf(first), kAnticlockwise);
  }
}

TEST_F(CheckerboardToolTest, KeysStepColumnsRowsAndRotation) {
  struct Case {
    int32_t keys;
    std::size_t members;
    Turn objectTurn;
  };
  const Case cases[] = {
      {kStepKey | kPauseKey, 12, kNone}, {kStepKey, 12, kNone}, {kMoveKey, 8, kAnticlockwise}};
  for (const Case& c : cases) {
    newDocument();
    boardSize(2, 2);
    change("Rotation (o)", 85.0);
    host::Art& square = selectedSquare(0, 0, 10);
    // The board's own rotation of 85 degrees is not a quarter turn; 90 is.
    EXPECT_EQ(drag({100, 100}, {130, 130}, c.keys), kNoErr);
    EXPECT_EQ(paths().size(), c.members) << "keys " << c.keys;
    if (c.objectTurn == kAnticlockwise) {
      // A quarter turn about (5, 5) takes the first corner (0, 0) to (10, 0).
      EXPECT_POINT_NEAR(square.segments[0].p, (AIRealPoint{10, 0}), 1e-4) << "turned by 90";
    }
  }
}

TEST_F(CheckerboardToolTest, EveryEventRebuildsTheBoard) {
  boardSize(2, 2);
  selectedSquare(0, 0, 10);
  // The last point, (190, 160), is a drag of (90, 60). Compared with the (30, 30) board, the
  // horizontal spacing grows from 10 to 30 and the vertical from 10 to 20. Only eight paths
  // remain, so each earlier event's board is gone.
  stroke({100, 100}, {{130, 130}, {160, 130}, {190, 160}});
  EXPECT_EQ(paths().size(), 8u);
  expectPoints(corners(),
               sorted({{0, 0}, {60, 0}, {30, 20}, {90, 20}, {0, 40}, {60, 40}, {30, 60}, {90, 60}}),
               "the board of the last event");
}

}  // namespace
}  // namespace qv::test
