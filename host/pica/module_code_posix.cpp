// Module code through the dynamic loader (dlopen), each module private (RTLD_LOCAL).
#include <dlfcn.h>

#include "pica/module_code.h"

namespace qv::host {

const char* const kModuleFileExtension = ".so";

void* loadModuleCode(const std::filesystem::path& file, std::string& error) {
  // RTLD_LOCAL: modules share nothing, not even symbols of the same name.
  void* code = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (code == nullptr) {
    const char* why = dlerror();
    error = why != nullptr ? why : "unknown reason";
  }
  return code;
}

void* moduleEntry(void* code, const std::string& name) { return dlsym(code, name.c_str()); }

void unloadModuleCode(void* code) { dlclose(code); }

bool moduleCodeStillLoaded(const std::filesystem::path& file) {
  void* code = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (code == nullptr) return false;
  dlclose(code);
  return true;
}

}  // namespace qv::host
