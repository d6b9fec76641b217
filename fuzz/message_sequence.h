// Plays a sequence of whatever a host can send to the two modules, read from bytes: tools
// selected and deselected, mouse down, drag and up in any order (drags and mouse ups without a
// mouse down too), palette changes and tool switches during a drag, Unload then Reload and
// Shutdown then Startup between and inside gestures, documents switched, the selection changed
// mid-gesture, undo, About entries. Option values stay in their controls' ranges. Used by the
// message-order fuzz target and by a seeded test of random sequences.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qv::fuzz {

struct SequenceOutcome {
  std::size_t steps = 0;  // operations played
  // The first broken promise: something held after Shutdown, or a document the host cannot
  // read back; "" when every promise held.
  std::string broken;
  std::vector<std::string> trace;  // what each operation did, in order
};

// Starts a new host with the modules of `pluginsFolder`, plays `bytes` and shuts it down.
SequenceOutcome playSequence(const std::filesystem::path& pluginsFolder,
                             std::span<const uint8_t> bytes);

}  // namespace qv::fuzz
