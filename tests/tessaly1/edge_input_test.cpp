// Every copy tool with options at the edges of their ranges and with the host out of memory:
// the document never holds a number that is not finite, the largest counts finish, and a drag
// event that fails leaves the document as it was before that event, with the error shown once.
#include <optional>

#include "fault_injection.h"
#include "tessaly1_fixture.h"

namespace qv::test {
namespace {

using namespace items;

// Option changes made in the palette, in order.
using Settings = std::vector<std::pair<host::adm::ControlRef, host::adm::ControlInput>>;

class EdgeInputTest : public Tessaly1Test {
 protected:
  // ASSERT here returns from the test if picking the tool fails, so no case runs against a host
  // without it. The lowercase setUp below is a separate helper that each table case calls itself.
  void SetUp() override { ASSERT_EQ(selectTool(), kNoErr); }
  // A new host with `tool` picked and `settings` made.
  void setUp(int32_t tool, const Settings& settings) {
    // The restart comes first so that options and art from an earlier case never reach this one.
    // The settings are then applied after the tool is picked, one pair at a time in vector order.
    restartWithTool();
    pickTool(tool);
    for (const auto& [control, input] : settings) change(control, input);
  }
  // A selected open path from (h0, v0) to (h1, v1).
  host::Art& selectedLine(AIReal h0, AIReal v0, AIReal h1, AIReal v1) {
    // Each endpoint is pushed as a segment whose three points coincide. A call with equal
    // endpoints, as in selectedLine(3, 3, 3, 3), gives a path of two segments at one spot.
    host::Art& art = host().document().create(kPathArt);
    for (const AIRealPoint p : {AIRealPoint{h0, v0}, AIRealPoint{h1, v1}}) {
      art.segments.push_back({p, p, p, true});
    }
    // Selecting the art is needed because the tools act on the selection. The returned reference
    // points into the host document's own storage.
    host().document().select(art, true);
    return art;
  }
};

TEST_F(EdgeInputTest, OptionsAtTheEdgesOfTheirRangesKeepEveryNumberFinite) {
  enum Art { Square, VerticalLine, HorizontalLine, Point };
  struct Case {
    const char* what;
    int columns;
    int rows;
    Art art;
    AIRealPoint drag;
  };
  // Touch, Box, Warp [R], a mirror tile and line scaling on every grid.
  const Case cases[] = {{"one column", 1, 5, Square, {0, 80}},
                        {"one row", 5, 1, Square, {80, 0}},
                        {"one cell", 1, 1, Square, {40, 40}},
                        {"one column, horizontal drag", 1, 5, Square, {80, 0}},
                        {"zero-width art", 3, 3, VerticalLine, {40, 40}},
                        {"zero-height art", 3, 3, HorizontalLine, {40, -40}},
                        {"a single point", 3, 3, Point, {-40, 40}},
                        {"horizontal drag, rows collapse", 3, 3, Square, {40, 0}}};
  // Each case restarts the host and sets the same options again, so only the grid size, the art
  // and the drag differ between cases.
  for (const Case& c : cases) {
    restartWithTool();
    gridSize(c.columns, c.rows);
    change(kTouch, true);
    change(kBox, true);
    change(kGridWarp, true);
    // These values sit at the top of the jitter range and at fixed values for the pattern and line
    // width. They are the same in every case of this table.
    change(kGridJitter, 1000.0);
    change(kPattern, 15.0);
    change(kLineWidth, 1.0);
    switch (c.art) {
      case Square:
        selectedSquare(0, 0, 10);
        break;
      case VerticalLine:
        selectedLine(0, 0, 0, 10);
        break;
      case HorizontalLine:
        selectedLine(0, 0, 10, 0);
        break;
      case Point:
        selectedLine(3, 3, 3, 3);
        break;
    }
    // The drag ends at (100, 100) plus the case's offset. For "one row", that is (180, 100).
    // Streaming c.what names the failing case.
    EXPECT_EQ(drag({100, 100}, {100 + c.drag.h, 100 + c.drag.v}), kNoErr) << c.what;
    expectFinite(c.what);
  }

  // The Drag tool at its extremes: 500 copies, jitter 1000, a full turn back, locked, warped.
  restartWithTool();
  pickTool(kDragTool);
  change(kCopies, 500.0);
  change(kDragRotation, -360.0);
  change(kJitterH, 1000.0);
  change(kJitterV, 1000.0);
  change(kDragLocked, true);
  change(kDragWarp, true);
  change(kPattern, 57.0);
  selectedLine(0, 0, 0, 10);
  // The drag moves only half a point across and not at all up, so 500 copies come from an almost
  // empty drag.
  EXPECT_EQ(drag({100, 100}, {100.5f, 100}), kNoErr);
  // This uses GE rather than EQ, so paths beyond the 500 copies, such as the selected line, don't
  // fail the check.
  EXPECT_GE(paths().size(), 500u);
  expectFinite("drag tool");
}

TEST_F(EdgeInputTest, TheLargestCountsFinishInOneEvent) {
  struct Case {
    const char* what;
    int32_t tool;
    int objects;
    std::size_t members;
  };
  // The expected path counts are 300 * 300 = 90000 for the grid and 500 * 300 = 150000 for the
  // drag tool.
  const Case cases[] = {{"grid 300 x 300", kGridTool, 1, 300u * 300u},
                        {"500 copies of 300 objects", kDragTool, 300, 500u * 300u}};
  for (const Case& c : cases) {
    restartWithTool();
    pickTool(c.tool);
    if (c.tool == kGridTool) {
      gridSize(300, 300);
    } else {
      change(kCopies, 500.0);
    }
    // Object i goes at h = (i % 20) * 12, so 20 columns of 10-point squares sit 2 points apart.
    // Objects i and i + 20 coincide. For example, i = 25 lands at h = 60, on top of i = 5.
    for (int i = 0; i < c.objects; ++i) selectedSquare(static_cast<AIReal>(i % 20) * 12, 0, 10);
    EXPECT_EQ(drag({100, 100}, {400, 400}), kNoErr) << c.what;
    // The document must hold exactly the case's member count after the single drag.
    EXPECT_EQ(paths().size(), c.members) << c.what;
    expectFinite(c.what);
  }
}

TEST_F(EdgeInputTest, EveryToolAtTheEdgesOfItsRanges) {
  enum Art { Square, VerticalLine, Point };
  struct Case {
    const char* what;
    int32_t tool;
    Settings settings;
    Art art;
    AIRealPoint drag;
    int events;
  };
  const Case cases[] = {
      {"soft center, 500 copies, gap -200 cm, jitter 1000",
       kSoftCenterTool,
       {{"Copies", 500.0},
        {"Initial gap (p)", -200.0},
        {kGapUnit, 1.0},
        {"Jitter (p)", 1000.0},
        {"Warp [R]", true}},
       Square,
       {40, 40},
       2},
      {"soft center, pointer on a zero-width object",
       kSoftCenterTool,
       {{"Initial gap (p)", 200.0}, {"Locked", true}},
       VerticalLine,
       {-95, -95},
       1},
      {"framed 300 x 300 at 3 %",
       kFramedTool,
       {{"Copies / width", 300.0},
        {"Copies / height", 300.0},
        {"Scale (%)", 3.0},
        {"Rotation (o)", -360.0},
        {"Jitter (p)", 1000.0},
        {kEdge, 4.0},
        {kLineWidth, 2.0}},
       Square,
       {300, -300},
       1},
      {"framed, zero-width object", kFramedTool, {{"Selected", false}}, VerticalLine, {0, 40}, 1},
      {"rim random, minimum above maximum",
       kRimRandomTool,
       {{"Copies", 300.0},
        {"Scale (% Min)", 200.0},
        {"Scale (% Max)", 3.0},
        {"Jitter (p)", 1000.0},
        {"Warp [R]", true}},
       Point,
       {40, 40},
       2},
      {"windmill, 30 rings growing every event",
       kWindmillTool,
       {{kRingCopies, 300.0},
        {kRings, 30.0},
        {kRingRescale, 110.0},
        {kRingScale, -120.0},
        {kRingDistortion, 7.0},
        {kRingTurn, 500.0},
        {kRingResize, 55.0},
        {"Trail", true}},
       Square,
       {40, 40},
       30},
      {"windmill, rings spaced below zero",
       kWindmillTool,
       {{kRings, 30.0},
        {kRingSpacing, -500.0},
        {kRingShare, 1000.0},
        {kRingUnit, 2.0},
        {kRingAlt, -500.0}},
       Square,
       {40, 40},
       1},
      {"scaledown, 500 copies growing by 120 %",
       kScaledownTool,
       {{"Copies", 500.0},
        {kScaleH, 120.0},
        {kScaleV, -120.0},
        {"Opacity fade (%)", 200.0},
        {"Twists", 50.0},
        {"Turn (o)", 360.0},
        {kScaledownApply, 31.0},
        {kLineWidth, 1.0}},
       Square,
       {0.5f, 0},
       1},
      {"windmill, copies of no size",
       kWindmillTool,
       {{kRingScale, 0.0}, {kLineWidth, 2.0}},
       Square,
       {40, 40},
       2},
      {"scaledown, scales of 0",
       kScaledownTool,
       {{kScaleH, 0.0}, {kScaleV, 0.0}, {"Opacity fade (%)", 0.0}, {kLineWidth, 1.0}},
       Square,
       {40, 40},
       2},
      {"scaledown apply 8, one point",
       kScaledownTool,
       {{"Copies", 500.0}, {kScaledownApply, 8.0}, {"Object/copies", true}},
       Point,
       {40, 0},
       1},
      {"bouncealong, 500 copies, 50 bounces at 3 %",
       kBouncealongTool,
       {{"Copies", 500.0}, {"Bounce", 50.0}, {"Scale (%)", 3.0}, {kLineWidth, 1.0}},
       Square,
       {400, 400},
       1},
      {"bouncealong, no bounce", kBouncealongTool, {{"Bounce", 0.0}}, Square, {40, 40}, 1},
      {"spiral, 25000 members growing",
       kSpiralTool,
       {{"Copies", 500.0},
        {"Arms", 50.0},
        {"Scale (%)", 120.0},
        {"Decay (%)", 150.0},
        {kLineWidth, 1.0}},
       Square,
       {40, 40},
       1},
      {"spiral, shrinking to nothing",
       kSpiralTool,
       {{"Copies", 500.0}, {"Arms", 20.0}, {"Scale (%)", 3.0}, {"Decay (%)", 3.0}, {"Match", true}},
       Point,
       {0, 40},
       1},
      {"checkerboard 300 columns, Touch on a zero-width object",
       kCheckerboardTool,
       {{"Columns", 300.0}, {"Rows", 2.0}, {"Touch", true}, {kLineWidth, 1.0}},
       VerticalLine,
       {300, 30},
       1},
      {"checkerboard 300 rows, locked",
       kCheckerboardTool,
       {{"Columns", 2.0}, {"Rows", 300.0}, {"Locked", true}, {"Touch", true}},
       Point,
       {-300, 30},
       1},
      {"paint, 600 stamps growing by 120 %",
       kPaintTool,
       {{"Scale (% Horz)", 120.0},
        {"Scale (% Vert)", 120.0},
        {"Opacity fade (%)", 200.0},
        {"Intensity color", 100.0},
        {"Jitter (p)", 1000.0},
        {kLineWidth, 1.0}},
       Square,
       {300, 200},
       600},
      {"basic tile, zero-width object",
       kBasicTileTool,
       {{"Jitter (p)", 1000.0}, {"Locked", true}},
       VerticalLine,
       {40, 0},
       1},
      {"background, frame 0",
       kBackgroundTool,
       {{"Copies", 300.0},
        {"Scale (%Min)", 200.0},
        {"Scale (%Max)", 3.0},
        {"Frame (%)", 0.0},
        {"Warp [R]", true}},
       Point,
       {40, 40},
       1},
      {"background per object, thin drag",
       kBackgroundTool,
       {{"Selected", false}, {"Frame (%)", 50.0}, {"Locked", true}},
       VerticalLine,
       {0, 40},
       1},
  };
  for (const Case& c : cases) {
    setUp(c.tool, c.settings);
    switch (c.art) {
      case Square:
        selectedSquare(0, 0, 10);
        break;
      case VerticalLine:
        // This line is 10 tall at h = 5, so its bounds have zero width.
        selectedLine(5, 0, 5, 10);
        break;
      case Point:
        selectedLine(3, 3, 3, 3);
        break;
    }
    // The drag is split into c.events equal steps, with share = e / events. For events 2 and drag
    // (40, 40), the points are (120, 120) then (140, 140). The last point is always the full
    // offset.
    std::vector<AIRealPoint> points;
    for (int e = 1; e <= c.events; ++e) {
      const AIReal share = static_cast<AIReal>(e) / static_cast<AIReal>(c.events);
      points.push_back({100 + c.drag.h * share, 100 + c.drag.v * share});
    }
    // Every event succeeds (stroke checks) and leaves only finite numbers.
    stroke({100, 100}, points);
    expectFinite(c.what);
  }
}

TEST_F(EdgeInputTest, CopiesBeyondSinglePrecisionAreRefusedAndChangeNothing) {
  gridSize(3, 3);
  // The square's left edge is 3e38 and its size is 1e37, so its right edge is 3.1e38. That is
  // already close to the largest float, about 3.4e38.
  selectedSquare(3e38f, 0, 1e37f);
  // The dump is a string snapshot, compared as a whole against the document after the failed
  // event.
  const std::string before = dump();
  EXPECT_EQ(host().mouseDown(tessaly1(), at(0, 0)), kNoErr);
  // The drag point 3.4e38 is pushed through at() like the other points.
  EXPECT_EQ(host().mouseDrag(tessaly1(), at(3.4e38f, 100)), kSPBadParameterError);
  EXPECT_EQ(dump(), before) << "the failed event is rolled back";
  // Mouse up after the refused drag still returns kNoErr and adds nothing to the document.
  EXPECT_EQ(host().mouseUp(tessaly1(), at(3.4e38f, 100)), kNoErr);
  EXPECT_EQ(dump(), before);
  expectFinite("near the limit");
}

TEST_F(EdgeInputTest, AnEventThatRunsOutOfMemoryLeavesTheDocumentAsBefore) {
  struct Case {
    const char* what;
    int32_t tool;
    Settings settings;
    const char* suite;
    const char* call;
    int after = 3;  // calls that succeed in the failing event before the one that fails
  };
  const Case cases[] = {
      {"grid", kGridTool, {{kColumns, 3.0}, {kRows, 3.0}}, "AI Art Suite", "DuplicateArt"},
      {"grid with trail",
       kGridTool,
       {{kColumns, 3.0}, {kRows, 3.0}, {kGridTrail, true}},
       "AI Art Suite",
       "DuplicateArt"},
      {"grid with a new layer",
       kGridTool,
       {{kColumns, 3.0}, {kRows, 3.0}, {kLayer, true}},
       "AI Art Suite",
       "DuplicateArt"},
      {"drag with warp",
       kDragTool,
       {{kCopies, 5.0}, {kDragWarp, true}},
       "AI Envelope Suite",
       "MakeEnvelope"},
      {"drag with warp and trail",
       kDragTool,
       {{kCopies, 5.0}, {kDragWarp, true}, {kDragTrail, true}},
       "AI Envelope Suite",
       "MakeEnvelope"},
      {"soft center", kSoftCenterTool, {{"Copies", 5.0}}, "AI Art Suite", "DuplicateArt"},
      {"framed, deleting", kFramedTool, {{"Copies / width", 3.0}}, "AI Art Suite", "DuplicateArt"},
      {"rim random, moving the objects",
       kRimRandomTool,
       {{"Copies", 5.0}},
       "AI Transform Art Suite",
       "TransformArt"},
      {"windmill, deleting", kWindmillTool, {{kRingCopies, 5.0}}, "AI Art Suite", "DuplicateArt"},
      {"scaledown, reordering", kScaledownTool, {{"Copies", 5.0}}, "AI Art Suite", "DuplicateArt"},
      {"bouncealong with warp",
       kBouncealongTool,
       {{"Warp [R]", true}},
       "AI Envelope Suite",
       "MakeEnvelope"},
      {"spiral, deleting", kSpiralTool, {{"Copies", 5.0}}, "AI Art Suite", "DuplicateArt"},
      {"checkerboard", kCheckerboardTool, {}, "AI Art Suite", "DuplicateArt"},
      {"paint, a trail of stamps",
       kPaintTool,
       {{"Intensity color", 10.0}},
       "AI Transform Art Suite",
       "TransformArt",
       1},
      {"basic tile", kBasicTileTool, {}, "AI Art Suite", "DuplicateArt"},
      {"background, deleting", kBackgroundTool, {{"Copies", 5.0}}, "AI Art Suite", "DuplicateArt"},
  };
  for (const Case& c : cases) {
    setUp(c.tool, c.settings);
    // The two squares sit 30 apart, so every tool works on a selection of several objects.
    selectedSquare(0, 0, 10);
    selectedSquare(30, 0, 10);
    // This is taken before mouse down, so the final undo check compares the whole gesture against
    // it.
    const std::string original = dump();
    EXPECT_EQ(host().mouseDown(tessaly1(), at(100, 100)), kNoErr);
    // The first drag runs with no fault, so the failure below hits the gesture's second event
    // rather than its first.
    EXPECT_EQ(host().mouseDrag(tessaly1(), at(130, 130)), kNoErr) << c.what;
    // This snapshot includes the output of the first event. A failed second event must return the
    // document to exactly this state.
    const std::string before = dump();
    // The failure is held in an optional so that reset() can end it partway through the case,
    // before the retry.
    std::optional<InjectedFailure> failure;
    // The arguments are the suite, the call, the error it returns and the number of matching calls
    // that succeed before it. That count is 3 by default and 1 for the paint case.
    failure.emplace(c.suite, c.call, kSPOutOfMemoryError, c.after);
    // The module ships no error messages: a report is one lookup of the message list.
    const uint64_t lookups = calls("ADM Basic Suite", "GetIndexString");
    EXPECT_EQ(host().mouseDrag(tessaly1(), at(160, 150)), kSPOutOfMemoryError) << c.what;
    EXPECT_EQ(dump(), before) << c.what << ": the failed event left nothing behind";
    // The message-lookup counter must rise by exactly 1 across the failed event. A count of zero
    // or two fails the check.
    EXPECT_EQ(calls("ADM Basic Suite", "GetIndexString") - lookups, 1u)
        << c.what << ": the error is reported once";
    failure.reset();
    // The gesture goes on from there, and its undo still restores the original document.
    EXPECT_EQ(host().mouseDrag(tessaly1(), at(160, 150)), kNoErr) << c.what;
    EXPECT_GT(artCount(), 1u) << c.what;
    EXPECT_EQ(host().mouseUp(tessaly1(), at(160, 150)), kNoErr);
    expectFinite(c.what);
    // ASSERT stops the test here, because comparing dumps after a failed undo would say nothing.
    ASSERT_TRUE(host().document().undoLastStep()) << c.what;
    // One undo step must take back the whole gesture, both drag events included, not only the last
    // one.
    EXPECT_EQ(dump(), original) << c.what << ": the gesture's undo";
  }
}

}  // namespace
}  // namespace qv::test
