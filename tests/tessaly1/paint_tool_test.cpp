// The Paint tool through the host: the first stamp, the running scale, fade and colour
// intensity over many events, pressure opacity, stamps of several objects about the
// selection's centre, Rotation [R], Slowdown, and the keys that pause or step the scales.
#include <cmath>

#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class PaintToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kPaintTool);
  }
  // A selected square filled with RGB gray 0.5.
  host::Art& filledSquare(AIReal left, AIReal bottom) {
    host::Art& square = selectedSquare(left, bottom, 10);
    square.style.fillPaint = true;
    square.style.fill.color.kind = kThreeColor;
    square.style.fill.color.c.rgb = {0.5f, 0.5f, 0.5f};
    return square;
  }
  // Mouse down at (100, 100), then one event per step of 10 to the right.
  void paint(int events, int32_t keys = 0, AIToolPressure pressure = 0) {
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{{100, 100}, keys, pressure}), kNoErr);
    for (int e = 1; e <= events; ++e) {
      const AIRealPoint to{100 + 10.0f * static_cast<AIReal>(e), 100};
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{to, keys, pressure}), kNoErr);
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{{100, 100}, keys, pressure}), kNoErr);
  }
  static AIReal red(const host::Art& art) { return art.style.fill.color.c.rgb.red; }
};

TEST_F(PaintToolTest, TheFirstStampIsUnscaledIntensifiedAndFollowsTheStroke) {
  change("Intensity color", 10.0);
  filledSquare(0, 0);
  EXPECT_EQ(drag({100, 100}, {130, 140}), kNoErr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 2u);
  const host::Art& stamp = *all[1];
  EXPECT_POINT_NEAR(centre(stamp), (AIRealPoint{35, 45}), 1e-4);
  // Turned by the angle of (-30, -40): a 10-point square then spans 10 * (0.6 + 0.8).
  EXPECT_NEAR(widthOf(stamp), 14, 1e-3);
  EXPECT_NEAR(red(stamp), 0.55f, 1e-6);
  EXPECT_NEAR(red(*all[0]), 0.5f, 1e-6) << "the brush itself keeps its colour";
  EXPECT_EQ(stamp.opacity, 1);
  EXPECT_EQ(stamp.tags.count("tessaly"), 1u);
}

TEST_F(PaintToolTest, ScaleFadeAndIntensityRunFromStampToStamp) {
  change("Follow", false);
  change("Scale (% Horz)", 90.0);
  change("Opacity fade (%)", 50.0);
  change("Intensity color", 10.0);
  filledSquare(0, 0);
  paint(30);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 31u);
  EXPECT_NEAR(widthOf(*all[10]), 10 * std::pow(0.9f, 9), 1e-4) << "tenth stamp";
  EXPECT_NEAR(heightOf(*all[10]), 10, 1e-4);
  EXPECT_NEAR(all[10]->opacity, std::pow(0.5f, 9), 1e-6);
  EXPECT_NEAR(red(*all[5]), 0.75f, 1e-6) << "fifth stamp";
  EXPECT_NEAR(red(*all[30]), 2.0f, 1e-5) << "thirtieth stamp, written unclamped";
  expectPoints({centre(*all[1]), centre(*all[30])}, {{15, 5}, {305, 5}}, "stamps follow");
}

TEST_F(PaintToolTest, PressureMultipliesTheOpacity) {
  restartWithTool({.systemHasPressure = true});
  pickTool(kPaintTool);
  change("Pressure", true);
  change("Follow", false);
  host::Art& square = filledSquare(0, 0);
  square.opacity = 0.5f;
  paint(2, 0, 128);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 3u);
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_NEAR(all[i]->opacity, 0.5f * 128 / 255.0f, 1e-6) << "stamp " << i;
  }
}

TEST_F(PaintToolTest, SeveralObjectsScaleAboutTheSelectionsCentre) {
  change("Follow", false);
  change("Scale (% Horz)", 50.0);
  change("Scale (% Vert)", 50.0);
  filledSquare(0, 0);
  filledSquare(30, 0);
  paint(2);
  const std::vector<AIRealPoint> got = centres();
  ASSERT_EQ(got.size(), 6u);
  // Stamps of the first event keep the objects 30 apart; those of the second, halved about
  // the selection's centre (20, 5), are 15 apart.
  const std::vector<AIRealPoint> want = {{5, 5}, {35, 5}, {15, 5}, {45, 5}, {32.5f, 5}, {47.5f, 5}};
  expectPoints(sorted(got), sorted(want), "two objects, two events");
}

TEST_F(PaintToolTest, RotationRDrawsOneTurnPerStamp) {
  change("Follow", false);
  change("Rotation [R]", true);
  filledSquare(0, 0);
  host().scriptRandom({0.25f, 0.5f});
  paint(2);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(turnOf(*all[1]), kAnticlockwise);
  EXPECT_EQ(turnOf(*all[2]), kHalf);
}

TEST_F(PaintToolTest, SlowdownCountsOnlyTheStampsMade) {
  change("Follow", false);
  change("Intensity color", 10.0);
  change("Slowdown", 2.0);
  filledSquare(0, 0);
  paint(6);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 3u) << "events 3 and 5 stamp";
  EXPECT_NEAR(red(*all[1]), 0.55f, 1e-6);
  EXPECT_NEAR(red(*all[2]), 0.6f, 1e-6);
  expectPoints({centre(*all[1]), centre(*all[2])}, {{35, 5}, {55, 5}}, "where events 3 and 5 are");
}

TEST_F(PaintToolTest, AltPausesAndShiftStepsTheScalesDownThenBackToHundred) {
  struct Case {
    int32_t keys;
    double scale;
    std::size_t paths;
    AIReal lastWidth;
  };
  // From 1 %, the first step takes the scale below 1 % and so back to 100 %; the second makes
  // it 99.99 %, so the third stamp is 0.9999 of the brush. Without the key it is 1 % of 1 %.
  const Case cases[] = {{kPauseKey, 100, 1, 10}, {kStepKey, 1, 4, 9.999f}, {0, 1, 4, 0.001f}};
  change("Follow", false);
  for (const Case& c : cases) {
    newDocument();
    change("Scale (% Horz)", c.scale);
    change("Scale (% Vert)", c.scale);
    filledSquare(0, 0);
    paint(3, c.keys);
    const std::vector<const host::Art*> all = paths();
    ASSERT_EQ(all.size(), c.paths) << "keys " << c.keys;
    EXPECT_NEAR(widthOf(*all.back()), c.lastWidth, 1e-4) << "keys " << c.keys;
  }
}

}  // namespace
}  // namespace qv::test
