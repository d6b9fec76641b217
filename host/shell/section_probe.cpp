// Finding the popup entries that show hidden items, with the dialog restored afterwards.
#include "shell/section_probe.h"

#include <algorithm>
#include <utility>

#include "adm/control_lookup.h"
#include "shell/host.h"
#include "shell/notification.h"

namespace qv::host::adm {

namespace {

// Everything a procedure can change in a dialog through the suites, to put back after a probe.
struct DialogState {
  // A copy of the dialog record; its item list is what restore compares to detect items made or
  // removed.
  Dialog dialog;
  std::vector<std::pair<ADMItemRef, Item>> items;
  std::vector<std::pair<ADMListRef, ADMEntryRef>> selections;
  std::vector<std::pair<ADMEntryRef, Entry>> entries;
};

// Snapshots by value, walking items in dialog order; for each item with an entry list it records
// the active entry and every entry's record.
DialogState capture(const DialogManager& manager, ADMDialogRef handle) {
  DialogState state{*manager.dialog(handle), {}, {}, {}};
  for (ADMItemRef item : state.dialog.items) {
    const Item& record = *manager.item(item);
    state.items.emplace_back(item, record);
    if (const EntryList* list = manager.list(record.list)) {
      state.selections.emplace_back(record.list, list->active);
      for (ADMEntryRef entry : list->entries)
        state.entries.emplace_back(entry, *manager.entry(entry));
    }
  }
  return state;
}

// False when the dialog no longer has the same records (a procedure made or removed some).
bool restore(DialogManager& manager, ADMDialogRef handle, const DialogState& state) {
  // Writes back entries, then selections, then items, then the dialog record; an entry or list
  // that no longer exists stops it there with false.
  Dialog* dialog = manager.dialog(handle);
  if (dialog == nullptr || dialog->items != state.dialog.items) return false;
  for (const auto& [entry, record] : state.entries) {
    Entry* now = manager.entry(entry);
    if (now == nullptr) return false;
    *now = record;
  }
  for (const auto& [list, active] : state.selections) {
    EntryList* now = manager.list(list);
    if (now == nullptr) return false;
    now->active = active;
  }
  for (const auto& [item, record] : state.items) *manager.item(item) = record;
  *dialog = state.dialog;
  return true;
}

// Selects the entry and then sends the popup the user-changed notification, the same order a
// person's pick produces.
void pick(Host& host, ADMItemRef popup, ADMEntryRef entry) {
  host.dialogs().select(entry, true);
  deliverNotification(host, popup, kADMUserChangedNotifier);
}

// Hidden state is taken from the snapshot, so only items hidden before any pick can count as
// shown.
std::vector<ADMItemRef> hiddenItems(const DialogManager& manager, const Dialog& dialog) {
  std::vector<ADMItemRef> hidden;
  for (ADMItemRef item : dialog.items) {
    if (!manager.item(item)->visible) hidden.push_back(item);
  }
  return hidden;
}

bool showsAny(const RevealingEntry& entry, const std::vector<ADMItemRef>& items) {
  return std::any_of(items.begin(), items.end(),
                     [&entry](ADMItemRef item) { return entry.showsItem(item); });
}

}  // namespace

std::vector<RevealingEntry> revealingEntries(Host& host, ADMDialogRef dialog,
                                             const std::vector<ADMItemRef>& wanted) {
  DialogManager& manager = host.dialogs();
  const Dialog* found = manager.dialog(dialog);
  if (found == nullptr || !found->visible) return {};
  const DialogState before = capture(manager, dialog);
  const std::vector<ADMItemRef> hidden = hiddenItems(manager, before.dialog);
  std::vector<RevealingEntry> revealing;
  // Walks the snapshot's items from last to first, so later-made popups are tried first.
  for (auto it = before.items.rbegin(); it != before.items.rend(); ++it) {
    const auto& [popup, record] = *it;
    if (record.kind != ItemKind::Popup || !record.visible || !record.enabled) continue;
    // Marks where this popup's results begin, so the wanted check below looks only at this popup's
    // entries.
    const std::size_t firstOfPopup = revealing.size();
    const EntryList* list = manager.list(record.list);
    if (list == nullptr) continue;
    const ADMEntryRef original = list->active;
    // Copies the entry list because the procedures run by each pick may change it.
    const std::vector<ADMEntryRef> entries = list->entries;
    for (ADMEntryRef entry : entries) {
      const Entry* picked = manager.entry(entry);
      if (picked == nullptr) return {};  // a procedure removed it
      RevealingEntry shown{popup, record.id, picked->id, picked->text, {}};
      pick(host, popup, entry);
      // A procedure may remove the whole dialog; probing then stops with no result.
      if (manager.dialog(dialog) == nullptr) return {};
      for (ADMItemRef item : hidden) {
        if (manager.item(item) != nullptr && manager.item(item)->visible)
          shown.shows.push_back(item);
      }
      if (!shown.shows.empty()) revealing.push_back(std::move(shown));
    }
    // A popup with no active entry is not picked again.
    if (original != nullptr) pick(host, popup, original);
    // Restoring after each popup means every popup is probed from the captured state; a failed
    // restore discards all results.
    if (!restore(manager, dialog, before)) return {};
    // With `wanted` empty this is always false, so every popup is tried.
    const bool showsWanted =
        std::any_of(revealing.begin() + static_cast<long>(firstOfPopup), revealing.end(),
                    [&wanted](const RevealingEntry& entry) { return showsAny(entry, wanted); });
    if (showsWanted) break;
  }
  return revealing;
}

std::string showingHint(Host& host, ADMDialogRef dialog, const ControlRef& control) {
  const DialogManager& manager = host.dialogs();
  std::vector<ADMItemRef> hidden;
  // A control named by ID is one item (null when the ID is unknown, which isHidden then rejects);
  // a name may match several items.
  if (const int32_t* id = std::get_if<int32_t>(&control)) {
    hidden.push_back(manager.itemWithId(dialog, *id));
  } else {
    hidden = controlsNamed(manager, dialog, std::get<std::string>(control));
  }
  const auto isHidden = [&manager](ADMItemRef item) {
    return manager.item(item) != nullptr && !manager.item(item)->visible;
  };
  // Every matched item must exist and be hidden; otherwise no hint is given.
  if (hidden.empty() || !std::all_of(hidden.begin(), hidden.end(), isHidden)) return {};
  std::string hint;
  int32_t popupId = 0;
  for (const RevealingEntry& entry : revealingEntries(host, dialog, hidden)) {
    if (!showsAny(entry, hidden)) continue;
    // Only entries of the first popup that shows one of the items are joined: entries " Drag" and
    // " Paint" of popup 19 give "; picking " Drag" or " Paint" in popup 19 shows it".
    if (!hint.empty() && entry.popupId != popupId) break;  // one popup is enough
    hint += (hint.empty() ? "" : " or ") + ("\"" + entry.entryText + "\"");
    popupId = entry.popupId;
  }
  if (hint.empty()) return {};
  return "; picking " + hint + " in popup " + std::to_string(popupId) + " shows it";
}

}  // namespace qv::host::adm
