// `qvhost serve`: starts the host with the plug-ins, opens the document, and serves the
// interactive page on 127.0.0.1 until Ctrl+C or SIGTERM. Prints the page's address on stdout.
#include <fmt/format.h>
#include <signal.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/commands.h"
#include "app/host_session.h"
#include "io/import.h"
#include "live_session.h"
#include "page_server.h"

namespace qv::app {

int runServeCommand(const std::filesystem::path& pluginsFolder, const ServeOptions& options) {
  host::HostOptions hostOptions;
  hostOptions.seed = options.seed;
  hostOptions.systemHasPressure = options.pressure;
  HostSession session = startHost(pluginsFolder, hostOptions);
  if (!session.anyRunning()) {
    fmt::print(stderr, "qvhost: no plug-in could be started\n");
    return 1;
  }
  std::vector<std::string> openWarnings;
  if (!options.open.empty()) {
    host::io::ImportResult opened = host::io::importSvg(options.open);
    for (const std::string& warning : opened.warnings) {
      fmt::print(stderr, "warning: {}\n", warning);
    }
    if (!opened.ok()) {
      fmt::print(stderr, "qvhost: {}\n", opened.error);
      return 1;
    }
    if (const std::string refused = LiveSession::tooLargeForThePage(*opened.document);
        !refused.empty()) {
      fmt::print(stderr, "qvhost: {}: {}\n", options.open.string(), refused);
      return 1;
    }
    session.host->setDocument(std::move(opened.document));
    openWarnings = std::move(opened.warnings);
  }

  // Ctrl+C and SIGTERM are taken by a thread of their own, which stops the server; every other
  // thread (the server's) starts with them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  LiveSession live(std::move(session));
  live.noteOpenWarnings(openWarnings);
  if (!options.open.empty()) live.setName(options.open.filename().string());
  PageServer server(live);
  if (const std::string error = server.bind(options.port); !error.empty()) {
    fmt::print(stderr, "qvhost: {}\n", error);
    return 1;
  }
  fmt::print("qvhost serve: open {}/ in a browser (Ctrl+C stops)\n", server.origin());
  std::fflush(stdout);
  std::thread waiter([&server, &stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
  });
  server.run();
  // The server stopped: wake the waiter if it is still waiting (it stopped on its own).
  pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  fmt::print("qvhost serve: stopped\n");
  return 0;
}

}  // namespace qv::app
