// AI Menu Suite: items, submenu groups and group lookup over the host's menu model.
#include "AIMenu.h"
#include "pica/suite_entry.h"
#include "shell/host.h"
#include "suites/all_suites.h"

namespace qv::host {

namespace {

AIErr addMenuItem(SPPluginRef plugin, const char* /*shortcutKey*/,
                  const AIPlatformAddMenuItemDataUS* data, int32_t /*options*/,
                  AIMenuItemHandle* menuItem) {
  // A null output or group name fails before *menuItem is touched; every later failure leaves
  // *menuItem null.
  if (menuItem == nullptr || data == nullptr || data->groupName == nullptr) {
    return kSPBadParameterError;
  }
  *menuItem = nullptr;
  Host& host = Host::active();
  PluginModule* module = host.moduleFor(plugin);
  if (module == nullptr) return kSPBadHandleError;
  // The item text is not read from data directly: data->itemText is looked up in the host's string
  // table, an unknown entry fails as a bad handle, and only its UTF-8 form reaches the menu model.
  const HostString* text = host.strings().find(data->itemText);
  if (text == nullptr) return kSPBadHandleError;
  // The menu model gets the module found for plugin and the group name, and writes *menuItem
  // itself; the shortcut key and options play no part.
  return host.menus().addItem(module, data->groupName, text->utf8, menuItem);
}

// Options are ignored and menuItem is passed on unchecked, so whether it names a real item is for
// the menu model to decide, and it also writes *group.
AIErr addMenuGroupAsSubMenu(const char* groupName, int32_t /*options*/, AIMenuItemHandle menuItem,
                            AIMenuGroup* group) {
  if (groupName == nullptr || group == nullptr) return kSPBadParameterError;
  *group = nullptr;
  return Host::active().menus().addSubmenu(groupName, menuItem, group);
}

AIErr getMenuGroupName(AIMenuGroup group, const char** name) {
  if (name == nullptr) return kSPBadParameterError;
  *name = nullptr;
  const MenuGroup* found = Host::active().menus().group(group);
  if (found == nullptr) return kSPBadHandleError;
  *name = found->name.c_str();
  return kNoErr;
}

AIErr countMenuGroups(int32_t* count) {
  if (count == nullptr) return kSPBadParameterError;
  *count = static_cast<int32_t>(Host::active().menus().groups().size());
  return kNoErr;
}

// Indexes run from 0 to one less than what CountMenuGroups reports: with three groups, index 3 or
// -1 gives kSPNotFoundError rather than a bad parameter, and the negative check comes first so the
// cast to size_t cannot wrap.
AIErr getNthMenuGroup(int32_t index, AIMenuGroup* group) {
  if (group == nullptr) return kSPBadParameterError;
  *group = nullptr;
  const auto& groups = Host::active().menus().groups();
  if (index < 0 || static_cast<std::size_t>(index) >= groups.size()) return kSPNotFoundError;
  *group = groups[static_cast<std::size_t>(index)];
  return kNoErr;
}

const AIMenuSuite kMenu = {
    .AddMenuItem = QV_ENTRY(kAIMenuSuite, AddMenuItem, addMenuItem),
    .AddMenuGroupAsSubMenu = QV_ENTRY(kAIMenuSuite, AddMenuGroupAsSubMenu, addMenuGroupAsSubMenu),
    .GetMenuGroupName = QV_ENTRY(kAIMenuSuite, GetMenuGroupName, getMenuGroupName),
    .CountMenuGroups = QV_ENTRY(kAIMenuSuite, CountMenuGroups, countMenuGroups),
    .GetNthMenuGroup = QV_ENTRY(kAIMenuSuite, GetNthMenuGroup, getNthMenuGroup),
};

}  // namespace

void registerMenuSuite(SuiteRegistry& registry) {
  // kMenu is a namespace-scope constant, so the pointer the registry keeps stays valid for the
  // life of the program.
  registry.add(kAIMenuSuite, kAIMenuSuiteVersion, &kMenu);
}

}  // namespace qv::host
