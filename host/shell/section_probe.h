// Which popup entry of a dialog shows an item that is hidden now. Found the way a person finds
// it: pick each entry of each visible, enabled popup in turn and see which items appear. Runs
// the popups' procedures (module code), which may copy the palette into the module's options as
// any change a person makes does; afterwards the original entry is picked again, so the module
// sees its own choice last, and every item and the dialog are put back exactly as they were.
// Touches only that dialog.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ADMTypes.h"
#include "shell/control_change.h"

namespace qv::host {
class Host;
}

namespace qv::host::adm {

struct RevealingEntry {
  ADMItemRef popup = nullptr;
  int32_t popupId = 0;
  int32_t entryId = 0;
  std::string entryText;
  std::vector<ADMItemRef> shows;  // items hidden before that the entry made visible
  bool showsItem(ADMItemRef item) const {
    return std::find(shows.begin(), shows.end(), item) != shows.end();
  }
};

// Every entry that shows at least one hidden item, entries in list order. Popups are tried from
// the last made to the first (a palette's section chooser is usually made last); with `wanted`
// given, trying stops after the first popup that shows one of them. Empty for a stale or hidden
// dialog, or when a procedure added or removed items.
std::vector<RevealingEntry> revealingEntries(Host& host, ADMDialogRef dialog,
                                             const std::vector<ADMItemRef>& wanted = {});

// For a control a person could not change because it is hidden (by ID, or by a name that names
// only hidden controls): the entries of the first popup tried that show it, as
// "; picking \" Drag\" or \" Paint\" in popup 19 shows it". Runs revealingEntries. "" when
// the control is not hidden or no entry shows it.
std::string showingHint(Host& host, ADMDialogRef dialog, const ControlRef& control);

}  // namespace qv::host::adm
