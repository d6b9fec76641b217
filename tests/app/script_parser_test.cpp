// Reading qvhost scripts: every step form, and faults reported with the step they are in.
#include <gtest/gtest.h>

#include "script/script.h"

namespace qv::app {
namespace {

// Parses `text` with "/scripts" as the script's folder, against which a relative document name is
// resolved. On a parse fault it records a failure that shows the parser's message, then returns an
// empty Script so the test goes on to its own ASSERTs instead of throwing from value().
Script parsed(const std::string& text) {
  const ScriptLoad load = parseScript(text, "/scripts");
  EXPECT_TRUE(load.script.has_value()) << load.error;
  return load.script.value_or(Script{});
}

TEST(ScriptParserTest, ReadsEveryStep) {
  const Script script = parsed(R"({
    "document": "art.svg", "seed": 5, "pressure": true,
    "swatches": [{"name": "Red", "rgb": [1, 0, 0]}, {"gray": 0.5}, {"cmyk": [0, 1, 0, 0]}],
    "steps": [
      {"select": "all"}, {"select": ["a", "b"]}, {"select": {"id": "p", "points": [0, 2]}},
      {"tool": "QV17_Tessaly1"},
      {"set": {"control": "Copies", "value": 5}}, {"set": {"control": 1007, "value": true}},
      {"set": {"control": "Fill", "value": " To white"}},
      {"drag": {"from": [0, 0], "to": [100, 50], "events": 4, "keys": ["shift", "ctrl"]}},
      {"drag": {"points": [[0, 0], [1, 1], [2, 2]], "keys": [["alt"], []], "pressure": [10, 200]}},
      {"undo": true}, {"save": "out.png"}
    ]})");
  // The document name "art.svg" is joined to the script folder given to parseScript.
  EXPECT_EQ(script.svg, std::filesystem::path("/scripts/art.svg"));
  EXPECT_EQ(script.seed, 5u);
  EXPECT_TRUE(script.pressure);
  ASSERT_EQ(script.swatches->size(), 3u);
  // The first swatch was given as "rgb", which yields the three-colour kind.
  EXPECT_EQ((*script.swatches)[0].color.kind, kThreeColor);
  // The third swatch is cmyk [0, 1, 0, 0], so its magenta is the 1 in second place.
  EXPECT_EQ((*script.swatches)[2].color.c.f.magenta, 1.0f);
  // One parsed step for each of the eleven entries in "steps", in script order, so the indexes
  // below match the script.
  ASSERT_EQ(script.steps.size(), 11u);

  // Step 2 is the object form of select: one id plus a list of point indexes.
  const auto& points = std::get<SelectStep>(script.steps[2]);
  EXPECT_EQ(points.ids, std::vector<std::string>{"p"});
  EXPECT_EQ(points.points, (std::vector<int>{0, 2}));
  // A control given as a number is kept as the item ID rather than looked up by name.
  EXPECT_EQ(std::get<SetStep>(script.steps[5]).itemID, 1007);
  // Text values are kept as written; the leading space is not trimmed.
  EXPECT_EQ(std::get<std::string>(std::get<SetStep>(script.steps[6]).value), " To white");

  const auto& drag = std::get<DragStep>(script.steps[7]);
  // The moves are spaced evenly from "from" to "to": with "events": 4 over a width of 100, event 1
  // is at h = 100 / 4 = 25 and event 4 lands on the end point (100, 50).
  ASSERT_EQ(drag.events.size(), 5u);  // the mouse down and four drag events
  EXPECT_EQ(drag.events[0].point.h, 0.0f);
  EXPECT_EQ(drag.events[1].point.h, 25.0f);
  EXPECT_EQ(drag.events[4].point.v, 50.0f);
  // A flat "keys" list applies to every event, and the two keys' bits are combined with OR into
  // one mask.
  EXPECT_EQ(drag.events[4].modifiers, 0x20 | 0x200);
  // Three points give a down and two drag events. "keys" and "pressure" then hold one entry per
  // drag event: event 1 gets ["alt"] and pressure 10, and event 2 gets no keys and pressure 200.
  const auto& perEvent = std::get<DragStep>(script.steps[8]);
  EXPECT_EQ(perEvent.events[1].modifiers, 0x40);
  EXPECT_EQ(perEvent.events[2].modifiers, 0);
  EXPECT_EQ(perEvent.events[2].pressure, 200);
  // Save names are kept as written rather than joined to the script folder.
  EXPECT_EQ(std::get<SaveStep>(script.steps[10]).file, std::filesystem::path("out.png"));
}

// A document given as a size instead of a file name gives an empty artboard with no SVG.
TEST(ScriptParserTest, EmptyArtboardByItsSize) {
  const Script script = parsed(R"({"document": {"width": 300, "height": 200}, "steps": []})");
  EXPECT_FALSE(script.svg.has_value());
  EXPECT_EQ(script.width, 300.0f);
  EXPECT_EQ(script.height, 200.0f);
}

TEST(ScriptParserTest, FaultsNameTheirPlace) {
  // Each pair holds a script that must be refused and a piece of the expected message. Steps and
  // swatches are counted from 1. Whole numbers past their range are refused rather than wrapped.
  // Finite doubles above single precision are refused. 1e400 is reported as invalid JSON, not as a
  // range fault.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"steps": [{"select": "all"}, {"jump": 1}]})", "step 2: unknown step jump"},
      {R"({"steps": [{"drag": {"from": [0, "x"], "to": [1, 1]}}]})",
       "step 1 (drag) from: expected a number"},
      {R"({"steps": [{"drag": {"from": [0, 0], "to": [1, 1], "events": 0}}]})",
       "step 1 (drag) events"},
      {R"({"steps": [{"drag": {"points": [[0, 0]]}}]})", "step 1 (drag): points: at least two"},
      {R"({"steps": [{"drag": {"from": [0, 0], "to": [1, 1], "keys": ["meta"]}}]})",
       "unknown key meta"},
      {R"({"steps": [{"drag": {"points": [[0, 0], [1, 1]], "keys": [[], []]}}]})",
       "2 lists for 1 drag events"},
      {R"({"steps": [{"save": "out.gif"}]})", "step 1 (save): the file name must end in"},
      {R"({"steps": [{"select": 3}]})", "step 1 (select): expected"},
      {R"({"steps": [{"select": {"id": "p", "points": [-1]}}]})",
       "points: a whole number from 0 to 2147483647 expected, got -1"},
      // Out-of-range whole numbers are refused, not wrapped.
      {R"({"steps": [{"select": {"id": "p", "points": [4294967296]}}]})",
       "points: a whole number from 0 to 2147483647 expected, got 4294967296"},
      {R"({"steps": [{"set": {"control": 4294967316, "value": 1}}]})",
       "step 1 (set) control: a whole number"},
      {R"({"seed": 4294967313})", "seed: a whole number from 0 to 4294967295"},
      // A finite double beyond single precision would become infinity in the document.
      {R"({"steps": [{"drag": {"from": [0, 1e39], "to": [1, 1]}}]})",
       "step 1 (drag) from: expected a finite number of at most 3.4e38"},
      {R"({"document": {"width": 1e39, "height": 5}})", "document width: expected a finite"},
      {R"({"steps": [{"drag": {"from": [0, 1e400], "to": [1, 1]}}]})", "not valid JSON"},
      // A misspelt key would silently change the meaning.
      {R"({"steps": [{"select": {"id": "p", "pointz": [1]}}]})",
       "step 1 (select): unknown setting \"pointz\" (settings here: id, points)"},
      {R"({"steps": [{"set": {"control": "A", "valu": 1}}]})", "unknown setting \"valu\""},
      {R"({"swatches": [{"name": "R", "rbg": [1, 0, 0]}]})", "swatch 1: unknown setting \"rbg\""},
      {R"({"document": {"width": 5, "height": 5, "unit": "mm"}})", "unknown setting \"unit\""},
      {R"({"swatches": [{"name": 5, "gray": 0}]})", "swatch 1 name: a text expected"},
      {R"({"steps": [{"undo": false}]})", "step 1 (undo): true expected"},
      {R"({"steps": [{"tool": "A", "select": "all"}]})", "each step is an object with one key"},
      {R"({"document": {"width": -1, "height": 5}})",
       "document: width and height must be positive"},
      {R"({"seed": "x"})", "seed:"},
      {R"({"colour": 1})", "unknown key colour"},
      {R"({"steps": [)", "not valid JSON"},
      {R"([1, 2])", "a JSON object expected"},
  };
  for (const auto& [text, expected] : cases) {
    const ScriptLoad load = parseScript(text, "/scripts");
    EXPECT_FALSE(load.script.has_value()) << text;
    // The check searches for a substring, so a message may add detail before or after the expected
    // text.
    EXPECT_NE(load.error.find(expected), std::string::npos) << text << "\n  gave: " << load.error;
  }
}

// A missing "points" key means the whole path, while an empty list means no point. A "set" without
// "value" gives monostate, which the runner treats as a press.
TEST(ScriptParserTest, AnEmptyPointListAndAPress) {
  const Script script = parsed(R"({"steps": [
      {"select": {"id": "p", "points": []}}, {"select": {"id": "p"}},
      {"set": {"control": "Reset"}}]})");
  ASSERT_EQ(script.steps.size(), 3u);
  const auto& none = std::get<SelectStep>(script.steps[0]);
  ASSERT_TRUE(none.points.has_value()) << "an empty list selects none of the points";
  EXPECT_TRUE(none.points->empty());
  EXPECT_FALSE(std::get<SelectStep>(script.steps[1]).points.has_value()) << "the whole path";
  EXPECT_TRUE(std::holds_alternative<std::monostate>(std::get<SetStep>(script.steps[2]).value))
      << "a set without a value presses the control";
}

// readScript goes to the file system. A missing file reports the system's reason, and
// QV_TEST_DATA_DIR, being a folder, is refused as not a script.
TEST(ScriptParserTest, UnreadableFilesSayWhy) {
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {"/no/such/script.json", "cannot read /no/such/script.json: No such file or directory"},
      {QV_TEST_DATA_DIR, "it is a folder, not a script"},
  };
  for (const auto& [file, expected] : cases) {
    const ScriptLoad load = readScript(file);
    EXPECT_FALSE(load.script.has_value());
    EXPECT_NE(load.error.find(expected), std::string::npos) << load.error;
  }
}

}  // namespace
}  // namespace qv::app
