// The Basic tile tool through the host: the four members of every object mirrored about the
// selection's centre after the move, a flat drag, the lock, no drag, the fill index of each
// member, stroke widths that never scale, and a second event that rebuilds the tile.
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class BasicTileToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kBasicTileTool);
  }
};

TEST_F(BasicTileToolTest, TwoObjectsMirrorAboutTheSelectionsCentre) {
  selectedSquare(0, 0, 10);
  selectedSquare(30, 0, 10);
  // Selection centre (20, 5), drag (100, 40): h -> -60 - h, v -> -30 - v.
  EXPECT_EQ(drag({100, 100}, {200, 140}), kNoErr);
  expectPoints(sorted(centres()),
               sorted({{5, 5},
                       {-65, 5},
                       {5, -35},
                       {-65, -35},  //
                       {35, 5},
                       {-95, 5},
                       {35, -35},
                       {-95, -35}}),
               "two tiles");
  std::vector<Turn> turns;
  for (const host::Art* path : paths()) turns.push_back(turnOf(*path));
  // The objects, then per object the horizontal, vertical and double mirror (second object
  // first).
  EXPECT_EQ(turns, (std::vector<Turn>{kNone, kNone, kAnticlockwise, kClockwise, kHalf,
                                      kAnticlockwise, kClockwise, kHalf}));
  for (const host::Art* path : paths()) EXPECT_EQ(path->tags.count("tessaly"), 1u);
}

TEST_F(BasicTileToolTest, FlatDragsTheLockAndNoDrag) {
  struct Case {
    const char* what;
    bool locked;
    AIRealPoint drag;
    std::vector<AIRealPoint> centres;  // in paint order
  };
  const Case cases[] = {
      {"flat: the vertical mirrors stay on the row",
       false,
       {100, 0},
       {{5, 5}, {-95, 5}, {5, 5}, {-95, 5}}},
      {"locked to the right", true, {100, 30}, {{5, 5}, {-95, 5}, {5, -95}, {-95, -95}}},
      {"no drag", false, {0, 0}, {{5, 5}}},
  };
  for (const Case& c : cases) {
    newDocument();
    change("Locked", c.locked);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {100 + c.drag.h, 100 + c.drag.v}), kNoErr) << c.what;
    expectPoints(centres(), c.centres, c.what);
  }
}

TEST_F(BasicTileToolTest, TheSingleMirrorsShareFillIndexOneAndWidthsNeverScale) {
  change(kFillColour, 9.0);  // alternate white: odd indexes turn white
  change(kLineWidth, 1.0);
  host::Art& square = selectedSquare(0, 0, 10);
  square.style.fillPaint = true;
  square.style.fill.color.kind = kThreeColor;
  square.style.fill.color.c.rgb = {0.2f, 0.2f, 0.2f};
  square.style.stroke.width = 2;
  EXPECT_EQ(drag({100, 100}, {130, 130}), kNoErr);
  std::vector<bool> white;
  for (const host::Art* path : paths()) {
    white.push_back(path->style.fill.color.c.rgb.red == 1);
    EXPECT_EQ(path->style.stroke.width, 2);
  }
  EXPECT_EQ(white, (std::vector<bool>{false, true, true, false}));
}

TEST_F(BasicTileToolTest, EveryEventRebuildsTheTile) {
  selectedSquare(0, 0, 10);
  stroke({100, 100}, {{130, 130}, {150, 110}});
  expectPoints(centres(), {{5, 5}, {-45, 5}, {5, -5}, {-45, -5}}, "the tile of the last event");
}

}  // namespace
}  // namespace qv::test
