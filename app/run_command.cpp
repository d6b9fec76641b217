// `qvhost run SCRIPT`: reads a script and runs it; results on standard output, warnings and
// faults on standard error.
#include <fmt/format.h>

#include <iostream>

#include "commands.h"
#include "script/script_runner.h"

namespace qv::app {

int runRunCommand(const std::filesystem::path& pluginsFolder, const std::filesystem::path& file,
                  const std::filesystem::path& outputFolder) {
  const ScriptLoad load = readScript(file);
  if (!load.script) {
    fmt::print(stderr, "qvhost: {}\n", load.error);
    return 2;
  }
  // The output folder is made before any work, so that a folder that cannot be used is said
  // at once rather than at the first save.
  const std::filesystem::path folder = outputFolder.empty() ? load.script->folder : outputFolder;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure || !std::filesystem::is_directory(folder)) {
    fmt::print(stderr, "qvhost: cannot use {} as the output folder: {}\n", folder.string(),
               failure ? failure.message() : "it is not a folder");
    return 2;
  }
  const RunOutcome outcome = runScript(*load.script, pluginsFolder, folder, std::cout, std::cerr);
  if (!outcome.ok) {
    fmt::print(stderr, "qvhost: {}: {}\n", file.string(), outcome.error);
    return 1;
  }
  return 0;
}

}  // namespace qv::app
