// The plug-in manager: loading a folder, refusing what is not a module or not ours, and
// keeping modules apart.
#include <fstream>
#include <map>

#include "host_fixture.h"

namespace qv::test {
namespace {

class PluginManagerTest : public HostTest {
 protected:
  std::filesystem::path scratch() {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("qv-plugins-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    return folder;
  }
};

TEST_F(PluginManagerTest, LoadsTheBuildsPluginsFolder) {
  const auto results = host().loadFolder(QV_PLUGINS_DIR);
  ASSERT_EQ(results.size(), 2u);
  for (const auto& result : results) EXPECT_NE(result.module, nullptr) << result.error;
  EXPECT_EQ(host().find(kPivora)->properties.entryPoint, "PluginMain");
  EXPECT_EQ(host().find(kTessaly1)->properties.interfaceVersion, 2);
  EXPECT_EQ(host().find(kTessaly1)->resources.stringList(16100),
            std::vector<std::string>{"Tessaly1 Tool"});
}

TEST_F(PluginManagerTest, MissingFolderIsOneError) {
  const auto results = host().loadFolder("/no/such/folder");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].module, nullptr);
  EXPECT_EQ(results[0].error, "plug-ins folder does not exist");
}

TEST_F(PluginManagerTest, SameModuleTwiceIsRefused) {
  loadPlugin(kTessaly1);
  const auto second = host().loadModule(pluginFile(kTessaly1));
  EXPECT_EQ(second.module, nullptr);
  EXPECT_EQ(second.error, "a module named QV17_Tessaly1 is already loaded");
}

TEST_F(PluginManagerTest, ModulesShareNoState) {
  // Both modules define the same framework symbols (sSPBasic, gImportSuites, PluginMain...);
  // loaded privately, each keeps its own: shutting one down leaves the other fully working.
  auto& tessaly1 = loadPlugin(kTessaly1);
  auto& pivora = loadPlugin(kPivora);
  host().startAll();
  ASSERT_EQ(host().shutdown(tessaly1), kNoErr);
  EXPECT_EQ(host().holdings(pivora).suites, 5 + 29);
  EXPECT_EQ(host().sendTool(pivora, kSelectorAITrackToolCursor), kNoErr);
  ASSERT_EQ(host().frontEnd().size(), 1u);
  EXPECT_EQ(host().frontEnd()[0].module, &pivora);
}

}  // namespace
}  // namespace qv::test
