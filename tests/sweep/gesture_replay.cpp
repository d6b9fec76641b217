// Starting the host for a replayed gesture, and running it with a document dump around each
// message.
#include "gesture_replay.h"

#include <algorithm>
#include <exception>
#include <string>

#include "failing_allocation.h"
#include "host_fixture.h"
#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/svg/svg_export.h"
#include "suites/all_suites.h"

namespace qv::test {

namespace {

// The drag: from (100, 100) right and up in three events.
constexpr AIRealPoint kPath[] = {{100, 100}, {130, 110}, {170, 140}, {210, 180}};

}  // namespace

GestureReplay::GestureReplay(const GestureSpec& spec) : spec_(spec) {
  host_ = std::make_unique<host::Host>(host::registerAllSuites);
  for (const char* name : {"QV17_Tessaly1", "QV17_Pivora"}) {
    const host::LoadResult load = host_->loadModule(pluginFile(name));
    if (load.module == nullptr) {
      setupError_ = load.error;
      return;
    }
  }
  host_->startAll();
  module_ = host_->find(spec.plugin);
  if (module_ == nullptr || module_->state != host::ModuleState::Running) {
    setupError_ = spec.plugin + " did not start";
    return;
  }
  if (host_->sendTool(*module_, kSelectorAISelectTool) != kNoErr) {
    setupError_ = "selecting the tool failed";
    return;
  }
  const auto dialogs = host_->dialogs().dialogsOf(module_);
  for (const Setting& setting : spec.settings) {
    const host::adm::ChangeResult result =
        host::adm::changeControl(*host_, dialogs.front(), setting.control, setting.input);
    if (!result.ok() && !setting.ifShown) {
      setupError_ = result.error;
      return;
    }
  }
}

GestureReplay::~GestureReplay() {
  if (host_) host_->shutdownAll();
}

GestureRun GestureReplay::run(const std::function<bool()>& watching) {
  auto document = std::make_unique<host::Document>(612, 792);
  spec_.drawing(*document);
  host_->setDocument(std::move(document));
  host::Document& doc = host_->document();
  const std::size_t shownBefore = host_->frontEnd().size();
  const std::size_t historyBefore = doc.historySize();

  // The starting document is the same every run: read once.
  if (start_.empty()) start_ = host::io::dumpJsonText(doc);
  GestureRun run;
  run.start = start_;
  const std::size_t last = std::size(kPath) - 1;
  bool watched = false;
  for (std::size_t i = 0; i <= last + 1; ++i) {
    EventResult& event = run.events.emplace_back();
    const bool watch = watching();
    watched = watched || watch;
    if (watch) event.before = i == 0 ? start_ : host::io::dumpJsonText(doc);
    const host::DragEvent at{kPath[std::min(i, last)], 0, 0};
    try {
      const CountedAllocations counted;  // the message's own allocations, not the dumps
      if (i == 0) {
        event.error = host_->mouseDown(*module_, at);
      } else if (i <= last) {
        event.error = host_->mouseDrag(*module_, at);
      } else {
        event.error = host_->mouseUp(*module_, at);
      }
    } catch (const std::exception& error) {
      run.escaped = "message " + std::to_string(i) + ": " + error.what();
      return run;
    }
    if (watch && event.error != kNoErr) event.after = host::io::dumpJsonText(doc);
  }
  for (std::size_t i = shownBefore; i < host_->frontEnd().size(); ++i) {
    if (host_->frontEnd()[i].kind == host::FrontEndKind::ErrorAlert) ++run.errorAlerts;
  }
  // An event that answered an error was rolled back to a document that was read before; one
  // that went on after a failing call may have made anything, and must still read back.
  const bool anyFailed = std::any_of(run.events.begin(), run.events.end(),
                                     [](const EventResult& e) { return e.error != kNoErr; });
  if (watched && !anyFailed) {
    const host::io::ImportResult svg = host::io::importSvgText(host::io::exportSvgText(doc).text);
    if (!svg.ok()) run.unreadable = svg.error;
  }
  run.historySteps = doc.historySize() - historyBefore;
  for (std::size_t i = 0; i < run.historySteps; ++i) doc.undoLastStep();
  if (run.historySteps > 0) run.afterUndo = host::io::dumpJsonText(doc);
  run.misuse = host_->takeMisuseLog();
  return run;
}

}  // namespace qv::test
