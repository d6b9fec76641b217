// Snapshots of a dialog for the front end.
#include "adm/dialog_view.h"

#include "adm/control_lookup.h"

namespace qv::host::adm {

// Empty for a stale handle; otherwise each item in the dialog's order, with its label and, where
// its list handle names a live list, that list's entries in order.
std::optional<DialogView> describeDialog(const DialogManager& manager, ADMDialogRef dialog) {
  const Dialog* found = manager.dialog(dialog);
  if (found == nullptr) return std::nullopt;
  DialogView view{dialog, *found, {}};
  std::map<ADMItemRef, std::string> labels = labelsOf(manager, dialog);
  for (ADMItemRef item : found->items) {
    // operator[] yields an empty label for an item labelsOf left out; moving is fine as each item
    // is read once.
    ItemView itemView{item, *manager.item(item), std::move(labels[item]), {}};
    if (const EntryList* list = manager.list(itemView.item.list)) {
      for (ADMEntryRef entry : list->entries) {
        const Entry& e = *manager.entry(entry);
        // The entry is flagged when it is its list's active one.
        itemView.entries.push_back(EntryView{e.id, e.text, list->active == entry});
      }
    }
    view.items.push_back(std::move(itemView));
  }
  return view;
}

}  // namespace qv::host::adm
