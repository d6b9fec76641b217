// The qvhost commands. Each returns the process exit status and prints its result on stdout,
// its errors on stderr.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qv::app {

// Lists every module (name, file, state), the tools they registered and the About menu.
int runPluginsCommand(const std::filesystem::path& pluginsFolder);
// Picks module `name`'s entry in the shared about submenu and prints the about box shown.
int runAboutCommand(const std::filesystem::path& pluginsFolder, const std::string& name);
// Runs a script file; the first fault stops it with a message naming the step. Relative save
// names go into `outputFolder` (the script's folder when empty).
int runRunCommand(const std::filesystem::path& pluginsFolder, const std::filesystem::path& script,
                  const std::filesystem::path& outputFolder);
struct PaletteOptions {
  std::string tool;  // the entry to pick in the popup that shows and hides sections; "" for none
  bool all = false;  // hidden items too
};
// Selects module `name`'s tool, picks `options.tool`, and prints the dialogs it then holds with
// the state of each visible item (every item with `options.all`).
int runPaletteCommand(const std::filesystem::path& pluginsFolder, const std::string& name,
                      const PaletteOptions& options);

// Makes the demo gallery in `outputFolder`: the sample artwork, one SVG and PNG per panel and a
// contact sheet; one progress line per panel (app/demo/demo_gallery.h).
int runDemoCommand(const std::filesystem::path& pluginsFolder,
                   const std::filesystem::path& outputFolder);

struct ServeOptions {
  int port = 8717;             // 0: any free port
  std::filesystem::path open;  // an SVG to start from; a new document when empty
  uint32_t seed = 17;
  bool pressure = false;  // whether the system reports pen pressure
};
// Serves the interactive page on 127.0.0.1 until stopped (Ctrl+C).
int runServeCommand(const std::filesystem::path& pluginsFolder, const ServeOptions& options);

}  // namespace qv::app
