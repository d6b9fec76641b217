// What one drag event of each copy tool costs with its default options, end to end through the
// host: every styling option off, 100 or 1000 selected 16-segment paths, one mouse down, then
// per iteration one drag event alternating between two end points (each undoing the one
// before; the Paint tool, which always keeps its stamps, gets a gesture of its own per
// iteration, set up and taken back outside the measured time). Beside each, in the same run, a
// plain memcpy of the bytes its members write; the counters give members per event, the memcpy
// time and the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "tool_gesture.h"

namespace {

using Clock = std::chrono::steady_clock;

struct CopyTool {
  const char* name;
  const char* entry;  // the tool popup's entry
  bool keepsTrail;    // every event adds to the document
};

const CopyTool kTools[] = {
    {"SoftCenter", " Tessaly1 - Soft center plug-in", false},
    {"Framed", " Tessaly1 - Framed plug-in", false},
    {"RimRandom", " Tessaly1 - Rim random plug-in", false},
    {"Windmill", " Tessaly1 - Windmill plug-in", false},
    {"Scaledown", " Tessaly1 - Scaleddown plug-in", false},
    {"Bouncealong", " Tessaly1 - Bouncealong plug-in", false},
    {"Spiral", " Tessaly1 - Spiral plug-in", false},
    {"Checkerboard", " Tessaly1 - Checkerboard plug-in", false},
    {"Paint", " Tessaly1 - Paint plug-in", true},
    {"BasicTile", " Tessaly1 - Basic tile plug-in", false},
    {"Background", " Tessaly1 - Background plug-in", false},
};

// The fastest of a few plain copies of `bytes`, in seconds.
double MemcpySeconds(std::size_t bytes) {
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes);
  double best = 1e9;
  for (int i = 0; i < 10; ++i) {
    const Clock::time_point start = Clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

void BM_CopyToolDragEvent(benchmark::State& state, const CopyTool& tool, int objects) {
  const qv::bench::PaletteSettings palette = {{"Tessaly1 - Grid plug-in", std::string(tool.entry)}};
  qv::bench::ToolGesture gesture(state, palette, objects);
  if (!gesture.ready()) return;
  if (gesture.drag() != kNoErr) {
    state.SkipWithError("the first event failed");
    return;
  }
  // The art one event leaves: the members, and the objects where they are not members.
  const auto members = static_cast<int64_t>(gesture.artCount());
  double eventSeconds = 0;
  for (auto _ : state) {
    if (tool.keepsTrail) {
      state.PauseTiming();
      gesture.mouseUp();
      gesture.undo();
      gesture.mouseDown();
      state.ResumeTiming();
    }
    const Clock::time_point start = Clock::now();
    if (gesture.drag() != kNoErr) {
      state.SkipWithError("a drag event failed");
      return;
    }
    eventSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  if (!tool.keepsTrail && static_cast<int64_t>(gesture.artCount()) != members) {
    state.SkipWithError("the events did not undo each other");
    return;
  }
  const double memcpy = MemcpySeconds(static_cast<std::size_t>(members * qv::bench::kMemberBytes));
  const double perEvent = eventSeconds / static_cast<double>(state.iterations());
  state.counters["members"] = static_cast<double>(members);
  state.counters["memcpy_ms"] = memcpy * 1000;
  state.counters["ratio"] = perEvent / memcpy;
  state.SetItemsProcessed(state.iterations() * members);
  state.SetBytesProcessed(state.iterations() * members * qv::bench::kMemberBytes);
}

}  // namespace

int main(int argc, char** argv) {
  for (const CopyTool& tool : kTools) {
    for (const int objects : {100, 1000}) {
      benchmark::RegisterBenchmark(
          (std::string("BM_") + tool.name + "DragEvent/" + std::to_string(objects)).c_str(),
          BM_CopyToolDragEvent, tool, objects)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
