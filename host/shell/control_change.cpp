// The front end's control changes: lookup, refusal, the value a person would see, notification.
#include "shell/control_change.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "adm/control_lookup.h"
#include "shell/host.h"
#include "shell/notification.h"

namespace qv::host::adm {

namespace {

// "spin edit 20 "Columns"", or "spin edit 20" when nothing names it.
std::string nameOf(const DialogManager& manager, ADMItemRef item) {
  // The item must exist: the lookup result is dereferenced without a check.
  const Item& found = *manager.item(item);
  const std::string label = readableText(labelOf(manager, item));
  std::string name = std::string(kindName(found.kind)) + " " + std::to_string(found.id);
  return label.empty() ? name : name + " \"" + label + "\"";
}

ChangeResult findControl(const DialogManager& manager, ADMDialogRef dialog,
                         const ControlRef& control) {
  // The dialog must exist. changeControl checks this before calling.
  const std::string inDialog = " in dialog \"" + manager.dialog(dialog)->name + "\"";
  if (const int32_t* id = std::get_if<int32_t>(&control)) {
    const ADMItemRef item = manager.itemWithId(dialog, *id);
    // An ID finds an item whether or not it is visible. A hidden item found this way is refused
    // later by refusal.
    if (item == nullptr) return {nullptr, "no item " + std::to_string(*id) + inDialog};
    return {item, {}};
  }
  const std::string& name = std::get<std::string>(control);
  // Only visible matches decide ambiguity, so a hidden control with the same text does not make a
  // name ambiguous.
  const std::vector<ADMItemRef> named = controlsNamed(manager, dialog, name);
  std::vector<ADMItemRef> visible;
  std::copy_if(named.begin(), named.end(), std::back_inserter(visible),
               [&manager](ADMItemRef item) { return manager.item(item)->visible; });
  if (visible.size() == 1) return {visible.front(), {}};
  if (visible.size() > 1) {
    std::string error = "\"" + name + "\" names more than one control" + inDialog + ":";
    for (ADMItemRef item : visible) error += " " + nameOf(manager, item) + ";";
    // Removes the trailing ";", giving for example: "OK" names more than one control in dialog
    // "X": push button 1 "OK"; push button 2 "OK".
    error.pop_back();
    return {nullptr, error};
  }
  // Only hidden ones: the first is found, and refused for being hidden.
  if (!named.empty()) return {named.front(), {}};
  return {nullptr, "no control \"" + name + "\"" + inDialog};
}

// Why a person could not change the item at all; "" when they could.
std::string refusal(const Item& item) {
  // The checks run in this order, so a hidden, disabled item reports "is hidden".
  if (!item.visible) return "is hidden";
  if (!item.enabled) return "is disabled";
  if (item.kind == ItemKind::Label) return "is a label, which cannot be changed";
  return {};
}

// The shortest text that reads back as `value`: "5", "2.5".
std::string numberText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

double roundedTo(double value, int32_t places) {
  // Places are clamped to 0..9. For example, 1.26 with 1 place scales to 12.6, rounds to 13 and
  // gives 1.3. If scaling overflows to infinity, the value comes back unrounded.
  const double scale = std::pow(10.0, std::clamp(places, 0, 9));
  const double scaled = value * scale;
  return std::isfinite(scaled) ? std::round(scaled) / scale : value;
}

// The popup entry the input picks; null with `error` set when there is none.
ADMEntryRef pickedEntry(const DialogManager& manager, const Item& popup, const ControlInput& input,
                        std::string& error) {
  const EntryList& list = *manager.list(popup.list);
  // Returns the first entry in list order that matches. When none matches, it stores `missing` as
  // the error.
  const auto pick = [&](auto matches, std::string missing) -> ADMEntryRef {
    const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                                 [&](ADMEntryRef e) { return matches(*manager.entry(e)); });
    if (it != list.entries.end()) return *it;
    error = std::move(missing);
    return nullptr;
  };
  // A number picks by entry ID, and the comparison is exact, so 2.5 matches no entry with ID 2.
  if (const double* id = std::get_if<double>(&input)) {
    return pick([id](const Entry& e) { return e.id == *id; },
                "has no entry with ID " + numberText(*id));
  }
  if (const std::string* text = std::get_if<std::string>(&input)) {
    // Both sides pass through readableText, so the match is against what a person reads, not the
    // stored bytes.
    const std::string wanted = readableText(*text);
    return pick([&wanted](const Entry& e) { return readableText(e.text) == wanted; },
                "has no entry \"" + *text + "\"");
  }
  // A press or an on/off input cannot pick a popup entry.
  error = "takes the text or ID of one of its entries";
  return nullptr;
}

// Sets what the input gives; the reason when the input does not suit the control.
std::string apply(DialogManager& manager, Item& item, const ControlInput& input) {
  switch (item.kind) {
    case ItemKind::SpinEdit: {
      const double* number = std::get_if<double>(&input);
      // Infinity passes this check. roundedTo then returns it unchanged.
      if (number == nullptr || std::isnan(*number)) return "takes a number";
      item.number.set(roundedTo(*number, item.precision));
      return {};
    }
    case ItemKind::CheckBox: {
      const bool* on = std::get_if<bool>(&input);
      if (on == nullptr) return "takes on or off";
      item.checked = *on;
      return {};
    }
    case ItemKind::Popup: {
      std::string error;
      const ADMEntryRef entry = pickedEntry(manager, item, input, error);
      // On a miss nothing is selected, and the error set by pickedEntry is returned.
      if (entry != nullptr) manager.select(entry, true);
      return error;
    }
    case ItemKind::PushButton:
      // Nothing is stored for a press. The notification sent by changeControl is the press.
      return std::holds_alternative<std::monostate>(input) ? "" : "takes no value: it is pressed";
    case ItemKind::Label:
      break;
  }
  // A label never gets here through changeControl, because refusal stops it first.
  return "cannot be changed";
}

}  // namespace

ChangeResult changeControl(Host& host, ADMDialogRef dialog, const ControlRef& control,
                           const ControlInput& input) {
  DialogManager& manager = host.dialogs();
  const Dialog* found = manager.dialog(dialog);
  if (found == nullptr) return {nullptr, "no such dialog"};
  if (!found->visible) return {nullptr, "dialog \"" + found->name + "\" is hidden"};
  ChangeResult result = findControl(manager, dialog, control);
  // When no control is found, item stays null. When only hidden controls match, the result is ok
  // and carries the first of them, which refusal then rejects.
  if (!result.ok()) return result;
  Item& item = *manager.item(result.item);
  std::string why = refusal(item);
  // apply runs only when nothing refuses the item, and each of its failure paths returns before
  // storing. So a refused change leaves the control as it was.
  if (why.empty()) why = apply(manager, item, input);
  if (!why.empty()) {
    // The found item stays in the result on failure. The error reads, for example, spin edit 20
    // "Columns" takes a number.
    result.error = nameOf(manager, result.item) + " " + why;
    return result;
  }
  // The notification is sent only after a change succeeds, and it runs the module's code before
  // this returns.
  deliverNotification(host, result.item, kADMUserChangedNotifier);
  return result;
}

}  // namespace qv::host::adm
