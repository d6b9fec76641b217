// The host's clock: real time, or the time a test set. On Linux also the time() modules call,
// exported from the host executable (see qv_link_host) so that the modules' calls resolve here
// before the C library; it lives in this file so that linking the clock always brings it. On
// Windows modules take time() from the C runtime DLL and see the real time.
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

#if !defined(_WIN32)
extern "C" __attribute__((visibility("default"))) std::time_t time(std::time_t* out) noexcept {
  const std::time_t t = qv::host::HostClock::now();
  if (out != nullptr) *out = t;
  return t;
}
#endif
