// The shipped DLLs checked without running them (the x86 ones cannot run here): the machine,
// PluginMain as the one export, only system DLLs imported, every resource the Linux module
// carries present with the same bytes in its custom type, the standard string table, cursor and
// dialogs present, and, for x86, every resource the same as in the x64 build. Run by the
// Windows presets' ctest; the folders come in the environment (QV_DLL_DIR, QV_DLL_MACHINE,
// QV_LINUX_PLUGINS_DIR and, for the comparison, QV_REFERENCE_DLL_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "pe_file.h"
#include "pica/module_file_resources.h"

namespace qv::test {
namespace {

std::filesystem::path folderFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') ADD_FAILURE() << variable << " is not set";
  return value != nullptr ? value : "";
}

class DllStaticTest : public ::testing::TestWithParam<const char*> {
 protected:
  std::filesystem::path dll(const char* variable) const {
    return folderFrom(variable) / (std::string(GetParam()) + ".dll");
  }
  PeFile read(const std::filesystem::path& file) const {
    std::string error;
    std::optional<PeFile> pe = readPeFile(file, error);
    if (!pe) ADD_FAILURE() << error;
    return pe.value_or(PeFile{});
  }
};

TEST_P(DllStaticTest, IsForTheMachineAndExportsPluginMainAlone) {
  const PeFile pe = read(dll("QV_DLL_DIR"));
  const std::string machine =
      std::getenv("QV_DLL_MACHINE") != nullptr ? std::getenv("QV_DLL_MACHINE") : "";
  if (machine == "i386") {
    EXPECT_EQ(pe.machine, 0x14C);
    EXPECT_FALSE(pe.pe32Plus);
  } else {
    EXPECT_EQ(machine, "x64") << "QV_DLL_MACHINE is i386 or x64";
    EXPECT_EQ(pe.machine, 0x8664);
    EXPECT_TRUE(pe.pe32Plus);
  }
  EXPECT_EQ(pe.exports, std::vector<std::string>{"PluginMain"});
}

TEST_P(DllStaticTest, ImportsSystemDllsOnly) {
  static const std::set<std::string> kSystem = {"kernel32.dll", "msvcrt.dll", "user32.dll",
                                                "advapi32.dll", "ntdll.dll"};
  const PeFile pe = read(dll("QV_DLL_DIR"));
  EXPECT_FALSE(pe.imports.empty());
  for (std::string name : pe.imports) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_TRUE(kSystem.contains(name)) << "imports " << name;
  }
}

TEST_P(DllStaticTest, CarriesTheLinuxModulesResourcesAndTheirStandardForms) {
  const PeFile pe = read(dll("QV_DLL_DIR"));
  const host::ResourceLoad linux = host::readModuleResources(folderFrom("QV_LINUX_PLUGINS_DIR") /
                                                             (std::string(GetParam()) + ".so"));
  ASSERT_TRUE(linux.table) << linux.error;
  std::size_t dialogs = 0;
  for (const host::ResourceKey& key : linux.table->keys()) {
    const auto found = pe.resources.find({host::windowsTypeName(key.type), key.id});
    ASSERT_NE(found, pe.resources.end()) << host::fourCCText(key.type) << " " << key.id;
    EXPECT_EQ(found->second, *linux.table->find(key.type, key.id))
        << host::fourCCText(key.type) << " " << key.id;
    if (key.type == host::kResourceTypeDialog) {
      EXPECT_TRUE(pe.resources.contains({"#5", key.id})) << "a DIALOGEX " << key.id;
      ++dialogs;
    }
    if (key.type == host::kResourceTypeCursor) {
      EXPECT_TRUE(pe.resources.contains({"#12", key.id})) << "a CURSOR " << key.id;
    }
  }
  EXPECT_GT(dialogs, 0u);
  // String list 16100's first string as ID 16100: block 16100 / 16 + 1, entry 16100 % 16, each
  // entry a length and UTF-16 characters.
  const auto block = pe.resources.find({"#6", 16100 / 16 + 1});
  ASSERT_NE(block, pe.resources.end()) << "the string table";
  const std::vector<std::uint8_t>& table = block->second;
  auto u16 = [&table](std::size_t at) { return table.at(at) | table.at(at + 1) << 8; };
  std::size_t at = 0;
  for (int entry = 0; entry < 16100 % 16; ++entry) at += 2 + 2 * static_cast<std::size_t>(u16(at));
  std::string first;
  for (int i = 0, length = u16(at); i < length; ++i) {
    first.push_back(static_cast<char>(u16(at + 2 + 2 * static_cast<std::size_t>(i))));
  }
  EXPECT_EQ(first, linux.table->stringList(16100).value().front());
}

TEST_P(DllStaticTest, ReferenceHoldsTheSameResources) {
  const PeFile pe = read(dll("QV_DLL_DIR"));
  const PeFile reference = read(dll("QV_REFERENCE_DLL_DIR"));
  EXPECT_FALSE(pe.resources.empty());
  EXPECT_EQ(pe.resources, reference.resources);
}

INSTANTIATE_TEST_SUITE_P(Modules, DllStaticTest, ::testing::Values("QV17_Tessaly1", "QV17_Pivora"));

}  // namespace
}  // namespace qv::test
