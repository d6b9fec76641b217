// Running qvhost scripts through the real modules: documents opened and saved, the selection
// a step makes, pressing a button, what a run reports, and faults that stop a run at the step
// they are in.
#include "script/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "commands.h"
#include "pica/host_clock.h"

namespace qv::app {
namespace {

// Each test writes into its own folder under the temp directory. The folder is named after the
// test so that tests do not share output.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = std::filesystem::temp_directory_path() /
           ("qv-script-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder is cleared first so that files left by an earlier run cannot satisfy an exists
    // check.
    std::filesystem::remove_all(out_);
    std::filesystem::create_directories(out_);
  }
  void TearDown() override { std::filesystem::remove_all(out_); }

  // Parses with the test data's scripts folder as base, so names like "shapes.svg" resolve there,
  // then runs with the modules from QV_PLUGINS_DIR. On a parse fault it returns a default
  // RunOutcome without running anything.
  RunOutcome run(const std::string& text) {
    const ScriptLoad load = parseScript(text, QV_TEST_DATA_DIR "/scripts");
    EXPECT_TRUE(load.script.has_value()) << load.error;
    if (!load.script) return {};
    std::ostringstream log;
    // The same stream is passed for both output streams, so log_ holds all the run's messages in
    // the order they were written.
    RunOutcome outcome = runScript(*load.script, QV_PLUGINS_DIR, out_, log, log);
    log_ = log.str();
    return outcome;
  }
  // Reads a JSON file that the run saved in out_. nlohmann throws if the file is missing or
  // malformed, which fails the test.
  nlohmann::json readJson(const std::string& name) {
    std::ifstream in(out_ / name);
    return nlohmann::json::parse(in);
  }

  std::filesystem::path out_;
  std::string log_;
};

// The format of each save follows the file name's extension. All three must exist after the run.
TEST_F(ScriptRunnerTest, EmptyArtboardIsSavedInEveryFormat) {
  const RunOutcome outcome = run(R"({"document": {"width": 300, "height": 150}, "steps": [
      {"save": "empty.json"}, {"save": "empty.svg"}, {"save": "empty.png"}]})");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  for (const char* name : {"empty.json", "empty.svg", "empty.png"}) {
    EXPECT_TRUE(std::filesystem::exists(out_ / name)) << name;
  }
  EXPECT_NE(log_.find("wrote"), std::string::npos);
}

TEST_F(ScriptRunnerTest, SelectionStepsMarkTheNamedArt) {
  const RunOutcome outcome = run(R"({"document": "shapes.svg", "steps": [
      {"select": ["box", "dot"]}, {"save": "two.json"},
      {"select": {"id": "curve", "points": [1]}}, {"save": "point.json"}]})");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // dump() writes compact JSON with no spaces, so the literal "\"selected\":true" matches each
  // selected art exactly.
  const std::string two = readJson("two.json").dump();
  const std::string point = readJson("point.json").dump();
  // Two selected objects, then one; the JSON dump names the selection of each art.
  auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search restarts one past each hit, so every occurrence is counted.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(two, "\"selected\":true"), 2u) << two;
  EXPECT_EQ(count(point, "\"selected\":true"), 1u) << point;
}

// Controls 20 and 21 are set to 4 and 3 before the drag, giving a 4 x 3 grid. The box fills one
// cell and copies fill the other 11. shapes.svg holds 3 art, so the total is 3 + 11 = 14, and one
// undo takes the whole drag back to 3.
TEST_F(ScriptRunnerTest, GridDragMakesTheGridAndUndoTakesItBack) {
  const RunOutcome outcome = run(R"({"document": "shapes.svg", "steps": [
      {"select": ["box"]}, {"tool": "QV17_Tessaly1"},
      {"set": {"control": 20, "value": 4}}, {"set": {"control": 21, "value": 3}},
      {"drag": {"from": [25, 20], "to": [180, 90], "events": 5}}, {"save": "grid.json"},
      {"undo": true}, {"save": "undone.json"}]})");
  ASSERT_TRUE(outcome.ok) << outcome.error << log_;
  auto artCount = [](const nlohmann::json& dump) {
    std::size_t count = 0;
    // Counts only the art listed directly in each layer.
    for (const auto& layer : dump["layers"]) count += layer["art"].size();
    return count;
  };
  EXPECT_EQ(artCount(readJson("grid.json")), 3u + 11u) << "a 4 x 3 grid: the box and 11 copies";
  EXPECT_EQ(artCount(readJson("undone.json")), 3u);
}

TEST_F(ScriptRunnerTest, SwitchingToolsShowsThatToolsControls) {
  // "Copies" belongs to the Drag tool's section: hidden while the Grid tool shows.
  RunOutcome outcome = run(R"({"steps": [{"tool": "QV17_Tessaly1"},
      {"set": {"control": "Copies", "value": 5}}]})");
  // The test data expects a fault at step 2: on switching to this tool, the Grid entry is the one
  // showing.
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("step 2 (set)"), std::string::npos) << outcome.error;
  // The error names the tool popup entries that show a "Copies", and only those.
  EXPECT_NE(outcome.error.find("is hidden; picking \" Tessaly1 - Drag plug-in\" or \" "
                               "Tessaly1 - Soft center plug-in\" or"),
            std::string::npos)
      << outcome.error;
  EXPECT_NE(outcome.error.find("in popup 19 shows it"), std::string::npos) << outcome.error;
  EXPECT_EQ(outcome.error.find("Grid plug-in"), std::string::npos) << outcome.error;
  EXPECT_EQ(outcome.error.find("Basic tile plug-in"), std::string::npos) << outcome.error;
  // A control given by number gets the same hint, naming the control's kind, number and title and
  // the single entry that reveals it.
  outcome = run(R"({"steps": [{"tool": "QV17_Tessaly1"}, {"set": {"control": 207, "value": 5}}]})");
  EXPECT_NE(outcome.error.find("spin edit 207 \"Arms\" is hidden; picking \" Tessaly1 - Spiral "
                               "plug-in\" in popup 19 shows it"),
            std::string::npos)
      << outcome.error;
  // Picking the Drag entry in popup 19 first makes "Copies" visible, so step 3 passes. Step 4
  // fails only because the popup has no such entry.
  outcome = run(R"({"steps": [{"tool": "QV17_Tessaly1"},
      {"set": {"control": 19, "value": " Tessaly1 - Drag plug-in"}},
      {"set": {"control": "Copies", "value": 5}},
      {"set": {"control": 19, "value": " Tessaly1 - Nothing"}}]})");
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("step 4 (set)"), std::string::npos)
      << "the Drag section's control was found; only the unknown entry fails: " << outcome.error;
}

TEST_F(ScriptRunnerTest, FaultsStopTheRunAtTheirStep) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"document": "shapes.svg", "steps": [{"select": ["nope"]}]})",
       "step 1 (select): no art with id \"nope\""},
      {R"({"document": "shapes.svg", "steps": [{"select": {"id": "curve", "points": [9]}}]})",
       "step 1 (select): \"curve\" has no point 9 (it has 2)"},
      {R"({"steps": [{"drag": {"from": [0, 0], "to": [5, 5]}}]})",
       "step 1 (drag): no tool is selected"},
      {R"({"steps": [{"tool": "QV17_Nothing"}]})", "step 1 (tool): no running plug-in"},
      {R"({"steps": [{"undo": true}]})", "step 1 (undo): there is nothing to undo"},
      {R"({"document": "missing.svg", "steps": []})", "document:"},
      {R"({"steps": [{"save": "no/such/folder/out.svg"}]})", "step 1 (save):"},
      // Copies past the limit of single precision: refused, not collapsed to a point.
      {R"({"document": "far.svg", "steps": [{"select": ["far"]}, {"tool": "QV17_Tessaly1"},
          {"drag": {"from": [0, 20], "to": [3.4e38, 90]}}]})",
       "step 3 (drag): QV17_Tessaly1 answered"},
  };
  // Each script must stop with a fault whose message contains the expected text. The far.svg case
  // needs copies past single precision, which the module refuses rather than collapsing them.
  for (const auto& [text, expected] : cases) {
    const RunOutcome outcome = run(text);
    EXPECT_FALSE(outcome.ok) << text;
    EXPECT_NE(outcome.error.find(expected), std::string::npos)
        << text << "\n  gave: " << outcome.error;
  }
  // The save to "no/such/folder" must fail without creating the missing folders in out_.
  EXPECT_FALSE(std::filesystem::exists(out_ / "no")) << "a failed save leaves nothing behind";
}

TEST_F(ScriptRunnerTest, ASetWithoutAValuePressesTheButton) {
  // Splices `before` between the tool step and the drag, runs the script into the same out_, and
  // returns the number of art in the first layer of the grid.json that run wrote.
  auto grid = [this](const std::string& before) {
    const RunOutcome outcome = run(R"({"document": "shapes.svg", "steps": [
        {"select": ["box"]}, {"tool": "QV17_Tessaly1"}, )" +
                                   before + R"(
        {"drag": {"from": [25, 20], "to": [180, 90]}}, {"save": "grid.json"}]})");
    EXPECT_TRUE(outcome.ok) << outcome.error << log_;
    return readJson("grid.json")["layers"][0]["art"].size();
  };
  // An empty splice keeps the module's default grid settings.
  const std::size_t defaults = grid("");
  const std::size_t small = grid(R"({"set": {"control": 20, "value": 2}}, )");
  const std::size_t reset =
      grid(R"({"set": {"control": 20, "value": 2}}, {"set": {"control": "Reset"}}, )");
  EXPECT_NE(small, defaults);
  // Setting control 20 to 2 changes the grid; pressing "Reset" afterwards restores the default
  // count.
  EXPECT_EQ(reset, defaults) << "Reset gave the default grid back";
}

// The curve is selected with no points, so the anchor-adding drag has nothing to act on. The saved
// document must be identical before and after, and the log must say so.
TEST_F(ScriptRunnerTest, AnEmptyPointListSelectsNoPoint) {
  const RunOutcome outcome = run(R"js({"document": "shapes.svg", "steps": [
      {"select": {"id": "curve", "points": []}}, {"tool": "QV17_Pivora"},
      {"set": {"control": 12, "value": " Anchor points add (cursor)"}}, {"save": "before.json"},
      {"drag": {"from": [60, 80], "to": [90, 60], "events": 3}}, {"save": "after.json"}]})js");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(readJson("after.json"), readJson("before.json"));
  EXPECT_NE(log_.find("drag: nothing changed"), std::string::npos) << log_;
}

TEST_F(ScriptRunnerTest, ResultsWarningsAndWhatADragChanged) {
  const RunOutcome outcome = run(R"({"document": "shapes.svg", "steps": [
      {"select": ["box"]}, {"tool": "QV17_Tessaly1"},
      {"set": {"control": 20, "value": 2}}, {"set": {"control": 21, "value": 1}},
      {"drag": {"from": [25, 20], "to": [180, 90]}}, {"save": "grid.svg"}]})");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // Controls 20 and 21 set to 2 and 1 give a 2 x 1 grid: the box plus one copy, so 3 art become 4.
  EXPECT_NE(log_.find("drag: 4 objects in the document (before: 3)"), std::string::npos) << log_;
  EXPECT_NE(log_.find("wrote " + (out_ / "grid.svg").string()), std::string::npos) << log_;
}

TEST_F(ScriptRunnerTest, WhatASaveCouldNotKeepIsSaid) {
  // Two elements share an id, which an SVG file can hold once.
  const RunOutcome outcome = run(R"({"document": "twins.svg", "steps": [{"save": "out.svg"}]})");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // The run still succeeds. What the SVG could not keep comes out as a warning in the log, not as
  // a fault.
  EXPECT_NE(log_.find("warning: art 'twin': has the id of art written before"), std::string::npos)
      << log_;
}

TEST_F(ScriptRunnerTest, SavingOverTheScriptsDocumentIsRefused) {
  // The save target is the absolute path of the script's own document. Its bytes are read first so
  // the test can prove the refusal left the file untouched.
  const std::filesystem::path document = QV_TEST_DATA_DIR "/scripts/shapes.svg";
  std::ifstream in(document);
  const std::string original((std::istreambuf_iterator<char>(in)), {});
  const RunOutcome outcome =
      run(R"({"document": "shapes.svg", "steps": [{"save": ")" + document.string() + R"("}]})");
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("would overwrite the script's document"), std::string::npos)
      << outcome.error;
  std::ifstream again(document);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), original);
}

TEST_F(ScriptRunnerTest, TheOutputFolderIsMadeBeforeAnyWorkOrRefusedAtOnce) {
  const std::filesystem::path script = out_ / "script.json";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // run reads it.
  std::ofstream(script) << R"({"steps": [{"save": "empty.svg"}]})";
  const std::filesystem::path fresh = out_ / "new" / "deeper";
  // Exit code 0, and the missing nested output folders are created for the save.
  EXPECT_EQ(runRunCommand(QV_PLUGINS_DIR, script, fresh), 0);
  EXPECT_TRUE(std::filesystem::exists(fresh / "empty.svg"));
  // A file where the folder should be: refused before the run.
  EXPECT_EQ(runRunCommand(QV_PLUGINS_DIR, script, script), 2);
}

}  // namespace
}  // namespace qv::app
