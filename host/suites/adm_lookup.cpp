// Handle checks and text copies of the dialog-manager suites.
#include "suites/adm_lookup.h"

#include <algorithm>
#include <cstring>

#include "shell/host.h"

namespace qv::host {

namespace {

// Turns a lookup result into a checked pointer. A null result is logged as a "null" or a "stale or
// foreign" handle, depending on the handle passed. A found object whose owner is not the current
// module is also refused.
template <typename T, typename Handle>
T* checked(T* found, Handle handle, const PluginModule* owner, const char* kind, const char* call) {
  Host& host = Host::active();
  if (found == nullptr) {
    host.misuse(std::string(call) + ": " + (handle == nullptr ? "null " : "stale or foreign ") +
                kind);
    return nullptr;
  }
  const PluginModule* caller = host.current();
  // When current() returns null, the ownership check is skipped and the object is returned.
  if (caller != nullptr && caller != owner) {
    host.misuse(std::string(call) + ": " + kind + " of a dialog of another module");
    return nullptr;
  }
  return found;
}

adm::DialogManager& manager() { return Host::active().dialogs(); }

}  // namespace

adm::Dialog* dialogFor(ADMDialogRef dialog, const char* call) {
  adm::Dialog* found = manager().dialog(dialog);
  // A dialog carries its own owner, so the owner is read only when the lookup found it.
  return checked(found, dialog, found == nullptr ? nullptr : found->owner, "dialog", call);
}

adm::Item* itemFor(ADMItemRef item, const char* call) {
  // For items, lists and entries the owner comes from the manager's ownerOf instead of from the
  // object.
  return checked(manager().item(item), item, manager().ownerOf(item), "item", call);
}

adm::EntryList* listFor(ADMListRef list, const char* call) {
  return checked(manager().list(list), list, manager().ownerOf(list), "list", call);
}

adm::Entry* entryFor(ADMEntryRef entry, const char* call) {
  return checked(manager().entry(entry), entry, manager().ownerOf(entry), "entry", call);
}

void copyOut(const std::string& text, char* buffer, int32_t length, const char* call) {
  if (buffer == nullptr || length < 1) {
    Host::active().misuse(std::string(call) + ": no buffer to copy the text into");
    return;
  }
  // At most length minus 1 bytes are copied so the terminator always fits. For example, "Cancel"
  // copied into a 4-byte buffer becomes "Can".
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(length - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

bool textGiven(const char* text, const char* call) {
  if (text != nullptr) return true;
  Host::active().misuse(std::string(call) + ": null text");
  return false;
}

}  // namespace qv::host
