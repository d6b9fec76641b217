// The message-order player: one byte picks an operation, the bytes after it its arguments; it
// drives the host the way the host drives modules (a module whose code was unloaded is
// reloaded before it is sent anything; a module that is not started is sent nothing).
#include "message_sequence.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "AIMenu.h"
#include "art_builders.h"
#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/svg/svg_export.h"
#include "pica/module_code.h"
#include "shell/control_change.h"
#include "shell/host.h"
#include "suites/all_suites.h"

namespace qv::fuzz {

namespace {

class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool empty() const { return at_ >= bytes_.size(); }
  uint8_t next() { return empty() ? 0 : bytes_[at_++]; }
  // A number in [0, 1].
  double fraction() { return next() / 255.0; }
  std::size_t pick(std::size_t count) { return count == 0 ? 0 : next() % count; }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

// A document with paths, a compound path and a group, the first two selected.
std::unique_ptr<host::Document> drawing(int variant) {
  auto doc = std::make_unique<host::Document>(612, 792);
  host::Document& d = *doc;
  d.select(test::addSquare(d, 100 + 20 * variant, 100, 20), true);
  d.select(test::addCompound(d, {160, 190}, 100, 20), true);
  host::Art& group = d.create(kGroupArt);
  test::addSquare(d, 300, 300, 10, {nullptr, &group});
  if (variant == 1) {
    host::Art& open = test::addSquare(d, 50, 400, 30);
    open.closed = false;
    open.segmentSelection = {kSegmentNotSelected, kSegmentPointSelected, kSegmentPointSelected,
                             kSegmentNotSelected};
    d.setSelected(open, true);
  }
  return doc;
}

class Player {
 public:
  Player(host::Host& host, Bytes& bytes, std::vector<std::string>& trace)
      : host_(host), bytes_(bytes), trace_(trace) {}

  void step() {
    switch (bytes_.next() % 13) {
      case 0:
        selectTool(module());
        break;
      case 1:
        if (tool_ != nullptr && ready(*tool_)) {
          note("deselect " + tool_->name(), host_.sendTool(*tool_, kSelectorAIDeselectTool));
        }
        tool_ = nullptr;
        break;
      case 2:
      case 3:
      case 4:
      case 5:
        mouse();
        break;
      case 6:
        changeControl(module());
        break;
      case 7: {
        host::PluginModule& m = module();
        if (m.state == host::ModuleState::Running) note("unload " + m.name(), host_.unload(m));
        if (bytes_.next() % 2 == 0 && m.state == host::ModuleState::Unloaded) {
          note("reload " + m.name(), host_.reload(m));
        }
        break;
      }
      case 8: {
        host::PluginModule& m = module();
        if (ready(m)) note("shutdown " + m.name(), host_.shutdown(m));
        if (bytes_.next() % 4 != 0 && m.state == host::ModuleState::ShutDown) {
          note("startup " + m.name(), host_.startup(m));
        }
        break;
      }
      case 9:
        host_.setDocument(drawing(bytes_.next() % 2));
        note("new document");
        break;
      case 10:
        changeSelection();
        break;
      case 11:
        if (host_.gesturePhase() == host::GesturePhase::None && host_.document().undoLastStep()) {
          note("undo");
        }
        break;
      case 12:
        pickAbout();
        break;
    }
  }

 private:
  host::PluginModule& module() {
    const auto& modules = host_.modules();
    return *modules[bytes_.pick(modules.size())];
  }

  // Whether the module can be sent a message, reloading its code first as a host does.
  bool ready(host::PluginModule& m) {
    if (m.state == host::ModuleState::Unloaded) host_.reload(m);
    return m.state == host::ModuleState::Running || m.state == host::ModuleState::Degraded;
  }

  void selectTool(host::PluginModule& m) {
    if (!ready(m)) return;
    if (tool_ != nullptr && tool_ != &m && ready(*tool_)) {
      host_.sendTool(*tool_, kSelectorAIDeselectTool);
    }
    tool_ = &m;
    note("select " + m.name(), host_.sendTool(m, kSelectorAISelectTool));
  }

  void mouse() {
    if (tool_ == nullptr || !ready(*tool_)) return;
    const uint8_t kind = bytes_.next() % 4;
    host::DragEvent event;
    event.point.h = static_cast<AIReal>(bytes_.fraction() * 612);
    event.point.v = static_cast<AIReal>(bytes_.fraction() * 792);
    const uint8_t keys = bytes_.next();  // Shift, Alt, Ctrl
    event.modifiers =
        ((keys & 1) != 0 ? 0x20 : 0) | ((keys & 2) != 0 ? 0x40 : 0) | ((keys & 4) != 0 ? 0x200 : 0);
    event.pressure = static_cast<AIToolPressure>(bytes_.next());
    switch (kind) {
      case 0:
        note("mouse down " + tool_->name(), host_.mouseDown(*tool_, event));
        break;
      case 1:
      case 2:
        note("drag " + tool_->name(), host_.mouseDrag(*tool_, event));
        break;
      case 3:
        note("mouse up " + tool_->name(), host_.mouseUp(*tool_, event));
        break;
    }
  }

  // A change a person could make: a visible, enabled control set to a value in its range.
  void changeControl(host::PluginModule& m) {
    if (!ready(m)) return;
    const auto dialogs = host_.dialogs().dialogsOf(&m);
    if (dialogs.empty()) return;
    const host::adm::Dialog* dialog = host_.dialogs().dialog(dialogs.front());
    if (dialog == nullptr || dialog->items.empty()) return;
    const host::adm::Item& item =
        *host_.dialogs().item(dialog->items[bytes_.pick(dialog->items.size())]);
    host::adm::ControlInput input;
    switch (item.kind) {
      case host::adm::ItemKind::SpinEdit:
        input = item.number.min() + bytes_.fraction() * (item.number.max() - item.number.min());
        break;
      case host::adm::ItemKind::CheckBox:
        input = !item.checked;
        break;
      case host::adm::ItemKind::Popup: {
        const host::adm::EntryList* list = host_.dialogs().list(item.list);
        if (list == nullptr || list->entries.empty()) return;
        input = static_cast<double>(
            host_.dialogs().entry(list->entries[bytes_.pick(list->entries.size())])->id);
        break;
      }
      case host::adm::ItemKind::PushButton:
        break;
      case host::adm::ItemKind::Label:
        return;
    }
    // Hidden or disabled controls are refused with nothing changed, as for a person.
    if (host::adm::changeControl(host_, dialogs.front(), item.id, input).ok()) {
      note("change " + m.name() + " item " + std::to_string(item.id));
    }
  }

  void changeSelection() {
    host::Document& doc = host_.document();
    std::vector<host::Art*> top;
    for (const host::Layer& layer : doc.layers())
      top.insert(top.end(), layer.art.begin(), layer.art.end());
    note("selection changed");
    switch (bytes_.next() % 3) {
      case 0:
        doc.deselectAll();
        break;
      case 1:
        for (host::Art* art : top) doc.select(*art, true);
        break;
      case 2:
        if (!top.empty()) {
          host::Art& art = *top[bytes_.pick(top.size())];
          doc.select(art, !art.selected);
        }
        break;
    }
  }

  void pickAbout() {
    const std::vector<AIMenuItemHandle> entries = host_.menus().entriesUnder(kAboutMenuGroup);
    if (entries.empty()) return;
    const AIMenuItemHandle entry = entries[bytes_.pick(entries.size())];
    const host::MenuItem* item = host_.menus().item(entry);
    for (const auto& m : host_.modules()) {
      if (m.get() == item->owner && !ready(*m)) return;
    }
    note("about", host_.pickMenuItem(entry));
  }

  void note(const std::string& what, SPErr error = kNoErr) {
    trace_.push_back(error == kNoErr ? what : what + " -> " + std::to_string(error));
  }

  host::Host& host_;
  Bytes& bytes_;
  std::vector<std::string>& trace_;
  host::PluginModule* tool_ = nullptr;
};

// Documents up to this many art objects are read back. The copy tools can grow one to a
// hundred thousand objects in a few steps, whose round trip takes seconds in a sanitized build
// and finds nothing a small one does not: every kind of art and attribute a step makes
// appears in small documents too.
constexpr std::size_t kReadBackArt = 2000;

// Whether the document's SVG export and JSON dump read back; empty when they do, or when the
// document is too large to be worth the round trip.
std::string readBack(const host::Document& doc) {
  if (doc.artCount() > kReadBackArt) return {};
  const host::io::ImportResult svg = host::io::importSvgText(host::io::exportSvgText(doc).text);
  if (!svg.ok()) return "the SVG export does not read back: " + svg.error;
  const host::io::ImportResult json = host::io::importJsonText(host::io::dumpJsonText(doc));
  if (!json.ok()) return "the JSON dump does not read back: " + json.error;
  return {};
}

}  // namespace

SequenceOutcome playSequence(const std::filesystem::path& pluginsFolder,
                             std::span<const uint8_t> bytes) {
  SequenceOutcome outcome;
  host::Host host(host::registerAllSuites);
  for (const char* name : {"QV17_Pivora", "QV17_Tessaly1"}) {
    const host::LoadResult load =
        host.loadModule(pluginsFolder / (std::string(name) + host::kModuleFileExtension));
    if (load.module == nullptr) {
      outcome.broken = load.error;
      return outcome;
    }
  }
  host.startAll();
  host.setDocument(drawing(0));
  Bytes input(bytes);
  Player player(host, input, outcome.trace);
  while (!input.empty() && outcome.steps < 400) {
    player.step();
    ++outcome.steps;
    if (outcome.steps % 16 == 0 || input.empty()) {
      outcome.broken = readBack(host.document());
      if (!outcome.broken.empty()) return outcome;
    }
  }
  // A gesture still open ends as the host ends it before shutting down.
  host.shutdownAll();
  for (const auto& module : host.modules()) {
    const host::Holdings held = host.holdings(*module);
    if (!held.empty()) {
      outcome.broken = module->name() + " holds " + std::to_string(held.blocks) + " blocks, " +
                       std::to_string(held.strings) + " strings, " + std::to_string(held.handles) +
                       " handles and " + std::to_string(held.suites) + " suites after shutdown";
      return outcome;
    }
  }
  return outcome;
}

}  // namespace qv::fuzz
