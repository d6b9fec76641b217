// The Background tool through the host: defaults filling the rectangle and deleting the
// selection, the Frame band at 0 and 25 %, exact places for scripted draws in both branches of
// the band, no drag, a minimum above the maximum, the shared and per-object modes with two
// objects, the keys, and the same seed giving the same background.
#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

// Every test here starts with the module's tool selected and the Background tool picked, so each
// test only changes options, draws a selection and drags.
class BackgroundToolTest : public Tessaly1Test {
 protected:
  // ASSERT_EQ ends set-up when selecting the tool fails, so pickTool only runs on a tool the host
  // accepted.
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kBackgroundTool);
  }
  // No turn and no scale: every member's centre is then the object's centre plus its offset.
  void plainScatter() {
    change("Rotation [R]", false);
    change("Apply", false);
  }
  // Both bounds are widened by 1e-3 so that float rounding at an edge still counts as inside:
  // within(205.0005, 5, 205) is true.
  static bool within(AIReal value, AIReal low, AIReal high) {
    return value >= low - 1e-3f && value <= high + 1e-3f;
  }
};

// The expected ranges are the drag's 200 by 100 extent inset by half of the 10-unit member, so
// centres lie in 5..205 and 5..105; sizes may vary within 3 % of 10.
TEST_F(BackgroundToolTest, DefaultsFillTheRectangleAndDeleteTheSelection) {
  change("Rotation [R]", false);
  host::Art& square = selectedSquare(0, 0, 10);
  const AIArtHandle handle = square.handle;
  EXPECT_EQ(drag({100, 100}, {300, 200}), kNoErr);
  EXPECT_EQ(host().document().find(handle), nullptr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 70u);
  for (const host::Art* path : all) {
    const AIRealPoint c = centre(*path);
    EXPECT_TRUE(within(c.h, 5, 205) && within(c.v, 5, 105)) << c.h << ", " << c.v;
    EXPECT_TRUE(within(widthOf(*path), 9.7f, 10.3f)) << widthOf(*path);
    EXPECT_TRUE(within(heightOf(*path), 9.7f, 10.3f)) << heightOf(*path);
    EXPECT_TRUE(path->tags.empty());
  }
}

// Each centre is mapped onto 0..1 of its range: centre.h 55 gives (55 - 5) / 200 = 0.25, inside
// the 25 % band; a member counts if it is in the band along either axis.
TEST_F(BackgroundToolTest, TheFrameConfinesMembersToABandAlongTheEdges) {
  struct Case {
    double frame;
    AIReal band;  // share of the extent from each edge
  };
  const Case cases[] = {{0, 0}, {25, 0.25f}};
  plainScatter();
  for (const Case& c : cases) {
    newDocument();
    change("Frame (%)", c.frame);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {300, 200}), kNoErr);
    ASSERT_EQ(paths().size(), 70u);
    for (const AIRealPoint centre : centres()) {
      const AIReal h = (centre.h - 5) / 200;
      const AIReal v = (centre.v - 5) / 100;
      const bool inBandH = within(h, 0, c.band) || within(h, 1 - c.band, 1);
      const bool inBandV = within(v, 0, c.band) || within(v, 1 - c.band, 1);
      EXPECT_TRUE(inBandH || inBandV) << "frame " << c.frame << ": " << h << ", " << v;
    }
  }
}

TEST_F(BackgroundToolTest, ScriptedDrawsGiveExactPlaces) {
  struct Case {
    const char* what;
    double frame;
    std::vector<AIReal> draws;
    std::vector<AIRealPoint> centres;
  };
  // The draws are consumed in order by the tool's random source, so with no turn or scale the two
  // members land on exactly these centres for a 100 by 100 drag.
  const Case cases[] = {
      {"whole rectangle",
       50,
       {0.5f, 0.5f, 0.25f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f},
       {{30, 80}, {55, 55}}},
      // Frame 20: fH = 0.5 * 100 * 0.2 = 10, fV = 0.25 * 100 * 0.2 = 5. The first member takes
      // the left band (h = fH), the second the top band (v = dV - fV).
      {"frame band",
       20,
       {0.5f, 0.5f, 0.5f, 0.25f, 0.9f, 0.9f, 0.3f, 0.5f, 0.5f, 0.5f, 0.25f, 0.1f, 0.1f, 0.6f},
       {{15, 35}, {65, 100}}},
  };
  // Two copies and no rotation keep each case to a short, known list of draws.
  plainScatter();
  change("Copies", 2.0);
  for (const Case& c : cases) {
    newDocument();
    change("Frame (%)", c.frame);
    selectedSquare(0, 0, 10);
    host().scriptRandom(c.draws);
    EXPECT_EQ(drag({100, 100}, {200, 200}), kNoErr) << c.what;
    expectPoints(centres(), c.centres, c.what);
  }
}

// A drag that has not moved from the mouse-down point leaves no paths at all; the next drag that
// moves brings back the 70 members, and the square stays deleted until the gesture is undone.
TEST_F(BackgroundToolTest, NoDragStillDeletesUntilTheNextEventRestores) {
  host::Art& square = selectedSquare(0, 0, 10);
  const AIArtHandle handle = square.handle;
  EXPECT_EQ(host().mouseDown(tessaly1(), at(100, 100)), kNoErr);
  EXPECT_EQ(host().mouseDrag(tessaly1(), at(100, 100)), kNoErr);
  EXPECT_EQ(paths().size(), 0u);
  EXPECT_EQ(host().mouseDrag(tessaly1(), at(150, 150)), kNoErr);
  EXPECT_EQ(paths().size(), 70u);
  EXPECT_EQ(host().document().find(handle), nullptr);
  EXPECT_EQ(host().mouseUp(tessaly1(), at(150, 150)), kNoErr);
  // The whole gesture must be one undo step, so a single undoLastStep restores the square.
  ASSERT_TRUE(host().document().undoLastStep());
  EXPECT_NE(host().document().find(handle), nullptr) << "the gesture's undo brings it back";
}

// The 150 % minimum wins over the 100 % maximum, so every 10-unit member becomes 10 × 1.5 = 15 on
// each side.
TEST_F(BackgroundToolTest, MinimumAboveMaximumGivesTheMinimum) {
  change("Rotation [R]", false);
  change("Scale (%Min)", 150.0);
  change("Scale (%Max)", 100.0);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {200, 200}), kNoErr);
  for (const host::Art* path : paths()) {
    EXPECT_NEAR(widthOf(*path), 15, 1e-4);
    EXPECT_NEAR(heightOf(*path), 15, 1e-4);
  }
}

// The two squares sit 1000 apart, and centres are split at h = 500; shared mode must give the
// second object's members exactly the first's shifted by 1000.
TEST_F(BackgroundToolTest, SharedModeMovesObjectsTogetherPerObjectModeScattersEach) {
  plainScatter();
  change("Copies", 10.0);
  for (const bool shared : {true, false}) {
    newDocument();
    change("Selected", shared);
    selectedSquare(0, 0, 10);
    selectedSquare(1000, 0, 10);
    EXPECT_EQ(drag({100, 100}, {200, 200}), kNoErr);
    std::vector<AIRealPoint> first, second;
    for (const AIRealPoint c : centres()) {
      (c.h < 500 ? first : second).push_back(c);
    }
    ASSERT_EQ(first.size(), 10u) << "shared " << shared;
    ASSERT_EQ(second.size(), 10u) << "shared " << shared;
    bool alike = true;
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_TRUE(within(first[i].h, 5, 105) && within(first[i].v, 5, 105));
      EXPECT_TRUE(within(second[i].h, 1005, 1105) && within(second[i].v, 5, 105));
      alike = alike && host::near(second[i], {first[i].h + 1000, first[i].v}, 1e-3);
    }
    EXPECT_EQ(alike, shared) << "the shared mode keeps the arrangement, the other does not";
  }
}

// Two copies over a stroke of two drags: the step key leaves 4 paths, while pause and move with
// Trail leave only the object.
TEST_F(BackgroundToolTest, KeysStepCopiesPauseOrMoveATrail) {
  struct Case {
    int32_t keys;
    bool trail;
    std::size_t paths;
    AIRealPoint object;  // lower-left corner of the object, when it stays alone
  };
  const Case cases[] = {
      {kStepKey, false, 4, {}}, {kPauseKey, true, 1, {0, 0}}, {kMoveKey, true, 1, {30, 20}}};
  for (const Case& c : cases) {
    newDocument();
    change("Copies", 2.0);
    change("Trail", c.trail);
    host::Art& square = selectedSquare(0, 0, 10);
    stroke({100, 100}, {{110, 110}, {130, 120}}, c.keys);
    EXPECT_EQ(paths().size(), c.paths) << "keys " << c.keys;
    if (c.paths == 1) {
      EXPECT_POINT_NEAR(corner(square), c.object, 1e-4) << "keys " << c.keys;
    }
  }
}

// Each run restarts the host with the given seed, so equal seeds must give identical contents and
// a different seed must not; warp and blend are on so more draws take part.
TEST_F(BackgroundToolTest, TheSameSeedGivesTheSameBackground) {
  auto scatter = [this](uint32_t seed) {
    restartWithTool({.seed = seed});
    pickTool(kBackgroundTool);
    change("Warp [R]", true);
    change("Blend [R]", true);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {200, 160}), kNoErr);
    expectFinite("seed " + std::to_string(seed));
    return contents();
  };
  const std::string first = scatter(5);
  EXPECT_EQ(scatter(5), first);
  EXPECT_NE(scatter(6), first);
}

}  // namespace
}  // namespace qv::test
