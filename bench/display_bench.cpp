// The drawing operations at the scale of one chart pass on a 640 by 480 canvas.
#include <benchmark/benchmark.h>

#include <climits>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"

namespace {

void Open() {
  traseu::ResizeCanvas(640, 480);
  int driver = 0, mode = 0;
  traseu::InitGraph(driver, mode, "bgi");
}

// The record keeps every operation; emptied now and then so a long run stays within its capacity.
void KeepRecordSmall() {
  if (traseu::graphicsRecord.ops.size() >= 60000) traseu::ClearRecord();
}

// A shallow line across the whole canvas, solid and dotted.
void BM_LineAcross(benchmark::State& state) {
  Open();
  traseu::SetLineStyle(static_cast<int>(state.range(0)), 0, traseu::NormWidth);
  for (auto _ : state) {
    traseu::Line(0, 17, 639, 462);
    KeepRecordSmall();
  }
}

// A line between the far ends of the int range: only its visible part may cost anything.
void BM_LineFarEnds(benchmark::State& state) {
  Open();
  for (auto _ : state) {
    traseu::Line(INT_MIN, INT_MIN + 7, INT_MAX, INT_MAX - 3);
    KeepRecordSmall();
  }
}

// The margin black-out of the band layout: frame, then the fill from (2, 2).
void BM_MarginFill(benchmark::State& state) {
  Open();
  for (auto _ : state) {
    state.PauseTiming();
    int driver = 0, mode = 0;
    traseu::InitGraph(driver, mode, "bgi");
    traseu::Rectangle(17, 17, 622, 225);
    traseu::Rectangle(17, 255, 622, 462);
    traseu::SetFillStyle(traseu::SolidFill, 0);
    state.ResumeTiming();
    traseu::FloodFill(2, 2, 15);
  }
}

// One hour label of the band scale.
void BM_OutTextXY(benchmark::State& state) {
  Open();
  traseu::SetTextStyle(traseu::SmallFont, traseu::HorizDir, 4);
  for (auto _ : state) {
    traseu::OutTextXY(19, 4, "24");
    KeepRecordSmall();
  }
}

}  // namespace

BENCHMARK(BM_LineAcross)->Arg(traseu::SolidLn)->Arg(traseu::DottedLn);
BENCHMARK(BM_LineFarEnds);
BENCHMARK(BM_MarginFill);
BENCHMARK(BM_OutTextXY);
