// The window's share of a pass and the vector exports of a chart-sized record. The window runs
// on SDL's dummy video driver, whose framebuffer is plain memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"
#include "display/vector_export.h"
#include "display/window.h"

namespace {

void Open(bool window) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  traseu::SetWindowWanted(window);
  traseu::ResizeCanvas(640, 480);
  int driver = 0, mode = 0;
  traseu::InitGraph(driver, mode, "bgi");
}

// One star-pass pixel, without and with a window open (the clock is read once in 4096).
void BM_PutPixel(benchmark::State& state) {
  Open(state.range(0) != 0);
  int i = 0;
  for (auto _ : state) {
    traseu::PutPixel(i % 640, (i / 640) % 480, 15);
    ++i;
    if (traseu::graphicsRecord.ops.size() >= 60000) traseu::ClearRecord();
  }
  traseu::CloseGraph();
}

// Copying the whole canvas into the window.
void BM_PresentCanvas(benchmark::State& state) {
  Open(true);
  for (auto _ : state) traseu::PresentCanvas();
  traseu::CloseGraph();
}

// A record the size of a band chart: frame, 3000 star symbols, 600 dotted figure lines, 120
// texts, the margin fill and 365 track dots.
void DrawChartSizedRecord() {
  Open(false);
  traseu::SetColor(14);
  traseu::Rectangle(17, 17, 622, 225);
  traseu::Rectangle(17, 255, 622, 462);
  for (int i = 0; i < 3000; ++i) {
    const int x = 20 + (i * 37) % 600, y = 20 + (i * 53) % 440;
    traseu::PutPixel(x, y, 15);
    if (i % 4 == 0) {
      traseu::Line(x - 1, y, x + 1, y);
      traseu::Line(x, y - 1, x, y + 1);
    }
  }
  traseu::SetLineStyle(traseu::DottedLn, 0, traseu::NormWidth);
  for (int i = 0; i < 600; ++i)
    traseu::Line((i * 41) % 640, (i * 29) % 480, (i * 41 + 30) % 640, (i * 29 + 17) % 480);
  traseu::SetLineStyle(traseu::SolidLn, 0, traseu::NormWidth);
  traseu::SetTextStyle(traseu::SmallFont, traseu::HorizDir, 4);
  for (int i = 0; i < 120; ++i) traseu::OutTextXY((i * 97) % 600, (i * 31) % 460, "Leo 12h");
  traseu::Rectangle(17, 17, 622, 225);
  traseu::Rectangle(17, 255, 622, 462);
  traseu::SetFillStyle(traseu::SolidFill, 0);
  traseu::FloodFill(2, 2, 14);
  for (int i = 0; i < 365; ++i) traseu::PutPixel(20 + i * 600 / 365, 120 + (i % 50), 12);
}

std::string BenchFile(const char* name) {
  return std::string("/tmp/traseu-bench-") + std::to_string(getpid()) + name;
}

void BM_WriteSvg(benchmark::State& state) {
  DrawChartSizedRecord();
  const std::string path = BenchFile(".svg");
  for (auto _ : state) traseu::WriteSvg(path.c_str(), false);
  unlink(path.c_str());
}

void BM_WritePdf(benchmark::State& state) {
  DrawChartSizedRecord();
  const std::string path = BenchFile(".pdf");
  for (auto _ : state) traseu::WritePdf(path.c_str(), traseu::Paper{}, true);
  unlink(path.c_str());
}

}  // namespace

BENCHMARK(BM_PutPixel)->Arg(0)->Arg(1);
BENCHMARK(BM_PresentCanvas);
BENCHMARK(BM_WriteSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);
