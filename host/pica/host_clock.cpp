// The host's clock: real time, or the time a test set.
#include "pica/host_clock.h"

#include <chrono>

namespace {
std::optional<std::time_t> gFrozen;
}

namespace qv::host {

std::time_t HostClock::now() {
  if (gFrozen) return *gFrozen;
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void HostClock::set(std::time_t t) { gFrozen = t; }
void HostClock::advance(std::time_t seconds) { gFrozen = now() + seconds; }
void HostClock::useRealTime() { gFrozen.reset(); }

}  // namespace qv::host
