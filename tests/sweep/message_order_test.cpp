// Random sequences of what a host can send the two modules, from fixed seeds (the fuzz target
// message_order explores further): whatever the order, nothing crashes, every document reads
// back, and nothing is held after shutdown. A failure prints what the sequence did.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "message_sequence.h"

namespace qv::test {
namespace {

TEST(MessageOrder, RandomSequencesKeepEveryPromise) {
  constexpr int kSequences = 100;
  std::size_t steps = 0;
  for (int seed = 1; seed <= kSequences; ++seed) {
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::vector<uint8_t> bytes(600);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    const fuzz::SequenceOutcome outcome = fuzz::playSequence(QV_PLUGINS_DIR, bytes);
    steps += outcome.steps;
    if (!outcome.broken.empty()) {
      std::string trace;
      for (const std::string& line : outcome.trace) trace += "\n  " + line;
      ADD_FAILURE() << "sequence " << seed << " after " << outcome.steps
                    << " steps: " << outcome.broken << "; what happened:" << trace;
    }
  }
  std::printf("message order: %d sequences, %zu operations\n", kSequences, steps);
}

}  // namespace
}  // namespace qv::test
