// What drawing in the renderer process costs: a request's round trip with nothing to draw,
// a small drawing, starting a fresh renderer, and an import whose texts the renderer measures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "io/import.h"
#include "io/png/png_export.h"

namespace {

namespace io = qv::host::io;

std::string svg(const std::string& body, int size) {
  const std::string side = std::to_string(size);
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height=")" + side +
         R"(">)" + body + "</svg>";
}

// Twenty overlapping shapes with a stroke on 200 x 200 pixels.
std::string smallDrawing() {
  std::string body;
  for (int i = 0; i < 20; ++i) {
    const std::string at = std::to_string(i * 8);
    body += R"(<circle cx=")" + at + R"(" cy=")" + at +
            R"(" r="30" fill="#36c" stroke="#000" stroke-width="2" opacity="0.5"/>)";
  }
  return svg(body, 200);
}

void BM_RendererRoundTrip(benchmark::State& state) {
  const std::string empty = svg("", 1);
  for (auto _ : state) benchmark::DoNotOptimize(io::renderSvgPng(empty, 1, 1, false));
}
BENCHMARK(BM_RendererRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_RenderSmallDrawing(benchmark::State& state) {
  const std::string drawing = smallDrawing();
  for (auto _ : state) benchmark::DoNotOptimize(io::renderSvgPng(drawing, 200, 200, false));
}
BENCHMARK(BM_RenderSmallDrawing)->Unit(benchmark::kMicrosecond);

// A different memory limit each time, so that every request starts a renderer of its own.
void BM_StartRendererAndDraw(benchmark::State& state) {
  const std::string drawing = smallDrawing();
  int limit = 3000;
  for (auto _ : state) {
    setenv("QVHOST_RENDER_MEMORY", std::to_string(++limit).c_str(), 1);
    benchmark::DoNotOptimize(io::renderSvgPng(drawing, 200, 200, false));
  }
  unsetenv("QVHOST_RENDER_MEMORY");
}
BENCHMARK(BM_StartRendererAndDraw)->Unit(benchmark::kMillisecond);

// Fifty texts, each measured by the renderer as the import reads it.
void BM_ImportFiftyTexts(benchmark::State& state) {
  std::string body;
  for (int i = 0; i < 50; ++i) {
    body += R"(<text x="10" y=")" + std::to_string(10 + i * 12) + R"(">Line )" +
            std::to_string(i) + "</text>";
  }
  const std::string drawing = svg(body, 620);
  for (auto _ : state) benchmark::DoNotOptimize(io::importSvgText(drawing));
}
BENCHMARK(BM_ImportFiftyTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
