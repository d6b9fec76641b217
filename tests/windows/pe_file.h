// What a Windows DLL file says about itself, read on any platform without running it: the
// machine, the names it exports, the DLLs it imports, and every resource's bytes. Enough of the
// PE format to check a built module; every offset is checked against the file. Pure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct PeFile {
  std::uint16_t machine = 0;  // 0x14C i386, 0x8664 x64
  bool pe32Plus = false;      // the 64-bit optional header
  std::vector<std::string> exports;
  std::vector<std::string> imports;
  // Keyed by type and id: a named type by its name ("PIPL"), a numbered one as "#6"; ids are
  // numbers (every resource of ours has one). The first language of each.
  std::map<std::pair<std::string, std::int32_t>, std::vector<std::uint8_t>> resources;
};

// nullopt with `error` set when the file cannot be read or is not a well-formed PE file.
std::optional<PeFile> readPeFile(const std::filesystem::path& file, std::string& error);

}  // namespace qv::test
