// What one Grid drag event of the copy tool costs, end to end through the host: a 10 x 10 grid
// set on the palette with every styling option off, 100 selected 16-segment paths, one mouse
// down, then per iteration one mouse drag event that alternates between two end points, so
// that each event undoes the previous one and makes 10 x 10 x 100 = 10,000 members. Beside it
// a plain memcpy of the bytes such an event writes. The same event placing the copies beneath
// all art, and both in a layer of 100,000 other paths; memory over 10,000 events; mouse down
// on many compound paths.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "memcpy_baseline.h"
#include "tool_gesture.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 10;
constexpr int kObjects = 100;
constexpr int64_t kMembers = int64_t{kColumns} * kRows * kObjects;

// The grid and its own options off.
const qv::bench::PaletteSettings kGrid = {
    {"Columns / rows", double{kColumns}},
    {int32_t{21}, double{kRows}},
    {"Rotation (o)", 0.0},
    {"Jitter (p)", 0.0},
    {"Ignore checkerboard", std::string(" Ignore checkerboard")},
    {"Ignore turn", std::string(" Ignore turn")},
    {"Default horizontal apply", std::string(" Default horizontal apply")},
    {"Default vertical apply", std::string(" Default vertical apply")},
    {"Trail", false},
    {"Touch", false},
    {"Rotation [R]", false},
    {"Box", false},
    {"Warp [R]", false},
    {"Create [R]", false},
};

// Args: 1 to place the copies beneath all art (0: above), how many unselected paths the layer
// holds besides, and how many selected paths each event copies 10 x 10 times. Reports the
// process's peak memory so far (run one case alone to read it for that case).
void BM_GridDragEvent(benchmark::State& state) {
  qv::bench::PaletteSettings palette = kGrid;
  if (state.range(0) == 1) palette.emplace_back("Place above", std::string(" Place beneath"));
  const auto others = static_cast<int>(state.range(1));
  const auto objects = static_cast<int>(state.range(2));
  const int64_t members = int64_t{kColumns} * kRows * objects;
  qv::bench::ToolGesture gesture(state, palette, objects, qv::bench::Objects::Paths, others);
  if (!gesture.ready()) return;
  const auto expected = static_cast<std::size_t>(members + others);
  // The first event shows that the grid is what is measured: the objects and their copies.
  if (gesture.drag() != kNoErr || gesture.artCount() != expected) {
    state.SkipWithError(
        ("the first event left " + std::to_string(gesture.artCount()) + " objects").c_str());
    return;
  }
  for (auto _ : state) {
    if (gesture.drag() != kNoErr) {
      state.SkipWithError("a drag event failed");
      return;
    }
  }
  // Every event took the previous one back: still one grid, not one per event.
  if (gesture.artCount() != expected) {
    state.SkipWithError("the events did not undo each other");
  }
  state.SetItemsProcessed(state.iterations() * members);
  state.SetBytesProcessed(state.iterations() * members * qv::bench::kMemberBytes);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_GridDragEvent)
    ->ArgNames({"beneath", "others", "objects"})
    ->Args({0, 0, kObjects})
    ->Args({1, 0, kObjects})
    ->Args({0, 100000, kObjects})
    ->Args({1, 100000, kObjects})
    ->Args({0, 0, 1000})
    ->Unit(benchmark::kMillisecond);

// Resident memory now, in MB.
double residentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// 10,000 events of one gesture without Trail (a 10 x 10 grid of one path each): what the
// process holds after the first 100 events and after all of them. Each event takes the last
// one back, so the difference stays near zero however many events run.
void BM_GridTenThousandEventsMemory(benchmark::State& state) {
  qv::bench::ToolGesture gesture(state, kGrid, 1);
  if (!gesture.ready()) return;
  constexpr int kEvents = 10'000;
  double early = 0;
  for (auto _ : state) {
    for (int event = 0; event < kEvents; ++event) {
      if (event == 100) early = residentMB();
      if (gesture.drag() != kNoErr) {
        state.SkipWithError("a drag event failed");
        return;
      }
    }
  }
  state.counters["after_100_MB"] = early;
  state.counters["growth_MB"] = residentMB() - early;
}
BENCHMARK(BM_GridTenThousandEventsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Mouse down and up on a selection of N compound paths of two paths each (3N selected art): the
// snapshot that leaves out the paths of selected compound paths, with no drag between. In a
// layer that also holds `others` unselected paths (second argument), to show that the time
// follows the selection, not the document.
void BM_MouseDownOnCompoundPaths(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  const auto others = static_cast<int>(state.range(1));
  qv::bench::ToolGesture gesture(state, kGrid, objects, qv::bench::Objects::CompoundPaths,
                                 others);
  if (!gesture.ready()) return;
  for (auto _ : state) {
    if (gesture.mouseUp() != kNoErr || gesture.mouseDown() != kNoErr) {
      state.SkipWithError("mouse up or down failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * objects);
  state.SetComplexityN(objects);
}
BENCHMARK(BM_MouseDownOnCompoundPaths)
    ->ArgNames({"objects", "others"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_MouseDownOnCompoundPaths)
    ->ArgNames({"objects", "others"})
    ->Args({1000, 100000})
    ->Unit(benchmark::kMillisecond);

void BM_MemcpyEventBytes(benchmark::State& state) {
  qv::bench::MemcpyBaseline(state, kMembers, qv::bench::kMemberBytes);
}
BENCHMARK(BM_MemcpyEventBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
