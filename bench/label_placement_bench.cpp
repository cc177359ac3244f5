// Automatic label placement on the densest charts of the year's work, and the overlap count.
#include <benchmark/benchmark.h>

#include <cstring>

#include "classic/label_placement.h"
#include "display/canvas.h"
#include "measure/label_overlaps.h"

namespace {

traseu::ChartSettings Chart(int planet, int year) {
  traseu::ChartSettings s;
  s.year = static_cast<std::int16_t>(year);
  SetPlanet(s, planet);
  s.margin = planet <= 3 ? 17 : 23;
  s.planetColour = 14;
  s.marginColour = 7;
  s.step = 1;
  s.deltamax = 30;
  if (planet == 6) {  // Uranus 2020, the field around its year's track
    s.centreAlpha = 2.4135;
    s.centreDelta = 13.867;
    s.fieldAlpha = 0.77;
    s.fieldDelta = 4.0;
  }
  return s;
}

// Mars 2020 (band, retrograde loop) and Uranus 2020 (field, 5 overlapping pairs by default).
void BM_PlaceLabels(benchmark::State& state) {
  traseu::ResizeCanvas(640, 480);
  const traseu::ChartSettings s = state.range(0) == 3 ? Chart(3, 2020) : Chart(6, 2020);
  for (auto _ : state) {
    traseu::LabelCorrections c;
    traseu::LabelPlacement placement;
    traseu::PlaceLabels(s, c, placement);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_PlaceLabels)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_MeasureLabelOverlaps(benchmark::State& state) {
  traseu::ResizeCanvas(640, 480);
  const traseu::ChartSettings s = Chart(3, 2020);
  for (auto _ : state) {
    traseu::LabelOverlaps o;
    traseu::MeasureLabelOverlaps(s, o);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_MeasureLabelOverlaps)->Unit(benchmark::kMillisecond);

}  // namespace
