// `qvhost palette NAME [--tool ENTRY] [--all]`: selects module NAME's tool as a person would
// ("AI Select"), optionally picks the entry of the popup that chooses among the palette's
// sections (the copy tool's tool popup), and prints every dialog the module then holds with
// the state of each item a person can see, in creation order; hidden items only with --all,
// each with the popup entry that shows it. Reads the host's dialog manager through the
// front-end view; picking an entry and finding what shows a hidden item run module code.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "adm/control_lookup.h"
#include "adm/dialog_view.h"
#include "commands.h"
#include "host_session.h"
#include "pica/error_text.h"
#include "shell/control_change.h"
#include "shell/section_probe.h"

namespace qv::app {

namespace {

using host::adm::ItemKind;
using host::adm::RevealingEntry;

std::string number(double value, int32_t places) { return fmt::format("{:.{}f}", value, places); }

// What a person reads beside a spin edit or popup: the label that names it, the label of its
// row when it is the row's second value (which only its ID reaches), or the popup it stands by.
std::string labelText(const host::adm::DialogManager& manager, const host::adm::ItemView& view) {
  if (!view.label.empty()) return fmt::format("label \"{}\"", view.label);
  const ADMItemRef beside = host::adm::besideOf(manager, view.handle);
  if (beside == nullptr) return "label none";
  const host::adm::Item& item = *manager.item(beside);
  if (item.kind == ItemKind::Label) {
    return fmt::format("label \"{}\" (second value on the row: set it by ID)", item.text);
  }
  return fmt::format("beside popup {}", item.id);
}

// Where a hidden item comes from: " (shown by popup 19 entry 1 " Drag")", or "".
std::string shownBy(const std::vector<RevealingEntry>& revealing, ADMItemRef item) {
  std::string text;
  for (const RevealingEntry& entry : revealing) {
    if (!entry.showsItem(item)) continue;
    text += fmt::format("{}popup {} entry {} \"{}\"", text.empty() ? " (shown by " : " or ",
                        entry.popupId, entry.entryId, entry.entryText);
  }
  return text.empty() ? text : text + ")";
}

std::string itemLine(const host::adm::DialogManager& manager, const host::adm::ItemView& view,
                     const std::vector<RevealingEntry>& revealing) {
  const host::adm::Item& item = view.item;
  std::string line =
      fmt::format("  item {:<4} {:<11} rect {} {} {} {}", item.id, host::adm::kindName(item.kind),
                  item.rect.left, item.rect.top, item.rect.right, item.rect.bottom);
  if (item.kind == ItemKind::SpinEdit || item.kind == ItemKind::Popup) {
    line += "  " + labelText(manager, view);
  } else {
    line += fmt::format("  text \"{}\"", item.text);
  }
  if (item.kind == ItemKind::SpinEdit) {
    line += fmt::format("  value {}  range {}..{}  decimals {}",
                        number(item.number.value(), item.precision),
                        number(item.number.min(), item.precision),
                        number(item.number.max(), item.precision), item.precision);
  } else if (item.kind == ItemKind::CheckBox) {
    line += item.checked ? "  value on" : "  value off";
  } else if (item.kind == ItemKind::Popup) {
    std::string selected = "none";
    for (const host::adm::EntryView& entry : view.entries) {
      if (entry.selected) selected = fmt::format("{} \"{}\"", entry.id, entry.text);
    }
    line += fmt::format("  value {}  entries {}", selected, view.entries.size());
  }
  line += item.visible ? "  visible" : "  hidden" + shownBy(revealing, view.handle);
  line += item.enabled ? "  enabled" : "  disabled";
  return line;
}

void printDialog(const host::adm::DialogManager& manager, const host::adm::DialogView& view,
                 const std::vector<RevealingEntry>& revealing, bool all) {
  const host::adm::Dialog& dialog = view.dialog;
  const ADMRect& b = dialog.bounds;
  fmt::print("dialog \"{}\"\n", dialog.name);
  fmt::print("  title \"{}\"\n  style {}\n", dialog.title, dialog.style);
  fmt::print("  size {} x {}\n", b.right - b.left, b.bottom - b.top);
  fmt::print("  bounds {} {} {} {} (left top right bottom)\n", b.left, b.top, b.right, b.bottom);
  fmt::print("  {}\n", dialog.visible ? "visible" : "hidden");
  const auto visible = std::count_if(view.items.begin(), view.items.end(),
                                     [](const host::adm::ItemView& v) { return v.item.visible; });
  const auto hidden = static_cast<long>(view.items.size()) - visible;
  if (all || hidden == 0) {
    fmt::print("  {} items, in creation order:\n", view.items.size());
  } else {
    fmt::print(
        "  {} items, {} of them hidden (--all lists them); the visible, in creation order:\n",
        view.items.size(), hidden);
  }
  for (const host::adm::ItemView& item : view.items) {
    if (!all && !item.item.visible) continue;
    fmt::print("{}\n", itemLine(manager, item, revealing));
    for (const host::adm::EntryView& entry : item.entries) {
      fmt::print("      entry {} \"{}\"{}\n", entry.id, entry.text,
                 entry.selected ? "  selected" : "");
    }
  }
}

AIToolHandle firstToolOf(host::Host& host, const host::PluginModule& module) {
  for (const host::Tool& tool : host.tools().tools()) {
    if (tool.owner == &module) return tool.handle;
  }
  return nullptr;
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// `words` stands in `text` as whole words ("drag" in "tessaly1 - drag plug-in").
bool containsWords(const std::string& text, const std::string& words) {
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
    const std::size_t end = at + words.size();
    const bool startsWord = at == 0 || text[at - 1] == ' ';
    const bool endsWord = end == text.size() || text[end] == ' ';
    if (startsWord && endsWord) return true;
  }
  return false;
}

struct SectionEntry {
  int32_t popupId = 0;
  int32_t entryId = 0;
  std::string text;
};

// Every entry of the popups that show and hide sections, in popup and list order.
std::vector<SectionEntry> sectionEntries(const host::adm::DialogManager& manager,
                                         const std::vector<RevealingEntry>& revealing) {
  std::vector<SectionEntry> entries;
  std::set<ADMItemRef> popups;
  for (const RevealingEntry& shown : revealing) {
    if (!popups.insert(shown.popup).second) continue;
    const host::adm::Item& popup = *manager.item(shown.popup);
    for (ADMEntryRef entry : manager.list(popup.list)->entries) {
      entries.push_back({popup.id, manager.entry(entry)->id, manager.entry(entry)->text});
    }
  }
  return entries;
}

// The section entries `wanted` means: an entry ID, an entry's whole text, or words of exactly
// one entry's text; case is ignored.
std::vector<SectionEntry> entriesMeant(const std::vector<SectionEntry>& entries,
                                       const std::string& wanted) {
  const std::string key = lowered(host::adm::readableText(wanted));
  std::vector<SectionEntry> meant;
  const auto keep = [&](auto matches) {
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(meant), matches);
    return !meant.empty();
  };
  if (keep([&](const SectionEntry& e) { return std::to_string(e.entryId) == key; })) return meant;
  if (keep(
          [&](const SectionEntry& e) { return lowered(host::adm::readableText(e.text)) == key; })) {
    return meant;
  }
  keep([&](const SectionEntry& e) { return containsWords(lowered(e.text), key); });
  return meant;
}

// Picks the section entry `wanted` names; the reason when it cannot.
std::string pickSection(host::Host& host, ADMDialogRef dialog, const std::string& wanted) {
  const std::vector<SectionEntry> entries =
      sectionEntries(host.dialogs(), host::adm::revealingEntries(host, dialog));
  if (entries.empty()) return "--tool: the palette has no popup that shows other controls";
  const std::vector<SectionEntry> meant = entriesMeant(entries, wanted);
  if (meant.size() != 1) {
    std::string listed;
    for (const SectionEntry& entry : entries) {
      listed +=
          fmt::format("\n  popup {} entry {} \"{}\"", entry.popupId, entry.entryId, entry.text);
    }
    return fmt::format("--tool \"{}\" {}; the entries are:{}", wanted,
                       meant.empty() ? "matches no entry" : "matches more than one entry", listed);
  }
  const host::adm::ChangeResult result = host::adm::changeControl(
      host, dialog, meant.front().popupId, static_cast<double>(meant.front().entryId));
  return result.error;
}

}  // namespace

int runPaletteCommand(const std::filesystem::path& pluginsFolder, const std::string& name,
                      const PaletteOptions& options) {
  HostSession session = startHost(pluginsFolder);
  host::Host& host = *session.host;
  host::PluginModule* module = host.find(name);
  if (module == nullptr || module->state != host::ModuleState::Running) {
    fmt::print(stderr, "qvhost: no running module named \"{}\"\n", name);
    return 1;
  }
  const SPErr error =
      host.sendTool(*module, kSelectorAISelectTool, {}, 0, firstToolOf(host, *module));
  for (const std::string& line : host.misuseLog()) fmt::print(stderr, "qvhost: misuse: {}\n", line);
  const std::vector<ADMDialogRef> dialogs = host.dialogs().dialogsOf(module);
  if (dialogs.empty()) {
    fmt::print(stderr, "qvhost: {} made no palette when its tool was selected\n", name);
    return 1;
  }
  if (error != kNoErr) {
    fmt::print(stderr, "qvhost: {} answered \"AI Select\" with error {}\n", name,
               host::describeError(error));
    return 1;
  }
  if (!options.tool.empty()) {
    const std::string why = pickSection(host, dialogs.front(), options.tool);
    if (!why.empty()) {
      fmt::print(stderr, "qvhost: {}\n", why);
      return 1;
    }
  }
  for (ADMDialogRef dialog : dialogs) {
    const std::vector<RevealingEntry> revealing =
        options.all ? host::adm::revealingEntries(host, dialog) : std::vector<RevealingEntry>{};
    printDialog(host.dialogs(), *host::adm::describeDialog(host.dialogs(), dialog), revealing,
                options.all);
  }
  return 0;
}

}  // namespace qv::app
