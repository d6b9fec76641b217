// The Soft center tool through the host: rows from every object to the pointer, the initial
// gap in its three units, the pointer on the object's centre, the axis lock, the keys that step
// the gap and the copies or pause a trail, and rows that a trail keeps.
#include <cmath>

#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

class SoftCenterToolTest : public Tessaly1Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(selectTool(), kNoErr);
    pickTool(kSoftCenterTool);
  }
};

TEST_F(SoftCenterToolTest, EveryObjectSendsItsRowToThePointer) {
  change("Copies", 3.0);
  selectedSquare(0, 0, 10);
  selectedSquare(50, 20, 10);
  EXPECT_EQ(drag({100, 100}, {105, 65}), kNoErr);
  expectPoints(sorted(centres()),
               sorted({{5, 5}, {55, 35}, {105, 65}, {55, 25}, {80, 45}, {105, 65}}),
               "two rows ending at the pointer");
  for (const host::Art* path : paths()) EXPECT_EQ(path->tags.count("tessaly"), 1u);
}

TEST_F(SoftCenterToolTest, GapUnitsLockAndThePointerOnTheCentre) {
  const AIReal cm = 28.347f;
  // The gap with the lock: the lock keeps only the vertical part, the gap brings back a
  // horizontal one along the line from the pointer to the object.
  const double alpha = std::atan2(5.0 - 160, 5.0 - 110);
  const AIRealPoint lockedEnd{static_cast<AIReal>(5 + 10 * std::cos(alpha)),
                              static_cast<AIReal>(160 + 10 * std::sin(alpha))};
  struct Case {
    const char* what;
    double copies;
    double gap;
    int32_t unit;
    bool locked;
    AIRealPoint to;
    std::vector<AIRealPoint> centres;  // in paint order
  };
  const Case cases[] = {
      {"two copies, no gap", 2, 0, 0, false, {105, 5}, {{5, 5}, {105, 5}}},
      {"gap 20 stops short", 3, 20, 0, false, {105, 5}, {{5, 5}, {45, 5}, {85, 5}}},
      {"gap -20 goes beyond", 3, -20, 0, false, {105, 5}, {{5, 5}, {65, 5}, {125, 5}}},
      {"gap of 1 cm", 2, 1, 1, false, {105, 5}, {{5, 5}, {105 - cm, 5}}},
      {"gap of 1 inch", 2, 1, 2, false, {105, 5}, {{5, 5}, {105 - 71.9467f, 5}}},
      {"pointer on the centre", 3, 0, 0, false, {5, 5}, {{5, 5}}},
      {"pointer on the centre with a gap", 2, 10, 0, false, {5, 5}, {{5, 5}, {15, 5}}},
      {"locked, mostly vertical", 2, 0, 0, true, {110, 160}, {{5, 5}, {5, 160}}},
      {"locked, mostly horizontal", 2, 0, 0, true, {160, 110}, {{5, 5}, {160, 5}}},
      {"locked with a gap", 2, 10, 0, true, {110, 160}, {{5, 5}, lockedEnd}},
  };
  for (const Case& c : cases) {
    newDocument();
    change("Copies", c.copies);
    change("Initial gap (p)", c.gap);
    change(kGapUnit, static_cast<double>(c.unit));
    change("Locked", c.locked);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(drag({100, 100}, c.to), kNoErr) << c.what;
    expectPoints(centres(), c.centres, c.what);
    expectFinite(c.what);
  }
}

TEST_F(SoftCenterToolTest, TheStepKeyGrowsTheGapThenJumpsToMinusOneHundred) {
  struct Case {
    int32_t unit;
    double gap;
    AIReal pointer;
    AIReal perUnit;
    std::vector<AIReal> gaps;  // the gap of each processed event
  };
  const Case cases[] = {{0, 95, 205, 1, {100, -100}}, {1, 99, 5005, 28.347f, {100, -100}}};
  change("Copies", 2.0);
  for (const Case& c : cases) {
    newDocument();
    change(kGapUnit, static_cast<double>(c.unit));
    change("Initial gap (p)", c.gap);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{{100, 100}, kStepKey}), kNoErr);
    for (const AIReal gap : c.gaps) {
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{{c.pointer, 5}, kStepKey}), kNoErr);
      expectPoints(centres(), {{5, 5}, {c.pointer - gap * c.perUnit, 5}},
                   "gap " + std::to_string(gap));
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{{c.pointer, 5}, kStepKey}), kNoErr);
  }
}

TEST_F(SoftCenterToolTest, ShiftWithAltStepsTheCopiesAndAltPausesOnlyATrail) {
  struct Case {
    bool trail;
    int32_t keys;
    double copies;
    std::vector<std::size_t> paths;  // after each event
  };
  const Case cases[] = {{false, kStepKey | kPauseKey, 39, {40, 2, 3}},
                        {true, kPauseKey, 5, {1, 1}},
                        {false, kPauseKey, 5, {5, 5}}};
  for (const Case& c : cases) {
    newDocument();
    change("Copies", c.copies);
    change("Trail", c.trail);
    selectedSquare(0, 0, 10);
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{{100, 100}, c.keys}), kNoErr);
    std::vector<std::size_t> counts;
    for (std::size_t event = 1; event <= c.paths.size(); ++event) {
      const AIRealPoint to{100 + 10.0f * static_cast<AIReal>(event), 50};
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{to, c.keys}), kNoErr);
      counts.push_back(paths().size());
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{{100, 50}, c.keys}), kNoErr);
    EXPECT_EQ(counts, c.paths) << "trail " << c.trail << " keys " << c.keys;
  }
}

TEST_F(SoftCenterToolTest, ATrailKeepsEveryEventsRow) {
  change("Copies", 2.0);
  change("Trail", true);
  selectedSquare(0, 0, 10);
  stroke({100, 100}, {{105, 5}, {205, 5}});
  expectPoints(centres(), {{5, 5}, {105, 5}, {205, 5}}, "two events, two copies");
  // The gesture is one undo step.
  ASSERT_TRUE(host().document().undoLastStep());
  EXPECT_EQ(paths().size(), 1u);
}

}  // namespace
}  // namespace qv::test
