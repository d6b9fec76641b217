// The Rim random tool through the host: no drag, exact places and scales for scripted draws,
// what holds whatever the draws (offsets within half the drag, scales within their bounds), a
// minimum above the maximum, the lock, the group mode keeping the objects' arrangement, the
// keys, and the same seed giving the same scatter.
#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class RimRandomToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kRimRandomTool);
  }
  // Per object, no turn: offsets and scales are then easy to read off the document.
  void plainScatter() {
    change("Selected", false);
    change("Rotation [R]", false);
  }
};

TEST_F(RimRandomToolTest, NoDragMakesNothingAndLeavesTheObject) {
  selectedSquare(0, 0, 10);
  const std::string before = dump();
  EXPECT_EQ(drag({100, 100}, {100, 100}), kNoErr);
  EXPECT_EQ(dump(), before);
}

TEST_F(RimRandomToolTest, ScriptedDrawsGiveExactPlacesAndScales) {
  plainScatter();
  change("Copies", 2.0);
  change("Scale (% Min)", 50.0);
  change("Scale (% Max)", 200.0);
  host::Art& square = selectedSquare(0, 0, 10);
  // Member 0: scales 0.25 * 200 = 50 % and 0.75 * 200 = 150 %, offset (0.5 * 50, 0.2 * 30).
  // Member 1 copies the scaled object and scales it again about the object's first centre.
  host().scriptRandom({0.25f, 0.75f, 0.2f, 0.5f, 0.1f, 0.5f, 0.6f, 0.4f});
  EXPECT_EQ(drag({100, 100}, {200, 160}), kNoErr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &square);
  EXPECT_POINT_NEAR(centre(square), (AIRealPoint{30, 11}), 1e-4);
  EXPECT_NEAR(widthOf(square), 5, 1e-4);
  EXPECT_NEAR(heightOf(square), 15, 1e-4);
  // Member 1: scales max(0.1 * 200, 50) = 50 % and 100 %; (30, 11) goes to (17.5, 11), then the
  // offset (0.4 * 50, 0.6 * 30).
  EXPECT_POINT_NEAR(centre(*all[1]), (AIRealPoint{37.5f, 29}), 1e-3);
  EXPECT_NEAR(widthOf(*all[1]), 2.5f, 1e-4);
  EXPECT_NEAR(heightOf(*all[1]), 15, 1e-4);
  EXPECT_TRUE(all[1]->tags.empty());
}

TEST_F(RimRandomToolTest, OffsetsAndScalesStayInTheirBoundsWhateverTheDraws) {
  plainScatter();
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {200, 100}), kNoErr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 10u);
  // The object moves by at most half the drag; each copy adds at most as much again to its
  // (scaled) place.
  const AIRealPoint first = centre(*all[0]);
  EXPECT_GE(first.h, 5);
  EXPECT_LE(first.h, 55);
  EXPECT_NEAR(widthOf(*all[0]), 10, 0.3 + 1e-4);
  for (std::size_t i = 1; i < all.size(); ++i) {
    const AIRealPoint c = centre(*all[i]);
    EXPECT_GE(c.h, 5 - 1e-3) << i;
    EXPECT_LE(c.h, 5 + 1.03f * 50 + 50 + 1e-3) << i;
    EXPECT_NEAR(c.v, 5, 1e-3) << i << ": a horizontal drag moves nothing vertically";
    EXPECT_GE(widthOf(*all[i]), 10 * 0.97f * 0.97f - 1e-3) << i;
    EXPECT_LE(widthOf(*all[i]), 10 * 1.03f * 1.03f + 1e-3) << i;
  }
}

TEST_F(RimRandomToolTest, MinimumAboveMaximumAndTheLock) {
  struct Case {
    const char* what;
    double minimum, maximum;
    bool locked;
    AIReal width, height;  // of the object after member 0
  };
  // Draws 0.9 and 0.5: scales 180 % and 100 % of a maximum of 200.
  const Case cases[] = {{"minimum above maximum", 150, 100, false, 15, 15},
                        {"free", 3, 200, false, 18, 10},
                        {"locked: both axes take the vertical draw", 3, 200, true, 10, 10}};
  for (const Case& c : cases) {
    newDocument();
    plainScatter();
    change("Copies", 2.0);
    change("Scale (% Min)", c.minimum);
    change("Scale (% Max)", c.maximum);
    change("Locked", c.locked);
    host::Art& square = selectedSquare(0, 0, 10);
    host().scriptRandom({0.9f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(drag({100, 100}, {120, 120}), kNoErr);
    EXPECT_NEAR(widthOf(square), c.width, 1e-4) << c.what;
    EXPECT_NEAR(heightOf(square), c.height, 1e-4) << c.what;
  }
}

TEST_F(RimRandomToolTest, SelectedMovesTheIthCopiesOfAllObjectsTogether) {
  change("Rotation [R]", false);
  change("Copies", 5.0);
  selectedSquare(0, 0, 10);
  selectedSquare(30, 0, 10);
  EXPECT_EQ(drag({100, 100}, {200, 160}), kNoErr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 10u);
  // Per copy index both objects' members: the same size, and as far apart as the objects were
  // times that index's scale.
  for (std::size_t i = 0; i < all.size(); i += 2) {
    const host::Art& a = *all[i];
    const host::Art& b = *all[i + 1];
    EXPECT_NEAR(widthOf(a), widthOf(b), 1e-4) << "pair " << i / 2;
    EXPECT_NEAR(heightOf(a), heightOf(b), 1e-4) << "pair " << i / 2;
    EXPECT_NEAR(std::fabs(centre(a).h - centre(b).h), 3 * widthOf(a), 1e-3) << "pair " << i / 2;
    EXPECT_NEAR(centre(a).v, centre(b).v, 1e-3) << "pair " << i / 2;
  }
}

TEST_F(RimRandomToolTest, KeysStepCopiesPauseOrMoveATrail) {
  struct Case {
    int32_t keys;
    bool trail;
    std::size_t paths;
    AIRealPoint object;  // lower-left corner of the object afterwards, when no copies
  };
  const Case cases[] = {{kStepKey, false, 4, {}},
                        {kPauseKey, true, 1, {0, 0}},
                        {kMoveKey, true, 1, {30, 20}},
                        {kMoveKey, false, 2, {}}};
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

TEST_F(RimRandomToolTest, TheSameSeedGivesTheSameScatter) {
  auto scatter = [this](uint32_t seed) {
    restartWithTool({.seed = seed});
    pickTool(kRimRandomTool);
    change("Warp [R]", true);
    selectedSquare(0, 0, 10);
    selectedSquare(30, 0, 10);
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
