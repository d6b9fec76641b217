// Every mode of both tools under every single failing host call, and under every single
// failing memory allocation: one gesture is recorded, then replayed once per call site and
// occurrence with exactly that call failing (as out of memory and as a plain error), and once
// per allocation made while a message is handled with exactly that allocation failing. Whatever
// fails, the promise to the user holds: an event that answers an error leaves the document as it
// was before it, the error is shown at most once, the gesture is at most one undo step and undoing
// it gives back the document before it, the document can be read back, the host is not misused, and
// nothing is held after shutdown.
//
// The full product is large; by default each call site is failed at its first two, middle and
// last occurrences (QV_SWEEP=full fails every occurrence, QV_SWEEP=quick the first), and a
// sample of the allocations (allocationsToFail).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>

#include "art_builders.h"
#include "failing_allocation.h"
#include "gesture_replay.h"
#include "host_calls.h"
#include "pica/call_sites.h"
#include "pica/error_text.h"

namespace qv::test {
namespace {

constexpr SPErr kOutOfMemory = QV_FOURCC('!', 'M', 'E', 'M');
constexpr SPErr kPlainError = QV_FOURCC('F', 'A', 'I', 'L');

// The copy tool's tool popup and the shared controls of every section.
constexpr int32_t kToolPopup = 19;
constexpr int32_t kFillColour = 10;
constexpr int32_t kStrokeColour = 11;
constexpr int32_t kPatternTile = 15;
constexpr int32_t kPlacement = 6;
constexpr int32_t kLayer = 4;
constexpr int32_t kBlend = 8;
constexpr int32_t kOpacity = 7;

void copyToolDrawing(host::Document& doc) {
  doc.select(addSquare(doc, 100, 100, 20), true);
  doc.select(addCompound(doc, {140, 170}, 100, 20), true);
  addSquare(doc, 300, 300, 10);  // not selected: stays as it is
}

void pointToolDrawing(host::Document& doc) {
  host::Art& path = addPath(doc, {{{100, 100}, {90, 95}, {110, 105}},
                                  {{140, 120}, {130, 115}, {150, 125}},
                                  {{180, 100}, {170, 95}, {190, 105}},
                                  {{220, 130}, {210, 125}, {230, 135}}});
  doc.select(path, true);
  path.segmentSelection = {kSegmentNotSelected, kSegmentPointSelected, kSegmentPointSelected,
                           kSegmentNotSelected};
  doc.select(addSquare(doc, 300, 100, 30), true);
}

std::vector<GestureSpec> gestures() {
  std::vector<GestureSpec> specs;
  for (int32_t mode = 0; mode < 13; ++mode) {
    specs.push_back({"copy mode " + std::to_string(mode) + ", defaults",
                     "QV17_Tessaly1",
                     {{kToolPopup, double(mode)}},
                     copyToolDrawing});
    specs.push_back({"copy mode " + std::to_string(mode) +
                         ", Trail, Layer, beneath, colours, "
                         "tile, Warp [R]",
                     "QV17_Tessaly1",
                     {{kToolPopup, double(mode)},
                      {std::string("Trail"), true, true},
                      {std::string("Warp [R]"), true, true},
                      {kFillColour, 3.0},
                      {kStrokeColour, 2.0},
                      {kPatternTile, 5.0},
                      {kPlacement, 1.0},
                      {kLayer, true},
                      {kBlend, true},
                      {kOpacity, true}},
                     copyToolDrawing});
  }
  const int32_t kModePopup = 12;
  for (const int32_t mode : {0, 3, 6, 10}) {
    for (const bool trail : {false, true}) {
      PaletteSettings settings = {{kModePopup, double(mode)}};
      if (trail) settings.push_back({std::string("Trail/trace"), true});
      specs.push_back({"point mode " + std::to_string(mode) + (trail ? ", Trail/trace" : ""),
                       "QV17_Pivora", settings, pointToolDrawing});
    }
  }
  return specs;
}

// How many occurrences of each call site fail: every one, the first, second, middle and last
// (the default), or the first (quick, for the sanitizer build).
enum class Sampling { Full, Default, Quick };

Sampling sampling() {
  const char* chosen = std::getenv("QV_SWEEP");
  const std::string name = chosen != nullptr ? chosen : "";
  if (name == "full") return Sampling::Full;
  if (name == "quick") return Sampling::Quick;
  return Sampling::Default;
}

const char* describe(Sampling how) {
  switch (how) {
    case Sampling::Full:
      return "every occurrence of each call";
    case Sampling::Quick:
      return "first occurrence of each call";
    case Sampling::Default:
      break;
  }
  return "first, second, middle and last occurrence of each call";
}

std::set<uint64_t> occurrences(uint64_t calls, Sampling how) {
  std::set<uint64_t> picked;
  if (calls == 0) return picked;
  switch (how) {
    case Sampling::Full:
      for (uint64_t k = 0; k < calls; ++k) picked.insert(k);
      break;
    case Sampling::Default:
      picked = {0, std::min<uint64_t>(1, calls - 1), calls / 2, calls - 1};
      break;
    case Sampling::Quick:
      picked = {0};
      break;
  }
  return picked;
}

// Which of a run's allocations fail, one per case: every one (full), or the first 64 and 64
// more spread evenly over the rest (16 and 16 for the sanitizer build, quick).
std::vector<uint64_t> allocationsToFail(uint64_t allocations, Sampling how) {
  std::vector<uint64_t> picked;
  const uint64_t sample = how == Sampling::Quick ? 16 : 64;
  const uint64_t dense = how == Sampling::Full ? allocations : std::min(allocations, sample);
  for (uint64_t k = 0; k < dense; ++k) picked.push_back(k);
  if (allocations > dense) {
    for (uint64_t i = 1; i <= sample; ++i)
      picked.push_back(dense + (allocations - dense) * i / (sample + 1));
  }
  return picked;
}

struct Site {
  std::string suite;
  std::string call;
  uint64_t calls = 0;
};

// The host calls one clean run of the gesture makes, by site.
std::vector<Site> record(GestureReplay& replay) {
  auto& registry = host::CallSiteRegistry::instance();
  std::map<std::pair<std::string, std::string>, uint64_t> before;
  for (const auto& [key, site] : registry.sites()) before[key] = site->calls;
  replay.run();
  std::vector<Site> sites;
  for (const auto& [key, site] : registry.sites()) {
    if (site->calls > before[key])
      sites.push_back({key.first, key.second, site->calls - before[key]});
  }
  return sites;
}

// What a gesture must keep whatever failed in it: each drag event that answered an error left
// the document as it was before it, the error was shown at most once, the gesture is at most
// one undo step and undoing it is exact, the document reads back, the host was not misused.
// Returns how many drag events answered an error.
std::size_t expectPromisesKept(const GestureRun& run, const std::string& what) {
  EXPECT_EQ(run.escaped, "") << what << ": an exception left the host";
  std::size_t failedEvents = 0;
  for (std::size_t i = 1; i + 1 < run.events.size(); ++i) {
    const EventResult& event = run.events[i];
    if (event.error == kNoErr || event.before.empty()) continue;
    ++failedEvents;
    EXPECT_EQ(event.after, event.before)
        << what << ": drag event " << i << " failed but changed the document";
  }
  EXPECT_LE(run.errorAlerts, 1u) << what;
  EXPECT_LE(run.historySteps, 1u) << what;
  if (run.historySteps > 0) {
    EXPECT_EQ(run.afterUndo, run.start) << what << ": undo is not exact";
  }
  EXPECT_EQ(run.unreadable, "") << what;
  for (const std::string& line : run.misuse) ADD_FAILURE() << what << ": " << line;
  return failedEvents;
}

TEST(FaultSweep, EveryFailingCallOfEveryModeKeepsTheDocumentAndTheUndoExact) {
  const Sampling how = sampling();
  const auto started = std::chrono::steady_clock::now();
  std::size_t cases = 0;
  std::size_t failedEvents = 0;
  int faults = 0;
  for (const GestureSpec& spec : gestures()) {
    SCOPED_TRACE(spec.name);
    GestureReplay replay(spec);
    ASSERT_EQ(replay.setupError(), "") << spec.name;
    const GestureRun clean = replay.run();
    ASSERT_EQ(clean.errorAlerts, 0u);
    host::Holdings baseline = replay.host().holdings(replay.module());
    host::Holdings keptByHost;  // what failed releases left with the host
    for (const Site& site : record(replay)) {
      host::CallSite* armed = host::CallSiteRegistry::instance().find(site.suite, site.call);
      for (const uint64_t k : occurrences(site.calls, how)) {
        for (const SPErr code : {kOutOfMemory, kPlainError}) {
          ++cases;
          const std::string what = site.suite + " / " + site.call + " #" + std::to_string(k) + " " +
                                   host::describeError(code);
          armed->failCode = code;
          armed->failAfter = static_cast<int64_t>(k);
          armed->failTimes = 1;
          const GestureRun run = replay.run([armed] { return armed->failTimes > 0; });
          armed->failCode = kNoErr;
          armed->failTimes = 0;
          armed->failAfter = 0;

          failedEvents += expectPromisesKept(run, what);
          // A host that refuses to free something still holds it; anything else the module
          // took during the gesture it gives back.
          const host::Holdings held = replay.host().holdings(replay.module());
          if (givesBack(site.call)) {
            keptByHost.handles += held.handles - baseline.handles;
            keptByHost.strings += held.strings - baseline.strings;
            keptByHost.blocks += held.blocks - baseline.blocks;
            baseline = held;
          } else {
            EXPECT_EQ(held.handles, baseline.handles) << what << ": a memory handle is held";
            EXPECT_EQ(held.strings, baseline.strings) << what << ": a string is held";
            EXPECT_EQ(held.suites, baseline.suites) << what << ": a suite is held";
          }
          if (::testing::Test::HasFailure() && ++faults > 20) return;
        }
      }
    }
    std::printf("%s: %zu cases so far, %.1f s\n", spec.name.c_str(), cases,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    // After shutdown a module holds nothing but what the host refused to take back.
    replay.host().shutdownAll();
    for (const auto& module : replay.host().modules()) {
      const host::Holdings held = replay.host().holdings(*module);
      const host::Holdings expected =
          module.get() == &replay.module() ? keptByHost : host::Holdings{};
      EXPECT_EQ(held.handles, expected.handles) << module->name() << " after shutdown";
      EXPECT_EQ(held.strings, expected.strings) << module->name() << " after shutdown";
      EXPECT_EQ(held.blocks, expected.blocks) << module->name() << " after shutdown";
      EXPECT_EQ(held.suites, 0) << module->name() << " after shutdown";
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "fault sweep: %zu cases (%s, out of memory and a plain error each), %zu drag "
      "events answered an error, %.1f s\n",
      cases, describe(how), failedEvents, seconds);
}

// Memory running out inside the host or a module while a message is handled: each allocation
// of a clean run fails in turn (allocationsToFail picks which), and the same promises hold.
TEST(FaultSweep, EveryFailingAllocationOfEveryModeKeepsTheDocumentAndTheUndoExact) {
  const Sampling how = sampling();
  const auto started = std::chrono::steady_clock::now();
  std::size_t cases = 0;
  std::size_t fired = 0;
  std::size_t failedEvents = 0;
  int faults = 0;
  for (const GestureSpec& spec : gestures()) {
    SCOPED_TRACE(spec.name);
    GestureReplay replay(spec);
    ASSERT_EQ(replay.setupError(), "") << spec.name;
    replay.run();  // the first run makes what the module keeps for later gestures
    const uint64_t before = countedAllocations();
    replay.run();
    const uint64_t allocations = countedAllocations() - before;
    const host::Holdings baseline = replay.host().holdings(replay.module());
    for (const uint64_t k : allocationsToFail(allocations, how)) {
      ++cases;
      const std::string what =
          "allocation " + std::to_string(k) + " of " + std::to_string(allocations) + " failing";
      failAllocation(k);
      const GestureRun run = replay.run([] { return allocationFailureArmed(); });
      if (disarmAllocationFailure()) ++fired;
      failedEvents += expectPromisesKept(run, what);
      // What the module took from the host during the gesture it gave back.
      const host::Holdings held = replay.host().holdings(replay.module());
      EXPECT_EQ(held.blocks, baseline.blocks) << what << ": a memory block is held";
      EXPECT_EQ(held.handles, baseline.handles) << what << ": a memory handle is held";
      EXPECT_EQ(held.strings, baseline.strings) << what << ": a string is held";
      if (::testing::Test::HasFailure() && ++faults > 20) return;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "allocation sweep: %zu cases (%s), %zu allocations failed, %zu drag events answered an "
      "error, %.1f s\n",
      cases, how == Sampling::Full ? "every allocation" : "a sample", fired, failedEvents, seconds);
  EXPECT_GT(fired, 0u);
}

}  // namespace
}  // namespace qv::test
