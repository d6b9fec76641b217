// AI Tool Suite: adding tools, finding them by name, their second icon, and pen pressure.
#include "AITool.h"
#include "pica/suite_entry.h"
#include "shell/host.h"
#include "suites/all_suites.h"
#include "suites/module_text.h"

namespace qv::host {

namespace {

// Clears *tool as soon as the pointers are checked, so every later failure leaves the caller
// holding null. The plug-in reference must resolve to a module the host knows, and the tool is
// registered under that module through the host's tool table.
AIErr addTool(SPPluginRef plugin, const char* name, const AIAddToolData* data, int32_t options,
              AIToolHandle* tool) {
  // A null tool pointer is rejected before anything is written through it.
  if (tool == nullptr || name == nullptr || data == nullptr) return kSPBadParameterError;
  *tool = nullptr;
  Host& host = Host::active();
  PluginModule* module = host.moduleFor(plugin);
  if (module == nullptr) return kSPBadHandleError;
  // A null icon skips the check; a non-null one must already be registered in the host's icon
  // table, or nothing is added.
  if (data->icon != nullptr && host.icons().find(data->icon) == nullptr) {
    return kSPBadHandleError;
  }
  return host.tools().add(module, moduleText(name), *data, options, tool);
}

// Writes kNoTool before the lookup, so a caller that ignores kSPNotFoundError still reads a value
// meaning no tool.
AIErr getToolNumberFromName(const char* name, int32_t* number) {
  if (name == nullptr || number == nullptr) return kSPBadParameterError;
  *number = kNoTool;
  const Tool* tool = Host::active().tools().byName(name);
  if (tool == nullptr) return kSPNotFoundError;
  *number = tool->number;
  return kNoErr;
}

AIErr systemHasPressure(AIBoolean* hasPressure) {
  if (hasPressure == nullptr) return kSPBadParameterError;
  *hasPressure = Host::active().options().systemHasPressure;
  return kNoErr;
}

AIErr setToolSecondIcon(AIToolHandle handle, ADMIconRef icon) {
  Host& host = Host::active();
  Tool* tool = host.tools().byHandle(handle);
  // Both the tool handle and the icon must be known to the active host; on failure the tool's
  // second icon is left unchanged.
  if (tool == nullptr || host.icons().find(icon) == nullptr) return kSPBadHandleError;
  tool->secondIcon = icon;
  return kNoErr;
}

// The table registered below: each designated field binds one suite slot to the function above it.
const AIToolSuite kTool = {
    .AddTool = QV_ENTRY(kAIToolSuite, AddTool, addTool),
    .GetToolNumberFromName = QV_ENTRY(kAIToolSuite, GetToolNumberFromName, getToolNumberFromName),
    .SystemHasPressure = QV_ENTRY(kAIToolSuite, SystemHasPressure, systemHasPressure),
    .SetToolSecondIcon = QV_ENTRY(kAIToolSuite, SetToolSecondIcon, setToolSecondIcon),
};

}  // namespace

void registerToolSuite(SuiteRegistry& registry) {
  registry.add(kAIToolSuite, kAIToolSuiteVersion, &kTool);
}

}  // namespace qv::host
