// qvhost: the command line of the host. Wires the subcommands to their implementations.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "commands.h"
#include "host_session.h"

namespace {

// "plugins, about, run, palette, demo, serve": the subcommands in the order --help lists them.
std::string commandNames(CLI::App& app) {
  std::string names;
  // An empty filter makes CLI11 return every registered subcommand in registration order, not only
  // the ones parsed; the no-argument get_subcommands() used below returns only the parsed ones.
  for (const CLI::App* command : app.get_subcommands({})) {
    if (!names.empty()) names += ", ";
    names += command->get_name();
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"qvhost: runs the QV17 tool plug-ins on vector documents"};
  // One as both the minimum and the maximum: a command line naming no subcommand makes parse throw
  // RequiredError, which the handler below turns into its own message.
  app.require_subcommand(1);
  // Precedence is default folder, then QVHOST_PLUGINS, then --plugins: the option only overwrites
  // this string when given, and the environment value is read before parsing so --help shows it as
  // the default.
  std::string plugins = qv::app::defaultPluginsFolder().string();
  if (const char* env = std::getenv("QVHOST_PLUGINS")) plugins = env;
  app.add_option("--plugins", plugins, "Folder of plug-in modules (default: next to qvhost)")
      ->capture_default_str();

  auto* pluginsCommand =
      app.add_subcommand("plugins", "List the modules, their tools and the About menu");
  std::string aboutName;
  auto* aboutCommand = app.add_subcommand("about", "Show a module's about box");
  aboutCommand->add_option("NAME", aboutName, "Plug-in name, e.g. QV17_Tessaly1")->required();

  std::string scriptFile;
  auto* runCommand = app.add_subcommand("run", "Run a script of steps (see docs/scripts.md)");
  runCommand->add_option("SCRIPT", scriptFile, "Script file (JSON)")->required();
  std::string outputFolder;
  runCommand->add_option("--out", outputFolder,
                         "Folder for the files the script saves (default: the script's folder)");

  std::string paletteName;
  auto* paletteCommand =
      app.add_subcommand("palette", "Select a module's tool and print the palette it makes");
  paletteCommand->add_option("PLUGIN", paletteName, "Plug-in name, e.g. QV17_Tessaly1")->required();
  qv::app::PaletteOptions paletteOptions;
  paletteCommand->add_option("--tool", paletteOptions.tool,
                             "Pick this entry of the tool popup first: its text, a word of it or "
                             "its ID, e.g. Spiral");
  paletteCommand->add_flag("--all", paletteOptions.all,
                           "Also list the hidden controls, with the entry that shows each");

  std::string demoFolder = "qvhost-demo";
  auto* demoCommand = app.add_subcommand(
      "demo", "Make the demo gallery: each tool on a sample drawing, SVG and PNG per panel");
  demoCommand->add_option("--out", demoFolder, "Folder for the gallery")->capture_default_str();

  qv::app::ServeOptions serveOptions;
  auto* serveCommand = app.add_subcommand(
      "serve", "Serve the interactive page on 127.0.0.1: drag with the tools in a browser");
  // The range check makes CLI11 refuse an out-of-range port at parse time, so the serve command
  // never sees one; 0 leaves the choice of port to the system.
  serveCommand->add_option("--port", serveOptions.port, "Port on 127.0.0.1 (0: any free port)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  serveCommand->add_option("--open", serveOptions.open, "SVG document to start from")
      ->check(CLI::ExistingFile);
  serveCommand->add_option("--seed", serveOptions.seed, "Seed of the random source")
      ->capture_default_str();
  serveCommand->add_flag("--pressure", serveOptions.pressure,
                         "Report pen pressure to the tools (from the browser's pointer events)");

  try {
    // CLI11 reports --help and --version as ParseError too, so they also reach the handler and end
    // through app.exit.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // No command was recognised: say which word was not one, with the commands there are. Any
    // other error (an option's value, a command's own argument) gets the parser's message.
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr &&
        app.get_subcommands().empty()) {
      // The words the parser could not place; for "qvhost pligins" the first is "pligins", giving
      // "unknown command "pligins"; the commands are plugins, about, run, palette, demo, serve".
      const std::vector<std::string> words = app.remaining();
      const std::string problem =
          words.empty()
              ? std::string("name a command:")
              : fmt::format("unknown {} \"{}\"; the commands are",
                            words.front().starts_with('-') ? "option" : "command", words.front());
      fmt::print(stderr, "qvhost: {} {}\n", problem, commandNames(app));
      fmt::print(stderr, "Run with --help for more information.\n");
      // Exit status 2 marks a usage error, as the parser's own errors do, apart from help.
      return 2;
    }
    // Prints the parser's message (or the help text) and returns its exit code, 0 for --help.
    return app.exit(error);
  }
  // The commands turn what they expect into their own errors; whatever else a library throws
  // (memory running out on a huge document) ends the command with a message, never an abort.
  try {
    // A subcommand object tests true only when it was parsed, and require_subcommand(1) lets
    // exactly one be, so at most one of these branches runs.
    if (*pluginsCommand) return qv::app::runPluginsCommand(plugins);
    if (*aboutCommand) return qv::app::runAboutCommand(plugins, aboutName);
    if (*runCommand) return qv::app::runRunCommand(plugins, scriptFile, outputFolder);
    if (*paletteCommand) return qv::app::runPaletteCommand(plugins, paletteName, paletteOptions);
    if (*demoCommand) return qv::app::runDemoCommand(plugins, demoFolder);
    if (*serveCommand) return qv::app::runServeCommand(plugins, serveOptions);
  } catch (const std::bad_alloc&) {
    fmt::print(stderr, "qvhost: out of memory; nothing more was written\n");
  } catch (const std::exception& error) {
    fmt::print(stderr, "qvhost: {}\n", error.what());
  }
  // Reached only when a command threw, since every command's result is returned directly above.
  return 1;
}
