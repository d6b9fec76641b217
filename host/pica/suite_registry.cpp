// Acquisition bookkeeping of the host's suites. Touches only the registry's own tables.
#include "pica/suite_registry.h"

namespace qv::host {

// Registering the same name and version again replaces the earlier table. Withdrawal is kept by
// name, so a withdrawn name hides every version of it.
void SuiteRegistry::add(const std::string& name, int32_t version, const void* table) {
  tables_[{name, version}] = table;
}

bool SuiteRegistry::offers(const std::string& name, int32_t version) const {
  return tables_.count({name, version}) != 0 && withdrawn_.count(name) == 0;
}

SPErr SuiteRegistry::acquire(const PluginModule* who, const std::string& name, int32_t version,
                             const void** suite) {
  // Counted before any check, so attempts include failed lookups and calls with a null
  // out-pointer, while acquisitions counts only successes.
  ++attempts_[{who, name}];
  const auto it = tables_.find({name, version});
  if (it == tables_.end() || withdrawn_.count(name) != 0) {
    // A missing or withdrawn suite clears the out-pointer when one is given, so the caller never
    // keeps a table from an earlier call.
    if (suite != nullptr) *suite = nullptr;
    return kSPSuiteNotFoundError;
  }
  // A suite that is present but has no place to be written fails without counting a hold or an
  // acquisition.
  if (suite == nullptr) return kSPBadParameterError;
  *suite = it->second;
  // Holds are keyed by module, name and version, so releasing version 2 of a suite does not
  // release that module's version 3.
  ++held_[{who, {name, version}}];
  ++acquisitions_[{who, name}];
  return kSPNoError;
}

SPErr SuiteRegistry::release(const PluginModule* who, const std::string& name, int32_t version) {
  const auto it = held_.find({who, {name, version}});
  // Releasing more than was acquired is misuse and changes nothing. A count that reaches zero
  // removes its key, so held and heldTotal see no entry.
  if (it == held_.end() || it->second == 0) return kSPMisuseError;
  if (--it->second == 0) held_.erase(it);
  return kSPNoError;
}

int SuiteRegistry::held(const PluginModule* who, const std::string& name, int32_t version) const {
  const auto it = held_.find({who, {name, version}});
  return it == held_.end() ? 0 : it->second;
}

int SuiteRegistry::heldTotal(const PluginModule* who) const {
  int total = 0;
  for (const auto& [key, count] : held_) {
    if (key.first == who) total += count;
  }
  return total;
}

int SuiteRegistry::acquisitions(const PluginModule* who, const std::string& name) const {
  const auto it = acquisitions_.find({who, name});
  return it == acquisitions_.end() ? 0 : it->second;
}

int SuiteRegistry::attempts(const PluginModule* who, const std::string& name) const {
  const auto it = attempts_.find({who, name});
  return it == attempts_.end() ? 0 : it->second;
}

void SuiteRegistry::forget(const PluginModule* who) {
  // Only holds are dropped; the module's attempt and acquisition counts stay.
  std::erase_if(held_, [who](const auto& entry) { return entry.first.first == who; });
}

}  // namespace qv::host
