// The resources of a module file, read without running the module's code. One function per
// platform's module format: elf_resources.cpp reads the .qvrsrc section of an ELF shared
// object, pe_resources.cpp the custom-type resources of a Windows DLL.
#pragma once

#include <filesystem>

#include "resource_codec.h"

namespace qv::host {

// Reads the .qvrsrc section of an ELF64 little-endian shared object without loading it. Every
// offset in the file is checked, so a truncated or hostile file gives an error rather than a
// crash; files over 256 MiB are refused. Errors include "cannot read file: <reason>", "not an ELF
// shared object", "no resource section" and "resource section is malformed: <reason>". Never
// throws.
ResourceLoad readModuleResources(const std::filesystem::path& file);

}  // namespace qv::host
