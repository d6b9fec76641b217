// The Bouncealong tool through the host: sizes and places over two cycles, one cycle, Crunch,
// the object standing in for a left-out first member, the fill index of each cycle, the keys
// and two objects with a trail.
#include <cmath>

#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class BouncealongToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kBouncealongTool);
  }
  void expectWidths(const std::vector<AIReal>& want, const std::string& what) {
    const std::vector<AIReal> got = widths();
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i], want[i], 1e-3) << what << ", member " << i;
    }
  }
};

TEST_F(BouncealongToolTest, EachCycleShrinksThenGrowsBack) {
  change("Bounce", 2.0);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {290, 100}), kNoErr);
  // Two cycles of ten at 90 %: shrinking to the middle, growing back, times the 10-point square.
  expectWidths({10, 9,    8.1f,  7.29f,  6.561f,  7.29f,  8.1f,  9,    10, 11.111f,  //
                9,  8.1f, 7.29f, 6.561f, 5.9049f, 6.561f, 7.29f, 8.1f, 9,  10},
               "two cycles of ten");
  const std::vector<AIRealPoint> got = centres();
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_POINT_NEAR(got[i], (AIRealPoint{5 + 10.0f * static_cast<AIReal>(i), 5}), 1e-3) << i;
  }
  EXPECT_EQ(paths()[5]->tags.count("tessaly"), 1u);
}

TEST_F(BouncealongToolTest, OneCycleCrunchAndALeftOutFirstMember) {
  struct Case {
    const char* what;
    bool crunch;
    bool create;
    std::vector<AIReal> draws;
    std::vector<AIReal> widths;
    std::vector<AIReal> places;  // horizontal centres
  };
  const Case cases[] = {
      {"one cycle", false, false, {}, {10, 9, 10, 11.111f}, {5, 35, 65, 95}},
      {"crunch", true, false, {}, {10, 9, 8.1f, 7.29f}, {5, 35, 65, 95}},
      // The first member left out: the next one is the object itself, moved, at full size. Its
      // copies grow about the selection's centre (5, 5), 30 away, and then move on.
      {"first left out",
       false,
       true,
       {0.9f, 0.1f, 0.1f, 0.1f},
       {10, 11.111f, 12.346f},
       {35, 5 + 30 / 0.9f + 60, 5 + 30 / 0.81f + 90}},
  };
  change("Copies", 4.0);
  change("Bounce", 1.0);
  for (const Case& c : cases) {
    newDocument();
    change("Crunch", c.crunch);
    change("Create [R]", c.create);
    selectedSquare(0, 0, 10);
    host().scriptRandom(c.draws);
    EXPECT_EQ(drag({100, 100}, {190, 100}), kNoErr) << c.what;
    expectWidths(c.widths, c.what);
    std::vector<AIRealPoint> places;
    for (const AIReal h : c.places) places.push_back({h, 5});
    expectPoints(centres(), places, c.what);
  }
}

TEST_F(BouncealongToolTest, TheFillIndexIsCopyTimesCycle) {
  change("Copies", 4.0);
  change("Bounce", 2.0);
  change(kFillColour, 9.0);  // alternate white: odd indexes turn white
  host::Art& square = selectedSquare(0, 0, 10);
  square.style.fillPaint = true;
  square.style.fill.color.kind = kThreeColor;
  square.style.fill.color.c.rgb = {0.2f, 0.2f, 0.2f};
  EXPECT_EQ(drag({100, 100}, {170, 100}), kNoErr);
  std::vector<bool> white;
  for (const host::Art* path : paths()) white.push_back(path->style.fill.color.c.rgb.red == 1);
  EXPECT_EQ(white, (std::vector<bool>{false, false, false, false, false, true, false, true}));
}

TEST_F(BouncealongToolTest, KeysStepTheCyclesCopiesAndScale) {
  struct Case {
    int32_t keys;
    double bounce;
    std::vector<std::size_t> paths;  // after each event
  };
  const Case cases[] = {{kMoveKey, 19, {40, 2}},  // 20 cycles, then back to 1
                        {kStepKey, 1, {3, 4}},
                        {kPauseKey, 1, {2, 2}}};
  for (const Case& c : cases) {
    newDocument();
    change("Copies", 2.0);
    change("Bounce", c.bounce);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{{100, 100}, c.keys}), kNoErr);
    std::vector<std::size_t> counts;
    for (std::size_t event = 1; event <= c.paths.size(); ++event) {
      const AIRealPoint to{100 + 50.0f * static_cast<AIReal>(event), 100};
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{to, c.keys}), kNoErr);
      counts.push_back(paths().size());
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{{100, 100}, c.keys}), kNoErr);
    EXPECT_EQ(counts, c.paths) << "keys " << c.keys;
  }
  // 0x20 with 0x40 from 30 % gives 100 %: every member full size.
  newDocument();
  change("Scale (%)", 30.0);
  change("Copies", 3.0);
  change("Bounce", 1.0);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {140, 100}, kStepKey | kPauseKey), kNoErr);
  expectWidths({10, 10, 10}, "scale back at 100");
}

TEST_F(BouncealongToolTest, TwoObjectsWithATrailKeepEveryRow) {
  change("Copies", 2.0);
  change("Bounce", 2.0);
  change("Trail", true);
  selectedSquare(0, 0, 10);
  selectedSquare(0, 50, 10);
  stroke({100, 100}, {{130, 100}, {160, 100}});
  // Per event and object, three duplicates beside the object itself.
  EXPECT_EQ(paths().size(), 2u + 2 * 3 * 2);
  expectFinite("trail");
}

}  // namespace
}  // namespace qv::test
