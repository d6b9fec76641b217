// Fuzz target: any bytes as a qvhost script. Reading never crashes, and either gives a script
// or an error that says what is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qv::app::ScriptLoad load =
      qv::app::parseScript(std::string(reinterpret_cast<const char*>(data), size), "/scripts");
  if (!load.script && load.error.empty()) std::abort();
  return 0;
}
