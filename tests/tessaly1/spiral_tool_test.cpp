// The Spiral tool through the host: no drag, the default spiral winding clockwise and the
// deleted object, Reverse and Match, Align, gaps left by Create [R], two objects, the keys and
// a trail.
#include <cmath>

#include "geometry_assertions.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

// Each test starts with the tool selected and the Spiral tool picked in the palette's tool popup.
class SpiralToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kSpiralTool);
  }
};

TEST_F(SpiralToolTest, NoDragMakesNothingAndDeletesNothing) {
  selectedSquare(0, 0, 10);
  const std::string before = dump();
  EXPECT_EQ(drag({100, 100}, {100, 100}), kNoErr);
  // Comparing the whole dump shows that a zero-length drag neither adds members nor deletes the
  // selected object.
  EXPECT_EQ(dump(), before);
}

TEST_F(SpiralToolTest, DefaultsWindThreeTurnsClockwiseInwardsAndDeleteTheObject) {
  host::Art& square = selectedSquare(0, 0, 10);
  const AIArtHandle handle = square.handle;
  EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
  // The object's handle no longer resolves: by default the spiral replaces the object.
  EXPECT_EQ(host().document().find(handle), nullptr);
  const std::vector<const host::Art*> all = paths();
  ASSERT_EQ(all.size(), 30u);
  for (const int i : {0, 1, 2, 29}) {
    // The drag (60, 80) is 100 long, so member 0 is centred 100 to the right of the square's
    // centre (5, 5), and each further member is 36 degrees further clockwise at nine tenths of the
    // radius; thirty members make three turns.
    const double radius = 100 * std::pow(0.9, i);
    EXPECT_POINT_NEAR(centre(*all[i]), onCircle({5, 5}, -36.0 * i, radius), 1e-3) << i;
  }
  EXPECT_TRUE(all[0]->tags.empty());
}

TEST_F(SpiralToolTest, ReverseMatchAndAlign) {
  // The drag (60, 80) points about 53.13 degrees above the horizontal; Match starts the spiral in
  // that direction.
  const double dragAngle = std::atan2(80.0, 60.0) * 180 / 3.14159265358979;
  struct Case {
    const char* control;
    bool value;
    double firstAngle;  // degrees of members 0 and 1
    double secondAngle;
    Turn turn1;  // member 1's turn
  };
  const Case cases[] = {{"Reverse", true, 0, 90, kAnticlockwise},
                        {"Reverse", false, 0, -90, kAnticlockwise},
                        {"Match", true, dragAngle, dragAngle - 90, kAnticlockwise},
                        {"Align", false, 0, -90, kNone}};
  for (const Case& c : cases) {
    // Restarting puts every option back at its default, so the control changed in the previous
    // case does not carry over as it would with newDocument().
    restartWithTool();
    pickTool(kSpiralTool);
    change("Copies", 4.0);
    change("Arms", 1.0);
    // Scale and decay at 100 % keep every member 10 wide and on the radius 100 circle, so only the
    // angles change.
    change("Scale (%)", 100.0);
    change("Decay (%)", 100.0);
    change(c.control, c.value);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
    const std::vector<const host::Art*> all = paths();
    ASSERT_EQ(all.size(), 4u);
    expectPoints({centre(*all[0]), centre(*all[1])},
                 {onCircle({5, 5}, c.firstAngle, 100), onCircle({5, 5}, c.secondAngle, 100)},
                 c.control);
    EXPECT_EQ(turnOf(*all[1]), c.turn1) << c.control << " " << c.value;
  }
}

TEST_F(SpiralToolTest, OmittedMembersLeaveGapsAndSkipTheDecay) {
  change("Copies", 4.0);
  change("Arms", 1.0);
  change("Create [R]", true);
  selectedSquare(0, 0, 10);
  host().scriptRandom({0.1f, 0.9f, 0.1f, 0.1f});
  EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
  // The left-out member keeps its angle slot (-90), and member 2 is at 90 rather than 81 because
  // the decay is applied only per member made.
  expectPoints(centres(),
               {onCircle({5, 5}, 0, 100), onCircle({5, 5}, -180, 90), onCircle({5, 5}, -270, 81)},
               "member 1 left out");
  // Quarter turns keep the squares upright: their widths show the scale, skipping member 1.
  const std::vector<const host::Art*> all = paths();
  EXPECT_NEAR(widthOf(*all[0]), 10, 1e-4);
  // Each member made is 0.99 times the previous width: 10, 9.9, then 9.801 with the left-out
  // member skipped.
  EXPECT_NEAR(widthOf(*all[1]), 9.9f, 1e-4);
  EXPECT_NEAR(widthOf(*all[2]), 9.801f, 1e-4);
}

TEST_F(SpiralToolTest, TwoObjectsEachGetTheirSpiral) {
  change("Copies", 4.0);
  change("Arms", 1.0);
  change("Align", false);
  change("Scale (%)", 100.0);
  change("Decay (%)", 100.0);
  selectedSquare(0, 0, 10);
  selectedSquare(300, 0, 10);
  EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
  std::vector<AIRealPoint> want;
  // Each square spirals about its own centre, with four members 90 degrees apart clockwise at
  // radius 100.
  for (const AIRealPoint c : {AIRealPoint{5, 5}, AIRealPoint{305, 5}}) {
    for (int i = 0; i < 4; ++i) want.push_back(onCircle(c, -90.0 * i, 100));
  }
  // Sorting lets the two spirals be matched whatever order their members are painted in.
  expectPoints(sorted(centres()), sorted(want), "two spirals");
}

TEST_F(SpiralToolTest, KeysStepArmsAndCopiesOrPauseATrail) {
  struct Case {
    int32_t keys;
    bool trail;
    std::size_t paths;
  };
  const Case cases[] = {{kMoveKey, false, 8},  // arms 1 -> 2
                        {kStepKey, false, 5},  // copies 4 -> 5
                        {kPauseKey, true, 1},
                        {kPauseKey, false, 4}};
  for (const Case& c : cases) {
    newDocument();
    change("Copies", 4.0);
    change("Arms", 1.0);
    change("Trail", c.trail);
    selectedSquare(0, 0, 10);
    // The one drag event is made with the keys held; paths() counts every member left, and the
    // object when it is kept.
    EXPECT_EQ(drag({100, 100}, {160, 180}, c.keys), kNoErr);
    EXPECT_EQ(paths().size(), c.paths) << "keys " << c.keys;
  }
}

TEST_F(SpiralToolTest, ATrailKeepsTheObjectAndEverySpiral) {
  change("Copies", 4.0);
  change("Arms", 1.0);
  change("Trail", true);
  selectedSquare(0, 0, 10);
  stroke({100, 100}, {{160, 180}, {130, 140}});
  // With a trail the object stays, and each of the two events keeps its own four-member spiral.
  EXPECT_EQ(paths().size(), 1u + 4 + 4);
}

}  // namespace
}  // namespace qv::test
