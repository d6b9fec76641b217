// The host object: loading, the life cycle of modules, message delivery, and the state the
// suites work on. Touches module code only through PluginMain.
#include "shell/host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "SPBasic.h"
#include "pica/call_sites.h"
#include "pica/host_clock.h"
#include "pica/module_code.h"
#include "pica/module_file_resources.h"
#include "pica/pipl_check.h"

namespace qv::host {

// Values outside the enumeration fall through to "unknown".
const char* stateName(ModuleState state) {
  switch (state) {
    case ModuleState::Loaded:
      return "loaded";
    case ModuleState::Running:
      return "running";
    case ModuleState::Failed:
      return "failed";
    case ModuleState::Unloaded:
      return "unloaded";
    case ModuleState::Degraded:
      return "degraded";
    case ModuleState::ShutDown:
      return "shut down";
  }
  return "unknown";
}

Host::Host(SuiteInstaller installSuites, HostOptions options)
    : options_(options), document_(std::make_unique<Document>(612, 792)), random_(options.seed) {
  // active_ is what suite entries reach through Host::active(), so only one host may exist at a
  // time. A second one aborts the process.
  if (active_ != nullptr) {
    std::fputs("qvhost: a second host was made while one is active\n", stderr);
    std::abort();
  }
  active_ = this;
  // The call-site registry is reset before suites are installed, so each host starts from its own
  // counts.
  CallSiteRegistry::instance().reset();
  HostClock::useRealTime();
  installSuites(suites_);
  // Every message carries it, so it is looked up once.
  const auto& offered = suites_.offered();
  const auto basic = offered.find({kSPBasicSuite, kSPBasicSuiteVersion});
  // Stays null when the installer does not offer the basic suite. Every message then carries a
  // null basic.
  basic_ = basic == offered.end() ? nullptr : static_cast<const SPBasicSuite*>(basic->second);
}

Host::~Host() {
  // Modules are shut down before their code is unloaded, because shutdown sends them messages. Any
  // library still loaded afterwards is freed.
  shutdownAll();
  for (auto& module : modules_) {
    if (module->library != nullptr) unloadCode(*module);
  }
  // Cleared last, so suite calls made during shutdown still find this host.
  active_ = nullptr;
}

void Host::noActiveHost() {
  std::fputs("qvhost: a suite was called with no host\n", stderr);
  std::abort();
}

void Host::misuse(const std::string& what) {
  const PluginModule* module = current();
  // While a module call is in progress, the line is prefixed with that module's name.
  misuse_.push_back((module != nullptr ? module->name() + ": " : std::string()) + what);
}

void noteEntryException(const char* suite, const char* call, const char* what) {
  // An exception caught at a suite boundary ends up as a misuse line of the active host.
  Host::active().misuse(std::string("host error in ") + suite + " " + call + ": " + what);
}

std::vector<LoadResult> Host::loadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code overloads keep a missing or unreadable folder from throwing. The result is one
  // entry that names the folder.
  if (!std::filesystem::is_directory(folder, error)) {
    return {LoadResult{folder, nullptr, "plug-ins folder does not exist"}};
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == kModuleFileExtension) files.push_back(entry.path());
  }
  // Sorting makes the load order, and the order of results, independent of directory order.
  std::sort(files.begin(), files.end());
  std::vector<LoadResult> results;
  for (const auto& file : files) results.push_back(loadModule(file));
  return results;
}

LoadResult Host::loadModule(const std::filesystem::path& file) {
  LoadResult result{file, nullptr, {}};
  ResourceLoad resources = readModuleResources(file);
  if (!resources.table) {
    result.error = "not a plug-in module: " + resources.error;
    return result;
  }
  PiplResult pipl = readPluginProperties(*resources.table);
  if (!pipl.properties) {
    result.error = pipl.error;
    return result;
  }
  // A duplicate name is refused before any code is loaded.
  if (find(pipl.properties->name) != nullptr) {
    result.error = "a module named " + pipl.properties->name + " is already loaded";
    return result;
  }
  auto module = std::make_unique<PluginModule>();
  module->file = file;
  module->properties = *pipl.properties;
  module->resources = std::move(*resources.table);
  // On failure the new module is discarded, and result.error holds the reason loadCode gave.
  if (!loadCode(*module, result.error)) return result;
  result.module = module.get();
  modules_.push_back(std::move(module));
  return result;
}

bool Host::loadCode(PluginModule& module, std::string& error) {
  std::string why;
  void* code = loadModuleCode(module.file, why);
  if (code == nullptr) {
    error = "cannot load the code: " + why;
    return false;
  }
  void* entry = moduleEntry(code, module.properties.entryPoint);
  if (entry == nullptr) {
    // The library is freed again when the entry point is missing, so a failed load keeps no code.
    unloadModuleCode(code);
    error = "entry point '" + module.properties.entryPoint + "' not found";
    return false;
  }
  module.library = code;
  module.entry = reinterpret_cast<PluginMainProc>(entry);
  return true;
}

void Host::unloadCode(PluginModule& module) {
  unloadModuleCode(module.library);
  module.library = nullptr;
  module.entry = nullptr;
}

bool Host::codeIsLoaded(const PluginModule& module) const {
  // Code can still be loaded after the module's own handle is dropped; moduleCodeStillLoaded
  // reports that case.
  return module.library != nullptr || moduleCodeStillLoaded(module.file);
}

PluginModule* Host::find(const std::string& name) const {
  for (const auto& module : modules_) {
    if (module->name() == name) return module.get();
  }
  return nullptr;
}

PluginModule* Host::moduleFor(SPPluginRef ref) const {
  for (const auto& module : modules_) {
    if (module->ref() == ref) return module.get();
  }
  return nullptr;
}

Holdings Host::holdings(const PluginModule& module) const {
  Holdings held;
  held.blocks = memory_.blocks(&module);
  held.bytes = memory_.bytes(&module);
  held.strings = strings_.heldBy(&module);
  held.handles = memoryHandles_.heldBy(&module);
  held.suites = suites_.heldTotal(&module);
  return held;
}

SPErr Host::send(PluginModule& module, const char* caller, const char* selector, void* message) {
  if (module.entry == nullptr) return kSPBadHandleError;
  // Every message passed in is treated as starting with the SPMessageData header, which the host
  // fills in before each call.
  auto* head = static_cast<SPMessageData*>(message);
  head->SPCheck = kSPValidSPMessageData;
  head->self = module.ref();
  head->globals = module.globals;
  head->basic = basicSuite();
  // The calling_ stack lets current() name the module during nested calls. It is pushed before the
  // entry runs and popped after.
  calling_.push_back(&module);
  const SPErr error = module.entry(caller, selector, message);
  calling_.pop_back();
  // Copied back, so an object the module creates or replaces during the call is what later
  // messages carry.
  module.globals = head->globals;
  return error;
}

SPErr Host::sendInterface(PluginModule& module, const char* caller, const char* selector) {
  SPInterfaceMessage message{};
  return send(module, caller, selector, &message);
}

SPErr Host::sendTool(PluginModule& module, const char* selector, AIRealPoint cursor,
                     AIToolPressure pressure, AIToolHandle tool) {
  AIToolMessage message{};
  message.tool = tool;
  message.cursor = cursor;
  message.pressure = pressure;
  return send(module, kCallerAITool, selector, &message);
}

SPErr Host::sendNotifier(PluginModule& module, const char* selector, const char* type,
                         AINotifierHandle notifier) {
  AINotifierMessage message{};
  message.notifier = notifier;
  message.type = type;
  return send(module, kCallerAINotify, selector, &message);
}

SPErr Host::pickMenuItem(AIMenuItemHandle item) {
  const MenuItem* picked = menus_.item(item);
  // A menu item with no owning module has nobody to tell and is refused.
  if (picked == nullptr || picked->owner == nullptr) return kSPBadHandleError;
  auto* module = const_cast<PluginModule*>(picked->owner);
  AIMenuMessage message{};
  message.menuItem = item;
  return send(*module, kCallerAIMenu, kSelectorAIGoMenuItem, &message);
}

// Drops the tools, menus, notifiers and dialogs the module owns. Suite holds and memory are left
// as they are.
void Host::forgetRegistrations(const PluginModule& module) {
  tools_.removeOwnedBy(&module);
  menus_.removeOwnedBy(&module);
  std::erase_if(notifiers_, [&module](const Notifier& n) { return n.owner == &module; });
  dialogs_.removeOwnedBy(&module);
}

void Host::setDocument(std::unique_ptr<Document> document) { document_ = std::move(document); }

AIReal Host::nextRandom() {
  ++draws_;
  // Scripted values are served first, in order. Draws are counted either way.
  if (!scripted_.empty()) {
    const AIReal value = scripted_.front();
    scripted_.pop_front();
    return value;
  }
  // 24 random bits: every value is exact in a float and below 1.
  return static_cast<AIReal>(random_() >> 8) / static_cast<AIReal>(1u << 24);
}

void Host::seedRandom(uint32_t seed) {
  random_.seed(seed);
  // Reseeding also discards any scripted values still waiting.
  scripted_.clear();
}

SPErr Host::startup(PluginModule& module) {
  if (module.entry == nullptr) return kSPBadHandleError;
  // A module with an object must not get a second one.
  if (module.globals != nullptr) return kSPMisuseError;
  module.lastError = sendInterface(module, kSPInterfaceCaller, kSPInterfaceStartupSelector);
  // Running needs both a success code and an object in globals. A module that answers no error but
  // sets no object is marked Failed.
  module.state = module.lastError == kNoErr && module.globals != nullptr ? ModuleState::Running
                                                                         : ModuleState::Failed;
  // A failed module's tools, menus and notifiers are dropped, so nothing reaches it afterwards.
  if (module.state == ModuleState::Failed) forgetRegistrations(module);
  return module.lastError;
}

void Host::startAll() {
  std::vector<PluginModule*> order;
  for (auto& module : modules_) {
    if (module->state == ModuleState::Loaded) order.push_back(module.get());
  }
  // Only Loaded modules are started. They go in name order, ascending or descending as the option
  // says, whatever order they were loaded in.
  std::sort(order.begin(), order.end(), [this](const PluginModule* a, const PluginModule* b) {
    return options_.reverseStartOrder ? b->name() < a->name() : a->name() < b->name();
  });
  for (PluginModule* module : order) startup(*module);
  // Sent after every startup, so each module that reached Running can receive it.
  sendApplicationStarted();
}

void Host::sendApplicationStarted() {
  // Copied: a module could add notifiers while it is notified.
  const NotifierList notifiers = notifiers_;
  for (const Notifier& notifier : notifiers) {
    auto* module = const_cast<PluginModule*>(notifier.owner);
    // Only ApplicationStarted notifiers whose owner is Running are sent. Failed or unowned ones
    // are skipped.
    if (notifier.type != kAIApplicationStartedNotifier || module == nullptr ||
        module->state != ModuleState::Running) {
      continue;
    }
    sendNotifier(*module, kSelectorAINotify, kAIApplicationStartedNotifier, notifier.handle);
  }
}

SPErr Host::shutdown(PluginModule& module) {
  // When unload freed the code, shutdown first reloads it. If that fails, its error is returned
  // and the module stays as reload left it.
  if (module.state == ModuleState::Unloaded && module.library == nullptr) {
    // The object survives in the globals slot: its code must be back before it can go.
    if (const SPErr error = reload(module)) return error;
  }
  if (module.entry == nullptr) return kSPBadHandleError;
  module.lastError = sendInterface(module, kSPInterfaceCaller, kSPInterfaceShutdownSelector);
  // The module ends ShutDown even when it answers shutdown with an error.
  module.state = ModuleState::ShutDown;
  forgetRegistrations(module);
  return module.lastError;
}

void Host::shutdownAll() {
  // Modules are shut down in reverse load order.
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) {
    PluginModule& module = **it;
    // Loaded, Failed and already ShutDown modules get no shutdown message.
    if (module.state == ModuleState::Running || module.state == ModuleState::Unloaded ||
        module.state == ModuleState::Degraded) {
      shutdown(module);
    }
  }
}

SPErr Host::unload(PluginModule& module) {
  // Only a Running module can be unloaded.
  if (module.state != ModuleState::Running) return kSPMisuseError;
  const SPErr error = sendInterface(module, kSPAccessCaller, kSPAccessUnloadSelector);
  // The module is marked Unloaded even when it answers the unload message with an error.
  module.state = ModuleState::Unloaded;
  // A dialog keeps the code: its procedures point into it.
  if (module.accessRefs == 0 && dialogs_.dialogsOf(&module).empty()) unloadCode(module);
  return error;
}

SPErr Host::reload(PluginModule& module) {
  if (module.state != ModuleState::Unloaded && module.state != ModuleState::Degraded) {
    return kSPMisuseError;
  }
  // When unload kept the code, only the reload message is sent.
  if (module.library == nullptr) {
    std::string why;
    if (!loadCode(module, why)) {
      misuse_.push_back(module.name() + ": reload failed: " + why);
      return kSPNotFoundError;
    }
  }
  module.lastError = sendInterface(module, kSPAccessCaller, kSPAccessReloadSelector);
  // A failed reload leaves the module Degraded. From there reload may be tried again, and
  // shutdownAll still shuts it down.
  module.state = module.lastError == kNoErr ? ModuleState::Running : ModuleState::Degraded;
  return module.lastError;
}

}  // namespace qv::host
