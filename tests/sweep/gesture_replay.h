// One gesture of a tool module, replayed as often as a test wants against the same starting
// document: the host started with both modules, the tool selected with its options set, then
// mouse down, a few drag events and mouse up (the allocations made while a message is sent are
// counted, failing_allocation.h). Records what the gesture did (document dumps
// before and after each event, the result of each message, the alerts shown) so that a test
// can compare a run with a failing host call against the document it must leave.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/control_change.h"
#include "shell/host.h"

namespace qv::test {

// An option change made in the palette as a person makes it; `ifShown` ones are skipped by a
// tool whose palette section has no such control.
struct Setting {
  host::adm::ControlRef control;
  host::adm::ControlInput input;
  bool ifShown = false;
};
using PaletteSettings = std::vector<Setting>;

struct GestureSpec {
  std::string name;
  std::string plugin;
  PaletteSettings settings;
  // Builds the starting document's art and selection.
  std::function<void(host::Document&)> drawing;
};

struct EventResult {
  SPErr error = kNoErr;
  // The document (JSON dump) before and after the event, kept for an event that failed.
  std::string before;
  std::string after;
};

struct GestureRun {
  std::string start;                // the document before mouse down
  std::vector<EventResult> events;  // mouse down, drags, mouse up
  std::size_t errorAlerts = 0;
  std::size_t historySteps = 0;  // steps the gesture added to the undo history
  std::string afterUndo;         // the document after undoing them ("" when none)
  std::vector<std::string> misuse;
  std::string unreadable;  // why the document could not be read back, or ""
  // An exception that left the host while it sent a message (the run stops there), or "".
  std::string escaped;
};

class GestureReplay {
 public:
  // Starts a host with both modules and sets up the tool; `error` says what went wrong.
  explicit GestureReplay(const GestureSpec& spec);
  ~GestureReplay();
  const std::string& setupError() const { return setupError_; }

  // Runs the gesture on a fresh starting document. While `watching()` says so, the document
  // is kept before each event so that a failed event can be compared with it; a watched run
  // in which no event answered an error also checks that the document can be read back. Dumps
  // are the cost of a run: a sweep watches only until its failure has fired.
  GestureRun run(const std::function<bool()>& watching = [] { return false; });

  host::Host& host() { return *host_; }
  host::PluginModule& module() { return *module_; }

 private:
  GestureSpec spec_;
  std::unique_ptr<host::Host> host_;
  host::PluginModule* module_ = nullptr;
  std::string setupError_;
  std::string start_;  // the starting document's dump
};

}  // namespace qv::test
