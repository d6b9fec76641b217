// A module's code, loaded privately, and its entry point: one small interface over the
// platform's loader (module_code_posix.cpp: dlopen; module_code_windows.cpp: LoadLibrary), so
// that the rest of the host does not know which it runs on. Touches only the loader.
#pragma once

#include <filesystem>
#include <string>

namespace qv::host {

// Module files in a plug-ins folder end in this: ".so", or ".dll" on Windows.
extern const char* const kModuleFileExtension;

// The loaded code; null with `error` set when it cannot be loaded.
void* loadModuleCode(const std::filesystem::path& file, std::string& error);
// The address of the exported function `name`; null when there is none.
void* moduleEntry(void* code, const std::string& name);
void unloadModuleCode(void* code);
// Whether the loader still has the file's code in memory (something pinned it).
bool moduleCodeStillLoaded(const std::filesystem::path& file);

}  // namespace qv::host
