// Both modules in the form they ship in, driven through the host on each platform: loaded from
// the plug-ins folder, started in both orders, what they register, a Grid gesture and a point
// drag whose documents must match the ones recorded here (segment by segment within 1e-4, the
// same on Linux and on Windows), shut down holding nothing, and module files the host must
// refuse. Part of the Linux test program and of the Windows one, which runs under Wine.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "AIMenu.h"
#include "pica/module_code.h"
#include "pivora/pivora_fixture.h"
#include "tessaly1/tessaly1_fixture.h"

namespace qv::test {
namespace {

// Every path of the document in its walk, as the numbers of its segments (anchor, in, out).
std::vector<std::vector<float>> pathNumbers(const host::Document& document) {
  std::vector<std::vector<float>> paths;
  document.forEach([&paths](const host::Art& art) {
    if (art.type != kPathArt) return;
    std::vector<float>& numbers = paths.emplace_back();
    for (const AIPathSegment& s : art.segments) {
      numbers.insert(numbers.end(), {s.p.h, s.p.v, s.in.h, s.in.v, s.out.h, s.out.v});
    }
  });
  return paths;
}

std::string text(const std::vector<std::vector<float>>& paths) {
  std::ostringstream out;
  for (const auto& path : paths) {
    out << "{";
    for (const float n : path) out << n << ", ";
    out << "},\n";
  }
  return out.str();
}

void expectRecorded(const std::vector<std::vector<float>>& actual,
                    const std::vector<std::vector<float>>& recorded) {
  ASSERT_EQ(actual.size(), recorded.size()) << "paths:\n" << text(actual);
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i].size(), recorded[i].size()) << "path " << i << ":\n" << text(actual);
    for (std::size_t k = 0; k < actual[i].size(); ++k) {
      EXPECT_NEAR(actual[i][k], recorded[i][k], 1e-4) << "path " << i << " number " << k;
    }
  }
}

class ShippedModulesTest : public HostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShippedModulesTest, BothLoadFromTheFolderAndRegisterTheirToolsMenusAndPalettes) {
  makeHost(host::HostOptions{.reverseStartOrder = GetParam()});
  const auto results = host().loadFolder(pluginFile(kTessaly1).parent_path());
  std::vector<std::string> loaded;
  for (const host::LoadResult& result : results) {
    if (result.module != nullptr) loaded.push_back(result.module->name());
  }
  ASSERT_EQ(loaded, (std::vector<std::string>{kPivora, kTessaly1}));
  host().startAll();
  for (const auto& module : host().modules()) {
    EXPECT_EQ(module->state, host::ModuleState::Running) << module->name();
  }
  std::vector<std::string> tools;
  for (const host::Tool& tool : host().tools().tools()) tools.push_back(tool.title);
  std::sort(tools.begin(), tools.end());
  EXPECT_EQ(tools, (std::vector<std::string>{" Pivora", "Tessaly1 Tool"}));
  std::vector<std::string> about;
  for (AIMenuItemHandle item : host().menus().itemsOf("BrellanSoftwareLtd")) {
    about.push_back(host().menus().item(item)->text);
  }
  const std::vector<std::string> inStartOrder =
      GetParam() ? std::vector<std::string>{"QV17_Tessaly1...", "QV17_Pivora..."}
                 : std::vector<std::string>{"QV17_Pivora...", "QV17_Tessaly1..."};
  EXPECT_EQ(about, inStartOrder);
  std::vector<std::size_t> paletteItems;
  for (const auto& module : host().modules()) {
    ASSERT_EQ(host().sendTool(*module, kSelectorAISelectTool), kNoErr) << module->name();
    for (ADMDialogRef dialog : host().dialogs().dialogsOf(module.get())) {
      paletteItems.push_back(host().dialogs().dialog(dialog)->items.size());
    }
  }
  EXPECT_EQ(paletteItems, (std::vector<std::size_t>{31, 220})) << "Pivora's, then Tessaly1's";
}

INSTANTIATE_TEST_SUITE_P(StartOrders, ShippedModulesTest, ::testing::Bool());

class ShippedGridTest : public Tessaly1Test {};

TEST_F(ShippedGridTest, AGridDragGivesTheRecordedDocument) {
  selectedSquare(0, 0, 10);
  ASSERT_EQ(selectTool(), kNoErr);
  gridSize(3, 2);
  ASSERT_EQ(drag({100, 100}, {160, 130}), kNoErr);
  // The square and five copies, 30 points apart.
  expectRecorded(
      pathNumbers(host().document()),
      {{0, 0, 0, 0, 0, 0, 0, 10, 0, 10, 0, 10, 10, 10, 10, 10, 10, 10, 10, 0, 10, 0, 10, 0},
       {30, 0, 30, 0, 30, 0, 30, 10, 30, 10, 30, 10, 40, 10, 40, 10, 40, 10, 40, 0, 40, 0, 40, 0},
       {60, 0, 60, 0, 60, 0, 60, 10, 60, 10, 60, 10, 70, 10, 70, 10, 70, 10, 70, 0, 70, 0, 70, 0},
       {0, 30, 0, 30, 0, 30, 0, 40, 0, 40, 0, 40, 10, 40, 10, 40, 10, 40, 10, 30, 10, 30, 10, 30},
       {30, 30, 30, 30, 30, 30, 30, 40, 30, 40, 30, 40,
        40, 40, 40, 40, 40, 40, 40, 30, 40, 30, 40, 30},
       {60, 30, 60, 30, 60, 30, 60, 40, 60, 40, 60, 40,
        70, 40, 70, 40, 70, 40, 70, 30, 70, 30, 70, 30}});
}

class ShippedPointDragTest : public PivoraTest {};

TEST_F(ShippedPointDragTest, APointDragGivesTheRecordedDocument) {
  ASSERT_EQ(selectTool(), kNoErr);
  threePoints();
  gesture(kStart, {at(130, 120), at(150, 135)});
  // The default mode: anchors stay, in handles at the mouse-down point, out handles at the last.
  expectRecorded(pathNumbers(host().document()), {{200, 300, 100, 100, 150, 135, 250, 350, 100, 100,
                                                   150, 135, 300, 300, 100, 100, 150, 135}});
}

class RefusedModuleFilesTest : public HostTest {
 protected:
  // The folder goes once the host has let go of the modules (Windows keeps a loaded DLL's file).
  void TearDown() override {
    HostTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

TEST_F(RefusedModuleFilesTest, EachIsRefusedByNameAndReasonAndTheOthersStillLoad) {
  folder_ = std::filesystem::path(::testing::TempDir()) /
            ("qv-refused-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  const std::filesystem::path& folder = folder_;
  std::filesystem::create_directories(folder);
  const std::string ending = host::kModuleFileExtension;
  std::ofstream(folder / ("garbage" + ending)) << "this is not a module";
  std::ofstream(folder / ("empty" + ending));
  std::ofstream(folder / "notes.txt") << "ignored: not a module file name";
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QV_TEST_PLUGINS_DIR) / "broken")) {
    if (entry.path().extension() != ending) continue;
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::copy_file(pluginFile(kPivora), folder / pluginFile(kPivora).filename(),
                             std::filesystem::copy_options::overwrite_existing);

  std::map<std::string, std::string> errors;
  for (const auto& result : host().loadFolder(folder)) {
    errors[result.file.stem().string()] = result.error;
  }
  EXPECT_EQ(errors.size(), 7u);
  EXPECT_EQ(errors[kPivora], "");
  for (const char* notAModule : {"garbage", "empty", "QVTest_no-resources"}) {
    EXPECT_TRUE(errors[notAModule].starts_with("not a plug-in module: ")) << errors[notAModule];
  }
  EXPECT_TRUE(errors["QVTest_no-resources"].find("no resource") != std::string::npos)
      << errors["QVTest_no-resources"];
  EXPECT_EQ(errors["QVTest_bad-kind"], "PIPL kind is 'SPEX', expected 'SPEA'");
  EXPECT_NE(errors["QVTest_bad-version"].find("version is 3"), std::string::npos)
      << errors["QVTest_bad-version"];
  EXPECT_EQ(errors["QVTest_bad-entry"], "entry point 'PluginMian' not found");
  // The good module still loads and starts.
  host().startAll();
  EXPECT_EQ(host().find(kPivora)->state, host::ModuleState::Running);
}

}  // namespace
}  // namespace qv::test
