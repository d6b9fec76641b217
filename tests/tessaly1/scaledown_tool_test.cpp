// The Scaledown tool through the host: the shrinking row with the object brought to the top,
// the opacity fade, the copies-first order with two objects (also when Create [R] leaves out
// the first object's member), the swap and mirror Apply modes, twists, the lock, the keys and a
// trail.
#include <cmath>

#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

// Each test starts with the tool selected and the Scaledown tool picked in the palette's tool
// popup, so the options it changes are the Scaledown tool's own.
class ScaledownToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kScaledownTool);
  }
};

TEST_F(ScaledownToolTest, DefaultsShrinkEveryMemberAndBringTheObjectToTheTop) {
  host::Art& square = selectedSquare(0, 0, 10);
  // This one-point path is made after the square and so starts above it; finding it first in paint
  // order after the drag shows the square was moved above it.
  host::Art& other = host().document().create(kPathArt);
  other.segments.push_back({{200, 200}, {200, 200}, {200, 200}, true});
  // With the default ten members a drag of 90 puts a step of 10 between members: member i is
  // centred at (5 + 10 * i, 5) and is 10 * 0.9^i wide.
  EXPECT_EQ(drag({100, 100}, {190, 100}), kNoErr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all[0], &other) << "the object and its members are above the other art";
  EXPECT_EQ(all[1], &square);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(widthOf(*all[1 + i]), 10 * std::pow(0.9f, static_cast<AIReal>(i)), 1e-4) << i;
    EXPECT_POINT_NEAR(centre(*all[1 + i]), (AIRealPoint{5 + 10.0f * static_cast<AIReal>(i), 5}),
                      1e-3)
        << i;
    // The object itself (all[1]) carries the tag too, not only the copies made from it.
    EXPECT_EQ(all[1 + i]->tags.count("tessaly"), 1u);
  }
}

TEST_F(ScaledownToolTest, OpacityFadesOnceMorePerMember) {
  change("Copies", 4.0);
  change("Opacity fade (%)", 50.0);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {130, 100}), kNoErr);
  std::vector<AIReal> opacities;
  for (const host::Art* path : paths()) opacities.push_back(path->opacity);
  // Each member multiplies the previous opacity by the fade: 1, then 1 * 0.5, then 0.5 * 0.5, and
  // so on; the object keeps its full opacity.
  EXPECT_EQ(opacities, (std::vector<AIReal>{1, 0.5f, 0.25f, 0.125f}));
}

TEST_F(ScaledownToolTest, CopiesFirstSharesTheFactorsOfTheFirstObjectHandled) {
  struct Case {
    const char* what;
    bool copiesFirst;
    bool create;
    std::vector<AIReal> draws;
    std::vector<AIReal> widths;  // sorted
  };
  // Both squares are 10 wide, and three copies at the default scale give each of them widths 10, 9
  // and 8.1, whichever order the objects and copies are handled in.
  const Case cases[] = {
      {"objects first", false, false, {}, {8.1f, 8.1f, 9, 9, 10, 10}},
      {"copies first", true, false, {}, {8.1f, 8.1f, 9, 9, 10, 10}},
      // Copy index 1 of the first object handled is left out: the other object's member 1 keeps
      // the factor 1, and index 2 advances only once.
      {"copies first, first member 1 left out",
       true,
       true,
       {0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f},
       {9, 9, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    newDocument();
    change("Copies", 3.0);
    change("Object/copies", c.copiesFirst);
    change("Create [R]", c.create);
    selectedSquare(0, 0, 10);
    selectedSquare(0, 50, 10);
    host().scriptRandom(c.draws);
    // The two squares are stacked 50 apart vertically, so a horizontal drag gives two rows that do
    // not overlap.
    EXPECT_EQ(drag({100, 100}, {140, 100}), kNoErr) << c.what;
    std::vector<AIReal> got = widths();
    // Sorting compares only the set of widths, not which object's row each member sits in.
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), c.widths.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.widths[i], 1e-4) << c.what;
  }
}

TEST_F(ScaledownToolTest, CopiesFirstAdvancesWhenTheLastEntryIsACompoundPathsChild) {
  change("Copies", 3.0);
  change("Object/copies", true);
  // The plain square comes first in the selection, so the compound path's children are the last
  // entries.
  selectedSquare(0, 0, 10);
  // The compound path's two squares are entries of the selection too, left empty.
  selectedCompound(0, 50, 10, 5);
  EXPECT_EQ(drag({100, 100}, {140, 100}), kNoErr);
  std::vector<AIReal> squares;
  for (const host::Art* path : paths()) {
    // Paths inside the compound have it as their container; only the plain square's members are
    // top-level.
    if (path->container.art == nullptr) squares.push_back(widthOf(*path));
  }
  EXPECT_EQ(squares.size(), 3u);
  std::sort(squares.begin(), squares.end());
  EXPECT_NEAR(squares[0], 8.1f, 1e-4);
  // The 8.1 and 9 widths show the factors still advanced for the plain square although the handled
  // entries ended on the compound's children.
  EXPECT_NEAR(squares[1], 9, 1e-4);
}

TEST_F(ScaledownToolTest, ApplyModesSwapAndMirrorOddMembers) {
  struct Case {
    int32_t mode;
    AIReal width1, height1;  // member 1's bounds
    Turn turn1;
  };
  // With 50 % across and 100 % up, the plain member 1 of a 10 square is 5 wide and 10 tall; the
  // first case's 10 by 5 has the scales swapped, and the other two keep the size and differ only
  // in the turn.
  const Case cases[] = {{17, 10, 5, kNone}, {21, 5, 10, kHalf}, {19, 5, 10, kAnticlockwise}};
  // These options are set once for all cases: newDocument() replaces only the document, and the
  // palette keeps its values.
  change("Copies", 3.0);
  change(kScaleH, 50.0);
  change(kScaleV, 100.0);
  for (const Case& c : cases) {
    newDocument();
    change(kScaledownApply, static_cast<double>(c.mode));
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {140, 100}), kNoErr);
    const std::vector<const host::Art*> all = paths();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(widthOf(*all[1]), c.width1, 1e-4) << "mode " << c.mode;
    EXPECT_NEAR(heightOf(*all[1]), c.height1, 1e-4) << "mode " << c.mode;
    // A horizontal mirror takes the lower-left anchor to the lower right.
    EXPECT_EQ(turnOf(*all[1]), c.turn1) << "mode " << c.mode;
  }
}

TEST_F(ScaledownToolTest, OneTwistTurnsTheLastMemberByAFullTurn) {
  change("Copies", 5.0);
  change("Twists", 1.0);
  change(kScaleH, 100.0);
  change(kScaleV, 100.0);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {140, 100}), kNoErr);
  std::vector<Turn> turns;
  for (const host::Art* path : paths()) turns.push_back(turnOf(*path));
  // One twist spread over five members turns each by a quarter more than the one before, so the
  // fifth is a full turn round and its first anchor is back at the lower left.
  EXPECT_EQ(turns, (std::vector<Turn>{kNone, kAnticlockwise, kHalf, kClockwise, kNone}));
}

TEST_F(ScaledownToolTest, LockedKeepsOnlyTheMainAxisOfTheDrag) {
  change("Copies", 2.0);
  change("Locked", true);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {110, 160}), kNoErr);
  // The drag (10, 60) is mostly vertical, so the lock drops the 10 across and member 1 sits 60
  // above the object's centre (5, 5).
  EXPECT_POINT_NEAR(centre(*paths()[1]), (AIRealPoint{5, 65}), 1e-4);
}

TEST_F(ScaledownToolTest, KeysLowerTheScalesStepCopiesAndTwistsOrPause) {
  struct Case {
    int32_t keys;
    bool trail;
    std::size_t paths;
    AIReal width1;  // member 1's width
  };
  // From a scale of 30 %, 0x20 with 0x40 makes it 100 %, not 29 %.
  const Case cases[] = {{kStepKey | kPauseKey, false, 3, 10},
                        {kStepKey, false, 4, 3},
                        {kPauseKey, true, 1, 0},
                        {kPauseKey, false, 3, 3}};
  for (const Case& c : cases) {
    newDocument();
    change("Copies", 3.0);
    change(kScaleH, 30.0);
    change(kScaleV, 30.0);
    change("Trail", c.trail);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {140, 100}, c.keys), kNoErr);
    const std::vector<const host::Art*> all = paths();
    ASSERT_EQ(all.size(), c.paths) << "keys " << c.keys;
    // With the gesture paused only the object is left, and there is no member 1 to measure.
    if (all.size() > 1) {
      EXPECT_NEAR(widthOf(*all[1]), c.width1, 1e-4) << "keys " << c.keys;
    }
  }
}

TEST_F(ScaledownToolTest, ATrailKeepsEveryEventsRow) {
  change("Copies", 3.0);
  change("Trail", true);
  selectedSquare(0, 0, 10);
  stroke({100, 100}, {{120, 100}, {140, 100}});
  // Three copies mean the object plus two members per event; the trail keeps both events' rows
  // around the one object.
  EXPECT_EQ(paths().size(), 1u + 2 + 2);
  expectFinite("trail");
}

}  // namespace
}  // namespace qv::test
