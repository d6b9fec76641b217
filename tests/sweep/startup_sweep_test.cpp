// Start-up under failure, for each module: every allocation of its start-up failing in turn,
// and every suite it acquires missing in turn. The module refuses to start with its error,
// gives back exactly what it acquired, and the other module still starts.
#include <cstdio>
#include <set>

#include "host_calls.h"
#include "host_fixture.h"
#include "pica/call_sites.h"

namespace qv::test {
namespace {

using host::ModuleState;

constexpr SPErr kOutOfMemory = QV_FOURCC('!', 'M', 'E', 'M');

class StartupSweepTest : public HostTest {
 protected:
  // Both modules loaded in a new host; `failing` is the module whose start-up is tested.
  std::pair<host::PluginModule*, host::PluginModule*> loadBoth(const std::string& failing) {
    makeHost();
    host::PluginModule& tessaly1 = loadPlugin(kTessaly1);
    host::PluginModule& pivora = loadPlugin(kPivora);
    return failing == kTessaly1 ? std::pair{&tessaly1, &pivora} : std::pair{&pivora, &tessaly1};
  }

  void expectRefusedCleanly(host::PluginModule& module, SPErr error, const std::string& what) {
    EXPECT_EQ(module.state, ModuleState::Failed) << what;
    EXPECT_EQ(module.lastError, error) << what;
    const host::Holdings held = host().holdings(module);
    EXPECT_TRUE(held.empty()) << what << ": " << held.blocks << " blocks, " << held.strings
                              << " strings, " << held.handles << " handles, " << held.suites
                              << " suites still held";
    EXPECT_EQ(module.globals, nullptr) << what;
  }
};

TEST_F(StartupSweepTest, EveryAllocationOfStartupFailingInTurn) {
  for (const std::string name : {kTessaly1, kPivora}) {
    auto [module, other] = loadBoth(name);
    const uint64_t before = host().memory().requests();
    ASSERT_EQ(host().startup(*module), kNoErr);
    const uint64_t allocations = host().memory().requests() - before;
    ASSERT_GT(allocations, 0u);
    std::printf("%s: %llu allocations at start-up, each failed in turn\n", name.c_str(),
                static_cast<unsigned long long>(allocations));
    for (uint64_t k = 1; k <= allocations; ++k) {
      const std::string what =
          name + ", allocation " + std::to_string(k) + " of " + std::to_string(allocations);
      std::tie(module, other) = loadBoth(name);
      host().memory().failRequest(k);
      const SPErr error = host().startup(*module);
      host().memory().failRequest(0);
      EXPECT_EQ(error, kOutOfMemory) << what;
      expectRefusedCleanly(*module, kOutOfMemory, what);
      EXPECT_EQ(host().startup(*other), kNoErr) << what << ": the other module";
      EXPECT_EQ(other->state, ModuleState::Running) << what;
    }
  }
}

// Every host call start-up makes, each occurrence out of memory in turn: the module either
// starts without what the call would have given or refuses to start, and either way gives back
// everything at shutdown.
TEST_F(StartupSweepTest, EveryHostCallOfStartupRunningOutOfMemoryInTurn) {
  auto& registry = host::CallSiteRegistry::instance();
  std::size_t cases = 0;
  for (const std::string name : {kTessaly1, kPivora}) {
    auto [module, other] = loadBoth(name);
    std::map<host::CallSite*, uint64_t> before;
    for (const auto& [key, site] : registry.sites()) before[site] = site->calls;
    ASSERT_EQ(host().startup(*module), kNoErr);
    // In the registry's order (by name), so that every build makes the cases in one order.
    std::vector<std::pair<host::CallSite*, uint64_t>> made;
    for (const auto& [key, site] : registry.sites()) {
      if (site->calls > before[site]) made.emplace_back(site, site->calls - before[site]);
    }
    for (const auto& [site, calls] : made) {
      for (uint64_t k = 0; k < calls; ++k) {
        ++cases;
        const std::string what =
            name + ": " + site->suite + " / " + site->call + " #" + std::to_string(k);
        std::tie(module, other) = loadBoth(name);
        site->failCode = kOutOfMemory;
        site->failAfter = static_cast<int64_t>(k);
        site->failTimes = 1;
        const SPErr error = host().startup(*module);
        site->failCode = kNoErr;
        site->failTimes = 0;
        site->failAfter = 0;
        if (error != kNoErr) {
          expectRefusedCleanly(*module, error, what);
        } else {
          EXPECT_EQ(module->state, ModuleState::Running) << what;
        }
        EXPECT_EQ(host().startup(*other), kNoErr) << what << ": the other module";
        host().shutdownAll();
        for (host::PluginModule* each : {module, other}) {
          if (each == module && givesBack(site->call)) continue;  // the host kept it
          EXPECT_TRUE(host().holdings(*each).empty()) << what << ": " << each->name();
        }
        for (const std::string& line : host().takeMisuseLog()) ADD_FAILURE() << what << line;
      }
    }
  }
  // The last case's host may keep what a failed release left with it; the fixture's final
  // check is for a host that was not refused anything.
  makeHost();
  std::printf("%zu start-up calls failed in turn\n", cases);
}

TEST_F(StartupSweepTest, EverySuiteAModuleAcquiresMissingInTurn) {
  // The suites each module acquires when everything is there.
  std::map<std::string, std::set<std::string>> acquired;
  {
    auto [tessaly1, pivora] = loadBoth(kTessaly1);
    host().startAll();
    for (const auto& [key, table] : host().suites().offered()) {
      for (host::PluginModule* module : {tessaly1, pivora}) {
        if (host().suites().acquisitions(module, key.first) > 0) {
          acquired[module->name()].insert(key.first);
        }
      }
    }
  }
  for (const std::string name : {kTessaly1, kPivora}) {
    ASSERT_FALSE(acquired[name].empty()) << name;
    std::printf("%s: %zu suites acquired at start-up, each missing in turn\n", name.c_str(),
                acquired[name].size());
    for (const std::string& suite : acquired[name]) {
      const std::string what = name + " without " + suite;
      auto [module, other] = loadBoth(name);
      host().suites().withdraw(suite);
      host().startAll();
      expectRefusedCleanly(*module, kSPSuiteNotFoundError, what);
      const bool otherNeedsIt = acquired[other->name()].count(suite) > 0;
      EXPECT_EQ(other->state, otherNeedsIt ? ModuleState::Failed : ModuleState::Running) << what;
      if (otherNeedsIt) expectRefusedCleanly(*other, kSPSuiteNotFoundError, what);
    }
  }
}

}  // namespace
}  // namespace qv::test
