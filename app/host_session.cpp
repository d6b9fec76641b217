// Host start-up for the command line: loading, error lines, startup. Prints only to stderr.
#include "host_session.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

#include "pica/error_text.h"
#include "suites/all_suites.h"

namespace qv::app {

std::filesystem::path defaultPluginsFolder() {
  std::error_code error;
  // /proc/self/exe is the Linux link to the running executable; when it cannot be read (another
  // system, or no /proc), the fallback is a relative "plugins", which resolves against the current
  // directory rather than beside the program.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "plugins";
  return self.parent_path() / "plugins";
}

bool HostSession::anyRunning() const {
  // Scans every module the host holds, loaded or not, so a session whose folder held no modules or
  // only failed ones answers false.
  for (const auto& module : host->modules()) {
    if (module->state == host::ModuleState::Running) return true;
  }
  return false;
}

HostSession startHost(const std::filesystem::path& pluginsFolder, host::HostOptions options) {
  HostSession session;
  session.host = std::make_unique<host::Host>(host::registerAllSuites, options);
  // Keeps one result per file tried; a result with no module is a file that could not be loaded,
  // and only those are reported here.
  session.loads = session.host->loadFolder(pluginsFolder);
  for (const auto& load : session.loads) {
    if (load.module == nullptr) {
      fmt::print(stderr, "qvhost: {}: {}\n", load.file.string(), load.error);
    }
  }
  // Starting comes after the whole folder is loaded; modules that fail to start are then found by
  // their Failed state rather than by a return value.
  session.host->startAll();
  for (const auto& module : session.host->modules()) {
    if (module->state == host::ModuleState::Failed) {
      fmt::print(stderr, "qvhost: {}: startup failed with error {}\n", module->file.string(),
                 host::describeError(module->lastError));
    }
  }
  return session;
}

}  // namespace qv::app
