// Carries out script steps through the host. Touches the host's document and modules, and
// writes the files that save steps name (each completely or not at all).
#include "script_runner.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "app/host_session.h"
#include "document_files.h"
#include "pica/error_text.h"
#include "shell/control_change.h"
#include "shell/section_probe.h"

namespace qv::app {

namespace {

// Thrown for any step the runner refuses. runScript catches it together with every other
// std::exception and reports its text as the failing step's message.
struct StepError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds what carries over from one step of a script to the next: the chosen tool module and how
// many front-end events have already been printed.
class Runner {
 public:
  Runner(host::Host& host, const std::filesystem::path& outputFolder,
         std::optional<std::filesystem::path> input, std::ostream& out, std::ostream& err)
      : host_(host), outputFolder_(outputFolder), input_(std::move(input)), out_(out), err_(err) {}

  // Dispatches to the apply overload for whichever step type the variant holds. reportShown runs
  // only after apply returns, so the alerts of a step that throws are not printed.
  void run(const Step& step) {
    std::visit([this](const auto& s) { apply(s); }, step);
    reportShown();
  }

 private:
  host::Document& document() { return host_.document(); }

  // Script points are in SVG space, where y grows downward, so v is flipped against the document
  // height. Example: with a height of 600, the point (10, 100) becomes (10, 500).
  AIRealPoint toDocument(AIRealPoint svg) { return {svg.h, document().height() - svg.v}; }

  // Visits every art in the document and keeps the first whose id matches, so with duplicate ids
  // the earliest in forEach order wins. The const_cast lets steps change the art they find through
  // the const visitor.
  host::Art* byId(const std::string& id) {
    host::Art* found = nullptr;
    document().forEach([&](const host::Art& art) {
      if (found == nullptr && art.id == id) found = const_cast<host::Art*>(&art);
    });
    if (found == nullptr) throw StepError("no art with id \"" + id + "\"");
    return found;
  }

  // Every id and point index is checked before the selection is touched, so a refused step leaves
  // the earlier selection in place.
  void apply(const SelectStep& step) {
    std::vector<host::Art*> chosen;
    for (const std::string& id : step.ids) chosen.push_back(byId(id));
    // Point indices refer to the first listed id only, and that art must be a path. Example: index
    // 3 on a path of 3 segments is refused.
    if (step.points) {
      host::Art& path = *chosen.front();
      if (path.type != kPathArt) throw StepError("\"" + path.id.str() + "\" is not a path");
      for (int index : *step.points) {
        if (static_cast<std::size_t>(index) >= path.segments.size()) {
          throw StepError(fmt::format("\"{}\" has no point {} (it has {})", path.id, index,
                                      path.segments.size()));
        }
      }
    }
    document().deselectAll();
    // With `all`, every layer's top-level art is selected first, and the named art is then
    // selected as well.
    if (step.all) {
      for (const host::Layer& layer : document().layers()) {
        for (host::Art* art : layer.art) document().select(*art, true);
      }
    }
    for (host::Art* art : chosen) document().select(*art, true);
    // Every anchor of the path is cleared first, so only the listed indices end up selected.
    if (step.points) {
      host::Art& path = *chosen.front();
      std::fill(path.segmentSelection.begin(), path.segmentSelection.end(),
                int16_t{kSegmentNotSelected});
      for (int index : *step.points) {
        path.segmentSelection[static_cast<std::size_t>(index)] = kSegmentPointSelected;
      }
    }
  }

  // The plug-in must be loaded and running. A different, previously chosen tool is sent a deselect
  // message first, and its answer is ignored.
  void apply(const ToolStep& step) {
    host::PluginModule* module = host_.find(step.plugin);
    if (module == nullptr || module->state != host::ModuleState::Running) {
      throw StepError("no running plug-in named \"" + step.plugin + "\"");
    }
    if (tool_ != nullptr && tool_ != module) host_.sendTool(*tool_, kSelectorAIDeselectTool);
    tool_ = module;
    // tool_ is set before the select message is sent, so check names this module if it answers
    // with an error.
    check(host_.sendTool(*module, kSelectorAISelectTool), "selecting the tool");
  }

  void apply(const SetStep& step) {
    if (tool_ == nullptr) throw StepError("no tool is selected");
    const auto dialogs = host_.dialogs().dialogsOf(tool_);
    if (dialogs.empty()) throw StepError(tool_->name() + " has no options palette");
    // The step's item ID, when present, takes the place of its control reference. The change goes
    // to the first options palette of the current tool.
    host::adm::ControlRef control = step.control;
    if (step.itemID) control = *step.itemID;
    host::adm::ControlInput input;
    // Copies whichever alternative the step's value holds into the control input.
    std::visit([&input](const auto& value) { input = value; }, step.value);
    const host::adm::ChangeResult result =
        host::adm::changeControl(host_, dialogs.front(), control, input);
    if (!result.ok()) {
      throw StepError(result.error + host::adm::showingHint(host_, dialogs.front(), control));
    }
  }

  // The first event becomes the mouse down, every later event a drag, and the last event is sent
  // again as the mouse up. A single event gives a down and an up at the same point.
  void apply(const DragStep& step) {
    if (tool_ == nullptr) throw StepError("no tool is selected (add a tool step first)");
    const std::size_t stepsBefore = document().historySize();
    const std::size_t artBefore = document().artCount();
    auto event = [&](const DragEventSpec& spec) {
      return host::DragEvent{toDocument(spec.point), spec.modifiers,
                             static_cast<AIToolPressure>(spec.pressure)};
    };
    check(host_.mouseDown(*tool_, event(step.events.front())), "mouse down");
    for (std::size_t i = 1; i < step.events.size(); ++i) {
      const SPErr error = host_.mouseDrag(*tool_, event(step.events[i]));
      // When a drag event fails, a mouse up is still sent at that point so the tool can end its
      // gesture, and then check throws. The answer to that mouse up is ignored.
      if (error != kNoErr) {
        host_.mouseUp(*tool_, event(step.events[i]));
        check(error, fmt::format("drag event {}", i));
      }
    }
    check(host_.mouseUp(*tool_, event(step.events.back())), "mouse up");
    // An unchanged history size means the tool recorded no undoable step. That, and not the object
    // count, decides whether the drag changed anything.
    if (document().historySize() == stepsBefore) {
      fmt::print(out_,
                 "drag: nothing changed (no selection the tool works on, or a drag too "
                 "short for its mode)\n");
    } else {
      fmt::print(out_, "drag: {} objects in the document (before: {})\n", document().artCount(),
                 artBefore);
    }
  }

  void apply(const UndoStep&) {
    if (!document().undoLastStep()) throw StepError("there is nothing to undo");
  }

  void apply(const SaveStep& step) {
    // Relative names are placed inside outputFolder_; an absolute name replaces the folder under
    // path operator/.
    const std::filesystem::path file = outputFolder_ / step.file;
    // input_ is empty when the script starts from a blank document, so the overwrite check applies
    // only to an opened SVG.
    if (input_ && sameFile(file, *input_)) {
      throw StepError("saving to " + file.string() +
                      " would overwrite the script's document; save under another name");
    }
    const std::string error = saveDocument(document(), file, err_);
    // saveDocument returns an empty string on success; any other text becomes the step's error.
    if (!error.empty()) throw StepError(error);
    fmt::print(out_, "wrote {}\n", file.string());
  }

  // equivalent needs both files to exist. For a file not yet written, the comparison falls back to
  // the weakly canonical forms. The error_code overloads report failure instead of throwing.
  static bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    return std::filesystem::weakly_canonical(a, error) ==
           std::filesystem::weakly_canonical(b, error);
  }

  // Turns a module's error answer into a step error that names the current tool and the action.
  // Every caller has set tool_ before calling it.
  void check(SPErr error, const std::string& what) {
    if (error != kNoErr) {
      throw StepError(
          fmt::format("{} answered {} at {}", tool_->name(), host::describeError(error), what));
    }
  }

  // Prints what the modules asked the front end to show since the last step.
  void reportShown() {
    // shown_ counts the events already printed, so each event is reported once across steps. Error
    // alerts go to err, About alerts and boxes go to out, and cursor events are dropped.
    const auto& events = host_.frontEnd();
    for (; shown_ < events.size(); ++shown_) {
      const host::FrontEndEvent& event = events[shown_];
      const std::string who = event.module != nullptr ? event.module->name() : "host";
      switch (event.kind) {
        case host::FrontEndKind::ErrorAlert:
          fmt::print(err_, "{} alert: {}\n", who, event.text);
          break;
        case host::FrontEndKind::AboutAlert:
        case host::FrontEndKind::AboutBox:
          fmt::print(out_, "{} about: {} {}\n", who, event.title, event.text);
          break;
        case host::FrontEndKind::Cursor:
          break;
      }
    }
  }

  host::Host& host_;
  std::filesystem::path outputFolder_;
  std::optional<std::filesystem::path> input_;  // the document the script opened
  std::ostream& out_;
  std::ostream& err_;
  // Stays set across steps until a later tool step replaces it. Set and drag steps refuse to run
  // without it.
  host::PluginModule* tool_ = nullptr;
  std::size_t shown_ = 0;
};

}  // namespace

// Starts the host with the script's pressure and seed, then fails if no plug-in is running. It
// installs either the opened SVG or a blank document of the script's size, and the script's
// swatches, when given, replace the document's own. Steps then run in order, and the first failure
// ends the run.
RunOutcome runScript(const Script& script, const std::filesystem::path& pluginsFolder,
                     const std::filesystem::path& outputFolder, std::ostream& out,
                     std::ostream& err) {
  host::HostOptions options;
  options.systemHasPressure = script.pressure;
  options.seed = script.seed;
  HostSession session = startHost(pluginsFolder, options);
  if (!session.anyRunning()) return {false, "no plug-in could be started"};
  host::Host& host = *session.host;

  if (script.svg) {
    std::string error;
    std::unique_ptr<host::Document> document;
    // bad_alloc is caught so that an oversized SVG yields a message; other failures come back
    // through `error` with a null document.
    try {
      document = openDocument(*script.svg, error, err);
    } catch (const std::bad_alloc&) {
      error = script.svg->string() + ": too large to open (out of memory)";
    }
    if (!document) return {false, "document: " + error};
    host.setDocument(std::move(document));
  } else {
    host.setDocument(std::make_unique<host::Document>(script.width, script.height));
  }
  if (script.swatches) {
    auto& swatches = host.document().swatches();
    // Clearing first means the script's list replaces the document's swatches instead of adding to
    // them.
    swatches.clear();
    for (const Swatch& swatch : *script.swatches) swatches.push_back({swatch.name, swatch.color});
  }

  Runner runner(host, outputFolder, script.svg, out, err);
  for (std::size_t i = 0; i < script.steps.size(); ++i) {
    try {
      runner.run(script.steps[i]);
    } catch (const std::exception& error) {
      // StepError, and whatever a library throws on the way (out of memory on a huge save).
      return {false, fmt::format("step {} ({}): {}", script.stepLines[i], stepName(script.steps[i]),
                                 error.what())};
    }
  }
  return {true, {}};
}

}  // namespace qv::app
