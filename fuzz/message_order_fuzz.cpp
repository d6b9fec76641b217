// Fuzz target: any bytes as a sequence of host messages to both modules (message_sequence.h).
// A crash, sanitizer report or leak is a finding; so is a broken promise, reported by abort.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "message_sequence.h"

// The modules are instrumented too, and libFuzzer keeps pointers to their coverage counters:
// their code must stay mapped after a host unloads them, so it is pinned once here. (Statics
// of a module therefore survive an unload within this target; the seeded test of the same
// sequences runs with code that really goes.)
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const char* name : {"QV17_Tessaly1", "QV17_Pivora"}) {
    const std::string file = std::string(QV_PLUGINS_DIR) + "/" + name + ".so";
    if (dlopen(file.c_str(), RTLD_NOW | RTLD_NODELETE) == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", file.c_str(), dlerror());
      std::abort();
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qv::fuzz::SequenceOutcome outcome = qv::fuzz::playSequence(QV_PLUGINS_DIR, {data, size});
  if (!outcome.broken.empty()) {
    std::fprintf(stderr, "broken after %zu steps: %s\nwhat happened:\n", outcome.steps,
                 outcome.broken.c_str());
    for (const std::string& line : outcome.trace) std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
  }
  return 0;
}
