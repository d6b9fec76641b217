// ADM Icon Suite: icons from the PNG resources of a module.
#include "ADMIcon.h"
#include "pica/suite_entry.h"
#include "shell/host.h"
#include "suites/all_suites.h"

namespace qv::host {

namespace {

// Looks up the plugin's module, reads one PNGI resource from it and registers the described icon
// with the host. It returns null if the plugin has no module or the resource is missing.
ADMIconRef getFromResource(SPPluginRef plugin, int32_t iconID, int32_t iconIndex) {
  Host& host = Host::active();
  PluginModule* module = host.moduleFor(plugin);
  if (module == nullptr) return nullptr;
  // The resource ID is the sum of the two arguments. For example, iconID 200 with iconIndex 3
  // reads PNGI resource 203.
  const int32_t resourceID = iconID + iconIndex;
  const auto* bytes = module->resources.find(fourCC("PNGI"), resourceID);
  if (bytes == nullptr) return nullptr;
  Icon icon = describeIcon(*bytes);
  icon.owner = module;
  icon.resourceID = resourceID;
  // The owner module and resource ID are filled in before the host's icon table takes the icon and
  // returns its reference.
  return host.icons().add(std::move(icon));
}

const Icon* lookup(ADMIconRef icon) { return Host::active().icons().find(icon); }

// For an unknown reference, these getters return kADMUnknownIconType or a size of zero instead of
// failing.
int32_t getType(ADMIconRef icon) {
  const Icon* found = lookup(icon);
  return found == nullptr ? kADMUnknownIconType : found->type;
}
int32_t getWidth(ADMIconRef icon) {
  const Icon* found = lookup(icon);
  return found == nullptr ? 0 : found->width;
}
int32_t getHeight(ADMIconRef icon) {
  const Icon* found = lookup(icon);
  return found == nullptr ? 0 : found->height;
}

const ADMIconSuite kIcon = {
    .GetFromResource = QV_VALUE_ENTRY(kADMIconSuite, GetFromResource, getFromResource),
    .GetType = QV_VALUE_ENTRY(kADMIconSuite, GetType, getType),
    .GetWidth = QV_VALUE_ENTRY(kADMIconSuite, GetWidth, getWidth),
    .GetHeight = QV_VALUE_ENTRY(kADMIconSuite, GetHeight, getHeight),
};

}  // namespace

void registerAdmIconSuite(SuiteRegistry& registry) {
  registry.add(kADMIconSuite, kADMIconSuiteVersion, &kIcon);
}

}  // namespace qv::host
