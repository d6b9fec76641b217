// qvrender: the renderer process the host starts to draw and measure SVG with librsvg, so
// that a renderer that aborts, panics, hangs or runs out of memory ends this process and not
// the host. Serves requests from its standard input (a socket) and answers on its standard
// output until the host closes the socket. Reads and writes nothing else.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "io/render/rsvg_drawing.h"

#if defined(__SANITIZE_ADDRESS__)
#define QV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// Caps the address space; allocations past it fail, and librsvg then aborts this process.
// AddressSanitizer reserves terabytes of address space for itself, so its builds run
// without the cap.
void limitMemory(const char* megabytes) {
#ifndef QV_ADDRESS_SANITIZER
  const long long mb = std::atoll(megabytes);
  if (mb <= 0) return;
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  const rlim_t wanted = static_cast<rlim_t>(mb) * 1024 * 1024;
  if (limit.rlim_max == RLIM_INFINITY || wanted < limit.rlim_max) limit.rlim_cur = wanted;
  setrlimit(RLIMIT_AS, &limit);
#else
  (void)megabytes;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--memory-mb") limitMemory(argv[i + 1]);
  }
  while (const auto request = qv::host::io::readRequest(STDIN_FILENO)) {
    if (!qv::host::io::writeAll(
            STDOUT_FILENO, qv::host::io::encodeReply(qv::host::io::serveRenderRequest(*request)))) {
      break;
    }
  }
  // The font caches librsvg keeps live for the whole process; nothing to tidy at the end.
  _exit(0);
}
