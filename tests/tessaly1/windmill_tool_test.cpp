// The Windmill tool through the host: the ring around the object and its deletion, the turn
// of each copy, the ring's radius under Initial, units, share of the turn, Alt, Match and the
// distortions, rings that shrink from ring to ring and event to event, the mirror patterns of
// two objects, the keys and a trail.
#include <cmath>

#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

// Radians in one degree; the tests divide atan2 results by it to get degrees, and scale degree
// counts by it before taking a sine or cosine.
constexpr double kDegree = 3.14159265358979 / 180;

class WindmillToolTest : public Tessaly1Test {
 protected:
  // Every test starts with the Windmill tool chosen; a failing selectTool stops the test here,
  // since gtest skips the test body after a fatal failure in SetUp.
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kWindmillTool);
  }
  // The centre of a copy at `degrees` on a ring of `radius` around (5, 5).
  static AIRealPoint onRing(double degrees, double radius) {
    // The tests that use it select the square at (0, 0) of side 10, whose centre is (5, 5), so
    // each expectation is an offset from the object.
    return onCircle({5, 5}, degrees, radius);
  }
};

TEST_F(WindmillToolTest, DefaultsRingTheObjectAtTheDragDistanceAndDeleteIt) {
  host::Art& square = selectedSquare(0, 0, 10);
  const AIArtHandle handle = square.handle;
  // The drag from (100, 100) to (160, 180) is 60 across and 80 down, 100 long, so the ring radius
  // is 100; the default ten copies start at 0 degrees and step by 36.
  EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
  // A null find means the original object was deleted once the copies were made.
  EXPECT_EQ(host().document().find(handle), nullptr);
  std::vector<AIRealPoint> want;
  for (int i = 0; i < 10; ++i) want.push_back(onRing(36 * i, 100));
  expectPoints(centres(), want, "ten copies every 36 degrees");
  for (const host::Art* path : paths()) EXPECT_TRUE(path->tags.empty());
}

TEST_F(WindmillToolTest, AlignTurnsEachCopyAnticlockwiseByItsAngle) {
  struct Case {
    bool align;
    std::vector<Turn> turns;
  };
  // With four copies at 0, 90, 180 and 270 degrees, Align turns each copy by its own angle;
  // without it no copy is turned.
  const Case cases[] = {{true, {kNone, kAnticlockwise, kHalf, kClockwise}},
                        {false, {kNone, kNone, kNone, kNone}}};
  // Set once: palette values carry over from one document to the next, so only Align has to change
  // per case.
  change(kRingCopies, 4.0);
  for (const Case& c : cases) {
    // A fresh document each case, so the copies of the earlier case are not counted.
    newDocument();
    change("Align", c.align);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
    std::vector<Turn> turns;
    for (const host::Art* path : paths()) turns.push_back(turnOf(*path));
    EXPECT_EQ(turns, c.turns) << "align " << c.align;
  }
}

TEST_F(WindmillToolTest, RadiusShareAltMatchAndDistortions) {
  const double cm = 28.347;
  // The drag vector (60, 80) lies atan2(80, 60), about 53.13 degrees, from the horizontal; under
  // Match the first copy sits at that angle instead of at 0.
  const double match = std::atan2(80.0, 60.0) / kDegree;
  struct Case {
    const char* what;
    int32_t control;  // one option changed from the defaults
    double value;
    AIRealPoint drag;
    std::vector<AIRealPoint> centres;
  };
  // Each case changes one option after four copies are set, and its drag is relative to (100,
  // 100). (24, 32) is 40 long, short of an Initial of 50, so no copy is made; (36, 48) is 60 long
  // and the radius is the full 60, not 60 minus 50; (6, 8) is 10 long and read as 10 centimetres.
  // Alt 10 puts every other copy 10 further out, and vertical 20 puts the copies at 90 and 270
  // degrees 120 from the centre instead of 100.
  const Case cases[] = {
      {"plain",
       kRingCopies,
       4,
       {60, 80},
       {onRing(0, 100), onRing(90, 100), onRing(180, 100), onRing(270, 100)}},
      {"drag short of Initial", kRingInitial, 50, {24, 32}, {}},
      {"drag past Initial",
       kRingInitial,
       50,
       {36, 48},
       {onRing(0, 60), onRing(90, 60), onRing(180, 60), onRing(270, 60)}},
      {"centimetres",
       kRingUnit,
       1,
       {6, 8},
       {onRing(0, 10 * cm), onRing(90, 10 * cm), onRing(180, 10 * cm), onRing(270, 10 * cm)}},
      {"half the turn",
       kRingShare,
       50,
       {60, 80},
       {onRing(0, 100), onRing(45, 100), onRing(90, 100), onRing(135, 100)}},
      {"the other way",
       kRingShare,
       -100,
       {60, 80},
       {onRing(0, 100), onRing(-90, 100), onRing(-180, 100), onRing(-270, 100)}},
      {"Alt 10",
       kRingAlt,
       10,
       {60, 80},
       {onRing(0, 110), onRing(90, 100), onRing(180, 110), onRing(270, 100)}},
      {"Match", kRingCopies, 4, {60, 80}, {}},
      {"vertical 20", kRingTurn, 20, {60, 80}, {{105, 5}, {5, 125}, {-95, 5}, {5, -115}}},
  };
  for (const Case& c : cases) {
    // The tool is restarted and picked again so no option from the previous case lingers; four
    // copies are then set before the case's own change, which for plain and Match repeats that
    // setting.
    restartWithTool();
    pickTool(kWindmillTool);
    change(kRingCopies, 4.0);
    change(c.control, c.value);
    std::vector<AIRealPoint> want = c.centres;
    // Match's expected centres depend on the computed angle, so they are built here: about 53.13,
    // 143.13, 233.13 and 323.13 degrees.
    if (std::string(c.what) == "Match") {
      change("Match", true);
      for (int i = 0; i < 4; ++i) want.push_back(onRing(match + 90 * i, 100));
    }
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, {100 + c.drag.h, 100 + c.drag.v}), kNoErr) << c.what;
    expectPoints(centres(), want, c.what);
  }
  // The horizontal distortion widens the ring sideways only.
  restartWithTool();
  pickTool(kWindmillTool);
  change(kRingCopies, 4.0);
  change(kRingDistortion, 1.0);
  change(kRingTurn, 20.0);
  selectedSquare(0, 0, 10);
  EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
  // Distortion 1 with Turn 20 moves the copies at 0 and 180 degrees 20 further out sideways, 120
  // from the centre, and leaves the copies at 90 and 270 at 100.
  expectPoints(centres(), {{125, 5}, {5, 105}, {-115, 5}, {5, -95}}, "horizontal 20");
}

TEST_F(WindmillToolTest, TheRingSpacingIsInTheChosenUnit) {
  // Points in a centimetre, the same value as in the case table above.
  const AIReal cm = 28.347f;
  change(kRingCopies, 4.0);
  change(kRings, 2.0);
  change(kRingSpacing, 1.0);
  change(kRingUnit, 1.0);
  selectedSquare(0, 0, 10);
  // A drag of 10 and one more centimetre for the second ring.
  EXPECT_EQ(drag({100, 100}, {106, 108}), kNoErr);
  const std::vector<AIRealPoint> got = centres();
  // Two rings of four copies; centres() lists the first ring before the second, so got[4] is copy
  // 0 of ring two.
  ASSERT_EQ(got.size(), 8u);
  // Ring two lies one Spacing unit, here 1 cm, beyond ring one: 10 cm, then 11 cm.
  expectPoints({got[0], got[4]}, {onRing(0, 10 * cm), onRing(0, 11 * cm)}, "two rings in cm");
}

TEST_F(WindmillToolTest, RingsShrinkFromRingToRingAndFromEventToEvent) {
  change(kRingCopies, 4.0);
  change(kRings, 2.0);
  change(kRingSpacing, 100.0);
  change(kRingRescale, 50.0);
  change("Align", false);
  selectedSquare(0, 0, 10);
  // One mouse down, two drag events to the same point, then one mouse up; after each drag event
  // exactly the eight current copies are present.
  EXPECT_EQ(host().mouseDown(tessaly1(), at(100, 100)), kNoErr);
  // Rescale 50 halves the width from ring one to ring two, 10 to 5; on the second drag event the
  // first ring is down to 2.5 and the second to 1.25, while the radii stay 100 and 200 from
  // Spacing 100.
  for (const AIReal first : {10.0f, 2.5f}) {
    EXPECT_EQ(host().mouseDrag(tessaly1(), at(160, 180)), kNoErr);
    const std::vector<const host::Art*> all = paths();
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(widthOf(*all[i]), first, 1e-4) << "first ring";
      EXPECT_NEAR(widthOf(*all[4 + i]), first / 2, 1e-4) << "second ring";
    }
    expectPoints({centre(*all[0]), centre(*all[4])}, {{105, 5}, {205, 5}}, "ring radii");
  }
  EXPECT_EQ(host().mouseUp(tessaly1(), at(160, 180)), kNoErr);
}

TEST_F(WindmillToolTest, ResizeFiftyMirrorsTwoObjectsOutOfStep) {
  change(kRingCopies, 4.0);
  change(kRingResize, 50.0);
  change("Align", false);
  change("Selected", false);
  selectedSquare(0, 0, 10);
  selectedSquare(300, 0, 10);
  EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
  // Which of each object's four copies (by angle) are turned upside down.
  std::vector<bool> mirrored[2] = {std::vector<bool>(4), std::vector<bool>(4)};
  for (const host::Art* path : paths()) {
    const AIRealPoint c = centre(*path);
    // The squares' centres are (5, 5) and (305, 5) and the ring radius is 100, so every copy of
    // the first object lies left of 150 and every copy of the second lies right of it.
    const int object = c.h > 150 ? 1 : 0;
    const double angle = std::atan2(c.v - 5, c.h - (object == 0 ? 5 : 305)) / kDegree;
    // Rounding the angle to quarter turns gives -2 to 2; adding 4 and taking the remainder maps
    // -90 to slot 3, and both 180 and -180 to slot 2.
    const int i = (static_cast<int>(std::lround(angle / 90)) + 4) % 4;
    mirrored[object][i] = turnOf(*path) == kHalf;
  }
  // Opposite copies match and neighbours differ, and the second object's pattern is the first's
  // inverted at every slot.
  EXPECT_EQ(mirrored[0][0], mirrored[0][2]);
  EXPECT_NE(mirrored[0][0], mirrored[0][1]);
  EXPECT_EQ(mirrored[0][1], mirrored[0][3]);
  for (int i = 0; i < 4; ++i) EXPECT_NE(mirrored[0][i], mirrored[1][i]) << "copy " << i;
}

TEST_F(WindmillToolTest, KeysStepCopiesRotationShareAndAlt) {
  struct Case {
    int32_t keys;
    std::size_t copies;
    AIReal firstWidth;         // copy 0's bounds width
    AIRealPoint secondCentre;  // copy 1's centre
    AIRealPoint firstCentre;   // copy 0's centre
  };
  // The bounds width of a side-10 square turned by 5 degrees: 10 times (cos 5 + sin 5), about
  // 10.83.
  const AIReal turned = 10 * (std::cos(5 * static_cast<AIReal>(kDegree)) +
                              std::sin(5 * static_cast<AIReal>(kDegree)));
  // kStepKey adds a copy, five at 72-degree steps; with kPauseKey it instead turns copy 0 by 5
  // degrees; kMoveKey moves copy 1 from 90 to 90.9 degrees; with kPauseKey it pushes copy 0 out to
  // radius 101.
  const Case cases[] = {
      {kStepKey, 5, 10, onRing(72, 100), {105, 5}},
      {kStepKey | kPauseKey, 4, turned, onRing(90, 100), {105, 5}},
      {kMoveKey, 4, 10, onRing(90.9, 100), {105, 5}},
      {kMoveKey | kPauseKey, 4, 10, onRing(90, 100), {106, 5}},
  };
  for (const Case& c : cases) {
    // From the defaults each time: the keys' values stay in the palette from one drag to the
    // next.
    change(kResetButton, std::monostate{});
    change("Align", false);
    newDocument();
    change(kRingCopies, 4.0);
    selectedSquare(0, 0, 10);
    // The key bits are held through the whole drag.
    EXPECT_EQ(drag({100, 100}, {160, 180}, c.keys), kNoErr);
    const std::vector<const host::Art*> all = paths();
    // Stops the case before all[1] is read when the count is wrong.
    ASSERT_EQ(all.size(), c.copies) << "keys " << c.keys;
    EXPECT_NEAR(widthOf(*all[0]), c.firstWidth, 1e-3) << "keys " << c.keys;
    expectPoints({centre(*all[0]), centre(*all[1])}, {c.firstCentre, c.secondCentre},
                 "keys " + std::to_string(c.keys));
  }
}

TEST_F(WindmillToolTest, ATrailKeepsTheObjectAndEveryRingAndAltPausesIt) {
  struct Case {
    int32_t keys;
    std::size_t paths;
  };
  // Without keys the trail keeps the original and a ring of four from each of the two drag points,
  // nine paths; with kPauseKey only the original remains.
  const Case cases[] = {{0, 1 + 4 + 4}, {kPauseKey, 1}};
  for (const Case& c : cases) {
    newDocument();
    change(kRingCopies, 4.0);
    change("Trail", true);
    selectedSquare(0, 0, 10);
    stroke({100, 100}, {{160, 180}, {130, 140}}, c.keys);
    EXPECT_EQ(paths().size(), c.paths) << "keys " << c.keys;
  }
}

TEST_F(WindmillToolTest, ObjectCopiesOrderStacksCopyByCopy) {
  struct Case {
    bool copiesFirst;
    std::vector<bool> firstObject;  // whether each copy in paint order is the first object's
  };
  // Each square gets two copies; with Object/copies off, the second square's two copies come first
  // in paint order, and with it on, the two objects alternate copy by copy.
  const Case cases[] = {{false, {false, false, true, true}}, {true, {false, true, false, true}}};
  change(kRingCopies, 2.0);
  change("Selected", false);
  for (const Case& c : cases) {
    newDocument();
    change("Object/copies", c.copiesFirst);
    selectedSquare(0, 0, 10);
    selectedSquare(300, 0, 10);
    EXPECT_EQ(drag({100, 100}, {160, 180}), kNoErr);
    std::vector<bool> firstObject;
    // First-object copies lie within 100 of h = 5 and second-object copies within 100 of h = 305,
    // so 150 splits them.
    for (const AIRealPoint point : centres()) firstObject.push_back(point.h < 150);
    EXPECT_EQ(firstObject, c.firstObject) << "copies first " << c.copiesFirst;
  }
}

}  // namespace
}  // namespace qv::test
