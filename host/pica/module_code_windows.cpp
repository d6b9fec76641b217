// Module code through the Windows loader (LoadLibrary, GetProcAddress).
#include <windows.h>

#include "pica/module_code.h"
#include "pica/windows_error.h"

namespace qv::host {

const char* const kModuleFileExtension = ".dll";

void* loadModuleCode(const std::filesystem::path& file, std::string& error) {
  // The module's own folder is searched for the DLLs it imports, not the host's.
  HMODULE code = LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (code == nullptr) error = windowsErrorText(GetLastError());
  return reinterpret_cast<void*>(code);
}

void* moduleEntry(void* code, const std::string& name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(code), name.c_str()));
}

void unloadModuleCode(void* code) { FreeLibrary(static_cast<HMODULE>(code)); }

bool moduleCodeStillLoaded(const std::filesystem::path& file) {
  HMODULE code = nullptr;
  return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, file.c_str(), &code) != 0;
}

}  // namespace qv::host
