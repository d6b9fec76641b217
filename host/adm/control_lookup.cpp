// The label rules by which a person names a control.
#include "adm/control_lookup.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace qv::host::adm {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks; newlines stay.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Labels belong to neither group: they are matched by their text in controlsNamed and name a
// control through controlOfLabel.
bool isNamedByLabel(ItemKind kind) { return kind == ItemKind::SpinEdit || kind == ItemKind::Popup; }
bool isNamedByText(ItemKind kind) {
  return kind == ItemKind::CheckBox || kind == ItemKind::PushButton;
}

bool hasEntry(const DialogManager& manager, const Item& popup, const std::string& name) {
  const EntryList* list = manager.list(popup.list);
  // A popup whose list cannot be found counts as holding no entry. The name is compared against
  // entries already made readable.
  return list != nullptr &&
         std::any_of(list->entries.begin(), list->entries.end(), [&](ADMEntryRef entry) {
           return readableText(manager.entry(entry)->text) == name;
         });
}

}  // namespace

std::string readableText(std::string_view text) {
  text = trimmed(text);
  // Only one colon is dropped, and trimming again handles "Size :". So "Size ::" becomes "Size :"
  // after the first trim, then "Size".
  if (!text.empty() && text.back() == ':') text.remove_suffix(1);
  return std::string(trimmed(text));
}

ADMItemRef controlOfLabel(const DialogManager& manager, ADMItemRef label) {
  const Item* named = manager.item(label);
  if (named == nullptr || named->kind != ItemKind::Label) return nullptr;
  const std::vector<ADMItemRef>& items = manager.dialog(named->dialog)->items;
  const auto labelAt = std::find(items.begin(), items.end(), label) - items.begin();
  ADMItemRef best = nullptr;
  std::optional<std::tuple<bool, int32_t, bool, long>> bestKey;
  for (long at = 0; at < static_cast<long>(items.size()); ++at) {
    const Item& control = *manager.item(items[static_cast<std::size_t>(at)]);
    // A candidate must be a spin edit or popup, on exactly the same top, and strictly right of the
    // label's left edge.
    if (!isNamedByLabel(control.kind) || control.rect.top != named->rect.top ||
        control.rect.left <= named->rect.left) {
      continue;
    }
    // A section makes its labels before its controls: one made after the label comes first.
    const auto key =
        std::make_tuple(control.visible != named->visible, control.rect.left - named->rect.left,
                        at < labelAt, std::labs(at - labelAt));
    // Tuples compare in order, and false sorts before true. For example, at an equal gap, a
    // control made three items after the label beats one made just before it.
    if (!bestKey || key < *bestKey) {
      bestKey = key;
      best = items[static_cast<std::size_t>(at)];
    }
  }
  return best;
}

std::string labelOf(const DialogManager& manager, ADMItemRef item) {
  const Item* found = manager.item(item);
  if (found == nullptr) return {};
  // Every kind other than spin edit and popup, labels included, reads as its own text.
  if (!isNamedByLabel(found->kind)) return found->text;
  return labelsOf(manager, found->dialog)[item];
}

std::map<ADMItemRef, std::string> labelsOf(const DialogManager& manager, ADMDialogRef dialog) {
  std::map<ADMItemRef, std::string> labels;
  const Dialog* found = manager.dialog(dialog);
  if (found == nullptr) return labels;
  for (ADMItemRef item : found->items) {
    const Item& named = *manager.item(item);
    // Spin edits and popups start empty, so the second pass can tell which ones are still unnamed.
    labels[item] = isNamedByLabel(named.kind) ? std::string() : named.text;
  }
  // A control's label is the first label in creation order that names it.
  for (ADMItemRef candidate : found->items) {
    const Item& label = *manager.item(candidate);
    if (label.kind != ItemKind::Label) continue;
    if (ADMItemRef control = controlOfLabel(manager, candidate)) {
      std::string& text = labels[control];
      // A label with empty text leaves the control open for a later label.
      if (text.empty()) text = label.text;
    }
  }
  return labels;
}

ADMItemRef besideOf(const DialogManager& manager, ADMItemRef item) {
  const Item* control = manager.item(item);
  // Only spin edits and popups are looked up. Other kinds get null without scanning.
  if (control == nullptr || !isNamedByLabel(control->kind)) return nullptr;
  const std::vector<ADMItemRef>& items = manager.dialog(control->dialog)->items;
  const auto itemAt = std::find(items.begin(), items.end(), item) - items.begin();
  ADMItemRef nearest = nullptr;
  std::optional<std::tuple<int32_t, bool, long>> nearestKey;
  for (long at = 0; at < static_cast<long>(items.size()); ++at) {
    const Item& other = *manager.item(items[static_cast<std::size_t>(at)]);
    // A value stands by a label or a popup; a popup by a label only.
    const bool seen = other.kind == ItemKind::Label ||
                      (other.kind == ItemKind::Popup && control->kind == ItemKind::SpinEdit);
    // The neighbour must sit strictly to the left, on the same top and with the same visibility.
    // The control itself is excluded.
    if (!seen || at == itemAt || other.rect.top != control->rect.top ||
        other.rect.left >= control->rect.left || other.visible != control->visible) {
      continue;
    }
    // Nearest on the row first; among sections laid over each other, one made before the
    // control (as a section's labels are), then the nearest in creation order.
    const auto key =
        std::make_tuple(control->rect.left - other.rect.left, at > itemAt, std::labs(at - itemAt));
    // A smaller gap wins first. At an equal gap, an item made before the control wins, then the
    // one nearest in creation order.
    if (!nearestKey || key < *nearestKey) {
      nearestKey = key;
      nearest = items[static_cast<std::size_t>(at)];
    }
  }
  return nearest;
}

std::vector<ADMItemRef> controlsNamed(const DialogManager& manager, ADMDialogRef dialog,
                                      std::string_view name) {
  const std::string wanted = readableText(name);
  const Dialog* found = manager.dialog(dialog);
  std::vector<ADMItemRef> controls;
  // A name that reads as empty, such as " : ", matches nothing.
  if (found == nullptr || wanted.empty()) return controls;
  const auto add = [&controls](ADMItemRef item) {
    if (item != nullptr && std::find(controls.begin(), controls.end(), item) == controls.end()) {
      controls.push_back(item);
    }
  };
  for (ADMItemRef item : found->items) {
    const Item& candidate = *manager.item(item);
    if (readableText(candidate.text) != wanted) continue;
    if (isNamedByText(candidate.kind)) add(item);
    // add drops the null controlOfLabel gives for an unmatched label. It also drops repeats, so
    // two labels naming the same control add it once.
    if (candidate.kind == ItemKind::Label) add(controlOfLabel(manager, item));
  }
  // Popup entries are searched only as a fallback, so any text or label match hides entry matches.
  if (!controls.empty()) return controls;
  for (ADMItemRef item : found->items) {
    const Item& candidate = *manager.item(item);
    if (candidate.kind == ItemKind::Popup && hasEntry(manager, candidate, wanted)) add(item);
  }
  return controls;
}

}  // namespace qv::host::adm
