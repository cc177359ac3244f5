#include <benchmark/benchmark.h>

#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"

namespace {

using traseu::EphemerisMethod;

EphemerisMethod MethodOf(const benchmark::State& state) {
  return state.range(1) == 0 ? EphemerisMethod::Mean : EphemerisMethod::Precise;
}

// One planet, one call per iteration; the day moves on so nothing can be folded away.
void BM_ApparentPlace(benchmark::State& state) {
  const int planet = static_cast<int>(state.range(0));
  const EphemerisMethod method = MethodOf(state);
  double julianDay = 2460310.5;
  for (auto _ : state) {
    double alpha = 0, delta = 0;
    traseu::ApparentPlace(julianDay, planet, alpha, delta, method);
    benchmark::DoNotOptimize(alpha);
    benchmark::DoNotOptimize(delta);
    julianDay += 0.125;
    if (julianDay > 2460676.5) julianDay = 2460310.5;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(method == EphemerisMethod::Mean ? "mean" : "precise");
}
BENCHMARK(BM_ApparentPlace)->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}});

// The track of one year at step 0.125: 2920 points from 0h on 1 January, as the chart asks.
void BM_TrackYear(benchmark::State& state) {
  const int planet = static_cast<int>(state.range(0));
  const EphemerisMethod method = MethodOf(state);
  const double start = traseu::JulianDayOfDate(0, 0, 0, 0, 1, 1, 2024, 0);
  for (auto _ : state) {
    double julianDay = start;
    for (int k = 0; k < 2920; ++k) {
      double alpha = 0, delta = 0;
      traseu::ApparentPlace(julianDay, planet, alpha, delta, method);
      benchmark::DoNotOptimize(alpha);
      benchmark::DoNotOptimize(delta);
      julianDay += 0.125;
    }
  }
  state.SetItemsProcessed(state.iterations() * 2920);
  state.SetLabel(method == EphemerisMethod::Mean ? "mean" : "precise");
}
BENCHMARK(BM_TrackYear)->ArgsProduct({{1, 5}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
