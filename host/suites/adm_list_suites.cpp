// ADM List Suite and ADM Entry Suite: the entry lists of popups, their entries by position, the
// selected entry, and each entry's ID and text.
#include <string>

#include "ADMEntry.h"
#include "ADMList.h"
#include "pica/suite_entry.h"
#include "shell/host.h"
#include "suites/adm_lookup.h"
#include "suites/adm_suites.h"
#include "suites/module_text.h"

namespace qv::host {

namespace {

// The list handle is checked first. The dialog manager then creates the entry, and a null result
// is logged with the position that was asked for.
ADMEntryRef insertEntry(ADMListRef list, int32_t position) {
  if (listFor(list, "List InsertEntry") == nullptr) return nullptr;
  const ADMEntryRef entry = Host::active().dialogs().insertEntry(list, position);
  if (entry == nullptr) {
    Host::active().misuse("List InsertEntry: no position " + std::to_string(position));
  }
  return entry;
}

ADMEntryRef indexEntry(ADMListRef list, int32_t position) {
  const adm::EntryList* found = listFor(list, "List IndexEntry");
  if (found == nullptr) return nullptr;
  // Valid positions run from 0 to size minus 1. For example, with 3 entries, position 3 or -1 is
  // logged and returns null.
  if (position < 0 || static_cast<std::size_t>(position) >= found->entries.size()) {
    Host::active().misuse("List IndexEntry: no entry at " + std::to_string(position));
    return nullptr;
  }
  // The returned handle is the entry stored at that position, so its order matches the list's
  // entries vector.
  return found->entries[static_cast<std::size_t>(position)];
}

int32_t numberOfEntries(ADMListRef list) {
  const adm::EntryList* found = listFor(list, "List NumberOfEntries");
  return found == nullptr ? 0 : static_cast<int32_t>(found->entries.size());
}

ADMEntryRef getActiveEntry(ADMListRef list) {
  const adm::EntryList* found = listFor(list, "List GetActiveEntry");
  return found == nullptr ? nullptr : found->active;
}

void setID(ADMEntryRef entry, int32_t id) {
  if (adm::Entry* found = entryFor(entry, "Entry SetID")) found->id = id;
}

// A stale entry yields 0, which a caller cannot tell apart from an entry whose ID is 0.
int32_t getID(ADMEntryRef entry) {
  const adm::Entry* found = entryFor(entry, "Entry GetID");
  return found == nullptr ? 0 : found->id;
}

void setText(ADMEntryRef entry, const char* text) {
  adm::Entry* found = entryFor(entry, "Entry SetText");
  // A null text is logged and leaves the entry's earlier text in place.
  if (found != nullptr && textGiven(text, "Entry SetText")) found->text = moduleText(text);
}

void getText(ADMEntryRef entry, char* buffer, int32_t length) {
  const adm::Entry* found = entryFor(entry, "Entry GetText");
  copyOut(found == nullptr ? std::string() : found->text, buffer, length, "Entry GetText");
}

void select(ADMEntryRef entry, ASBoolean selected) {
  // The entry is only validated here. The dialog manager carries out the selection, with selected
  // reduced to a bool.
  if (entryFor(entry, "Entry Select") != nullptr) {
    Host::active().dialogs().select(entry, selected != 0);
  }
}

const ADMListSuite kList = {
    .InsertEntry = QV_VALUE_ENTRY(kADMListSuite, InsertEntry, insertEntry),
    .IndexEntry = QV_VALUE_ENTRY(kADMListSuite, IndexEntry, indexEntry),
    .NumberOfEntries = QV_VALUE_ENTRY(kADMListSuite, NumberOfEntries, numberOfEntries),
    .GetActiveEntry = QV_VALUE_ENTRY(kADMListSuite, GetActiveEntry, getActiveEntry),
};

const ADMEntrySuite kEntry = {
    .SetID = QV_VALUE_ENTRY(kADMEntrySuite, SetID, setID),
    .GetID = QV_VALUE_ENTRY(kADMEntrySuite, GetID, getID),
    .SetText = QV_VALUE_ENTRY(kADMEntrySuite, SetText, setText),
    .GetText = QV_VALUE_ENTRY(kADMEntrySuite, GetText, getText),
    .Select = QV_VALUE_ENTRY(kADMEntrySuite, Select, select),
};

}  // namespace

// One call registers both tables. registerAdmDialogSuites reaches it through
// registerAdmListSuites.
void registerAdmListSuites(SuiteRegistry& registry) {
  registry.add(kADMListSuite, kADMListSuiteVersion, &kList);
  registry.add(kADMEntrySuite, kADMEntrySuiteVersion, &kEntry);
}

}  // namespace qv::host
