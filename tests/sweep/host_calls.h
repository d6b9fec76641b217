// What the sweeps need to know about a host call by its name.
#pragma once

#include <string>

namespace qv::test {

// Calls that give something back to the host (memory, a string, a suite): when one fails, the
// host keeps what it was given, so the module still holds it through no fault of its own.
inline bool givesBack(const std::string& call) {
  for (const char* verb : {"Dispose", "Free", "Release", "Destroy"}) {
    if (call.find(verb) != std::string::npos) return true;
  }
  return false;
}

}  // namespace qv::test
