// The Framed tool through the host: frames of corner cells and of eight cells, each side's
// edge turn, the square lock, scale with line widths, Delete and the selection's centre with
// several objects, the keys that grow the frame or pause a trail, and frames a trail keeps.
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class FramedToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kFramedTool);
  }
  void frameSize(int columns, int rows) {
    change("Copies / width", static_cast<double>(columns));
    change("Copies / height", static_cast<double>(rows));
  }
};

TEST_F(FramedToolTest, CornerCellsAndEightCellFrames) {
  struct Case {
    int size;
    AIRealPoint drag;
    std::vector<AIRealPoint> corners;
  };
  const Case cases[] = {
      {2, {30, 40}, {{0, 0}, {30, 0}, {0, 40}, {30, 40}}},
      {2, {-30, 40}, {{0, 0}, {-30, 0}, {0, 40}, {-30, 40}}},
      {3, {40, 40}, {{0, 0}, {20, 0}, {40, 0}, {0, 20}, {40, 20}, {0, 40}, {20, 40}, {40, 40}}},
      // A flat drag: every row on the first one, the middle row's end cells on top of its cells.
      {3, {40, 0}, {{0, 0}, {20, 0}, {40, 0}, {0, 0}, {40, 0}, {0, 0}, {20, 0}, {40, 0}}},
  };
  for (const Case& c : cases) {
    newDocument();
    frameSize(c.size, c.size);
    host::Art& square = selectedSquare(0, 0, 10);
    const AIArtHandle handle = square.handle;
    EXPECT_EQ(drag({100, 100}, {100 + c.drag.h, 100 + c.drag.v}), kNoErr);
    EXPECT_EQ(host().document().find(handle), nullptr) << "Delete removes the object";
    std::vector<AIRealPoint> got;
    for (const host::Art* path : paths()) {
      got.push_back(corner(*path));
      EXPECT_TRUE(path->tags.empty()) << "Framed copies are not tagged";
    }
    expectPoints(sorted(got), sorted(c.corners), "frame " + std::to_string(c.size));
  }
}

TEST_F(FramedToolTest, EdgeTurnsBySide) {
  // Expected turns of a 3 x 3 frame by row (0 at the object) and column.
  struct Case {
    int32_t edge;
    Turn cells[3][3];
  };
  const Case cases[] = {
      {0, {{kNone, kNone, kNone}, {kNone, kNone, kNone}, {kNone, kNone, kNone}}},
      {1,
       {{kAnticlockwise, kAnticlockwise, kAnticlockwise},
        {kClockwise, kNone, kClockwise},
        {kAnticlockwise, kAnticlockwise, kAnticlockwise}}},
      {2,
       {{kClockwise, kClockwise, kClockwise},
        {kAnticlockwise, kNone, kNone},
        {kNone, kNone, kNone}}},
      {3,
       {{kClockwise, kNone, kClockwise}, {kNone, kNone, kNone}, {kClockwise, kNone, kClockwise}}},
  };
  frameSize(3, 3);
  change("Delete", false);
  for (const Case& c : cases) {
    newDocument();
    change(kEdge, static_cast<double>(c.edge));
    host::Art& square = selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {140, 140}), kNoErr);
    std::size_t copies = 0;
    for (const host::Art* path : paths()) {
      if (path == &square) continue;
      ++copies;
      const AIRealPoint at = centre(*path);
      const int q = static_cast<int>((at.h - 5) / 20 + 0.5f);
      const int r = static_cast<int>((at.v - 5) / 20 + 0.5f);
      EXPECT_EQ(turnOf(*path), c.cells[r][q]) << "edge " << c.edge << " cell " << r << ", " << q;
    }
    EXPECT_EQ(copies, 8u);
  }
}

TEST_F(FramedToolTest, RandomizedEdgesDrawOneTurnPerCopy) {
  frameSize(2, 2);
  change(kEdge, 4.0);
  selectedSquare(0, 0, 10);
  // Turns of a quarter, a half, three quarters and none (u times a full turn).
  host().scriptRandom({0.25f, 0.5f, 0.75f, 0.0f});
  EXPECT_EQ(drag({100, 100}, {130, 130}), kNoErr);
  std::vector<Turn> turns;
  for (const host::Art* path : paths()) turns.push_back(turnOf(*path));
  EXPECT_EQ(turns, (std::vector<Turn>{kAnticlockwise, kHalf, kClockwise, kNone}));
}

TEST_F(FramedToolTest, LockedMakesASquareFrameFollowingTheHorizontalDrag) {
  frameSize(2, 2);
  change("Locked", true);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {60, 110}), kNoErr);
  std::vector<AIRealPoint> got;
  for (const host::Art* path : paths()) got.push_back(corner(*path));
  expectPoints(sorted(got), sorted({{0, 0}, {-40, 0}, {0, -40}, {-40, -40}}), "locked");
}

TEST_F(FramedToolTest, ScaleHundredLeavesLineWidthsAlone) {
  struct Case {
    double scale;
    AIReal width;  // of every copy's stroke, from 2 with standard line scaling
  };
  const Case cases[] = {{100, 2}, {50, 1}};
  frameSize(2, 2);
  change(kLineWidth, 1.0);
  for (const Case& c : cases) {
    newDocument();
    change("Scale (%)", c.scale);
    host::Art& square = selectedSquare(0, 0, 10);
    square.style.stroke.width = 2;
    EXPECT_EQ(drag({100, 100}, {130, 130}), kNoErr);
    ASSERT_EQ(paths().size(), 4u);
    for (const host::Art* path : paths()) {
      EXPECT_NEAR(path->style.stroke.width, c.width, 1e-5) << "scale " << c.scale;
      EXPECT_NEAR(widthOf(*path), 10 * c.scale / 100, 1e-4) << "scale " << c.scale;
    }
  }
}

TEST_F(FramedToolTest, SeveralObjectsTurnAboutTheSelectionsCentreAndAreDeleted) {
  frameSize(2, 2);
  change("Rotation (o)", 90.0);
  selectedSquare(0, 0, 10);
  selectedSquare(30, 0, 10);
  EXPECT_EQ(drag({100, 100}, {200, 150}), kNoErr);
  // A quarter turn about the selection's centre (20, 5) takes (5, 5) to (20, -10) and (35, 5)
  // to (20, 20).
  std::vector<AIRealPoint> want;
  for (const AIRealPoint c : {AIRealPoint{20, -10}, AIRealPoint{20, 20}}) {
    for (const AIRealPoint d : {AIRealPoint{0, 0}, {100, 0}, {0, 50}, {100, 50}}) {
      want.push_back({c.h + d.h, c.v + d.v});
    }
  }
  expectPoints(sorted(centres()), sorted(want), "eight copies, no objects");
}

TEST_F(FramedToolTest, TheStepKeyGrowsColumnsAndRowsTogether) {
  struct Case {
    int size;
    std::vector<std::size_t> copies;  // after each event
  };
  // Frames of 4 x 4 (12 cells), 5 x 5 (16); from 40 back to 2 (4 cells).
  const Case cases[] = {{3, {12, 16}}, {39, {156, 4}}};
  change("Delete", false);
  for (const Case& c : cases) {
    newDocument();
    frameSize(c.size, c.size);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{{100, 100}, kStepKey}), kNoErr);
    std::vector<std::size_t> counts;
    for (std::size_t event = 1; event <= c.copies.size(); ++event) {
      const AIRealPoint to{100 + 40.0f * static_cast<AIReal>(event), 140};
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{to, kStepKey}), kNoErr);
      counts.push_back(paths().size() - 1);
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{{140, 140}, kStepKey}), kNoErr);
    EXPECT_EQ(counts, c.copies) << "from " << c.size;
  }
}

TEST_F(FramedToolTest, ATrailKeepsTheObjectAndEveryFrameAndAltPausesIt) {
  struct Case {
    int32_t keys;
    std::size_t paths;
  };
  const Case cases[] = {{0, 1 + 4 + 4}, {kPauseKey, 1}};
  frameSize(2, 2);
  for (const Case& c : cases) {
    newDocument();
    change("Trail", true);
    change("Delete", true);
    selectedSquare(0, 0, 10);
    stroke({100, 100}, {{130, 130}, {150, 120}}, c.keys);
    EXPECT_EQ(paths().size(), c.paths) << "keys " << c.keys;
  }
}

}  // namespace
}  // namespace qv::test
