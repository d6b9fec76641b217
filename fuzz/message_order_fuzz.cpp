// Fuzz target: any bytes as a sequence of host messages to both modules (message_sequence.h).
// A crash, sanitizer report or leak is a finding; so is a broken promise, reported by abort.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "message_sequence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qv::fuzz::SequenceOutcome outcome = qv::fuzz::playSequence(QV_PLUGINS_DIR, {data, size});
  if (!outcome.broken.empty()) {
    std::fprintf(stderr, "broken after %zu steps: %s\n", outcome.steps, outcome.broken.c_str());
    std::abort();
  }
  return 0;
}
