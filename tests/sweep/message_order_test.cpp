// Random sequences of what a host can send the two modules, from fixed seeds (the fuzz target
// message_order explores further): whatever the order, nothing crashes, every document reads
// back, and nothing is held after shutdown. Each sequence is also a case a failure names, so
// it can be replayed under the fuzz target.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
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

// Replays one sequence from a file (a fuzz finding): QV_MESSAGES=FILE qv_fault_sweep_tests
// --gtest_filter=MessageOrder.AFileOfMessages.
TEST(MessageOrder, AFileOfMessages) {
  const char* file = std::getenv("QV_MESSAGES");
  if (file == nullptr) GTEST_SKIP() << "QV_MESSAGES names no file";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const fuzz::SequenceOutcome outcome = fuzz::playSequence(QV_PLUGINS_DIR, bytes);
  std::string trace;
  for (const std::string& line : outcome.trace) trace += "\n  " + line;
  EXPECT_EQ(outcome.broken, "") << "what happened:" << trace;
}

}  // namespace
}  // namespace qv::test
