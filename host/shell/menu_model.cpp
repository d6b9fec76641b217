// The host's menu model. Touches only its groups and items.
#include "shell/menu_model.h"

namespace qv::host {

// The host's six groups are made first and in this fixed order, so they lead groupOrder_ and any
// submenu group made later follows them.
MenuModel::MenuModel() {
  for (const char* name : {"File", "Edit", "Object", "Window", "Help", kAboutMenuGroup}) {
    groupOrder_.push_back(groups_.add(MenuGroup{name, nullptr}));
  }
}

// Scans groupOrder_ by name and returns the first match; it dereferences each lookup, so every
// handle in groupOrder_ must still be live in groups_, which removeOwnedBy keeps by erasing from
// both together.
std::optional<AIMenuGroup> MenuModel::findGroup(const std::string& name) const {
  for (AIMenuGroup handle : groupOrder_) {
    if (groups_.find(handle)->name == name) return handle;
  }
  return std::nullopt;
}

SPErr MenuModel::addItem(const PluginModule* owner, const std::string& group,
                         const std::string& text, AIMenuItemHandle* item) {
  // Only an existing group, host or submenu, takes items; the same text may be added twice and
  // gets two handles.
  if (!findGroup(group)) return kSPNotFoundError;
  const AIMenuItemHandle handle = items_.add(MenuItem{group, text, owner, nullptr});
  itemOrder_.push_back(handle);
  *item = handle;
  return kSPNoError;
}

SPErr MenuModel::addSubmenu(const std::string& name, AIMenuItemHandle item, AIMenuGroup* group) {
  MenuItem* parent = items_.find(item);
  if (parent == nullptr) return kSPBadHandleError;
  // An item opens at most one submenu, and a group name must be unique among all groups, or
  // findGroup could not tell them apart.
  if (parent->submenu != nullptr || findGroup(name)) return kSPBadParameterError;
  const AIMenuGroup handle = groups_.add(MenuGroup{name, item});
  groupOrder_.push_back(handle);
  parent->submenu = handle;
  *group = handle;
  return kSPNoError;
}

// Works in two passes: first the owner's plain items go, then each item that opens a submenu and
// belongs to the owner or to the host is kept as the host's while its submenu still lists items,
// and otherwise removed along with its group.
void MenuModel::removeOwnedBy(const PluginModule* owner) {
  auto erase = [this](AIMenuItemHandle handle) {
    items_.erase(handle);
    std::erase(itemOrder_, handle);
  };
  // Iterates over a copy because erase changes itemOrder_ during the loop.
  for (AIMenuItemHandle handle : std::vector<AIMenuItemHandle>(itemOrder_)) {
    const MenuItem* item = items_.find(handle);
    if (item->owner == owner && item->submenu == nullptr) erase(handle);
  }
  // Submenus: kept for the others while they hold items, gone once nobody's items are left.
  for (AIMenuItemHandle handle : std::vector<AIMenuItemHandle>(itemOrder_)) {
    MenuItem* item = items_.find(handle);
    // Skips plain items, which the first pass already handled, and submenu items of modules still
    // present.
    if ((item->owner != owner && item->owner != nullptr) || item->submenu == nullptr) continue;
    if (!itemsOf(groups_.find(item->submenu)->name).empty()) {
      item->owner = nullptr;
      continue;
    }
    groups_.erase(item->submenu);
    std::erase(groupOrder_, item->submenu);
    erase(handle);
  }
}

std::vector<AIMenuItemHandle> MenuModel::itemsOf(const std::string& group) const {
  std::vector<AIMenuItemHandle> result;
  for (AIMenuItemHandle handle : itemOrder_) {
    if (items_.find(handle)->group == group) result.push_back(handle);
  }
  return result;
}

// Flattens submenus recursively: a group listing X, then S opening a submenu with Y and Z, then W
// yields X, Y, Z, W, and S itself is never an entry.
std::vector<AIMenuItemHandle> MenuModel::entriesUnder(const std::string& group) const {
  std::vector<AIMenuItemHandle> entries;
  for (AIMenuItemHandle handle : itemsOf(group)) {
    const MenuItem& item = *items_.find(handle);
    if (item.submenu == nullptr) {
      entries.push_back(handle);
      continue;
    }
    const std::vector<AIMenuItemHandle> inner = entriesUnder(groups_.find(item.submenu)->name);
    entries.insert(entries.end(), inner.begin(), inner.end());
  }
  return entries;
}

}  // namespace qv::host
