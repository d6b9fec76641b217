// The time() modules call, answered by the host clock. Exported from the host executable (see
// qv_link_host), so the modules' calls resolve here before the C library. On Windows modules
// take time() from the C runtime DLL, so they see the real time there.
#include "pica/host_clock.h"

extern "C" __attribute__((visibility("default"))) std::time_t time(std::time_t* out) noexcept {
  const std::time_t t = qv::host::HostClock::now();
  if (out != nullptr) *out = t;
  return t;
}
