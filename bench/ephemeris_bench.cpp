#include <benchmark/benchmark.h>

#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/year_events.h"

namespace {

using traseu::EphemerisMethod;

// Second argument: 0 mean, 1 precise on J2000 (the shipped stars), 2 precise precessed to the
// equinox of 2027 (stars rebuilt for 2027).
EphemerisMethod MethodOf(const benchmark::State& state) {
  return state.range(1) == 0 ? EphemerisMethod::Mean : EphemerisMethod::Precise;
}

double EquinoxOf(const benchmark::State& state) {
  return state.range(1) == 2 ? 2027.0 : traseu::kMethodEquinox;
}

const char* LabelOf(const benchmark::State& state) {
  const char* const labels[] = {"mean", "precise J2000", "precise 2027"};
  return labels[state.range(1)];
}

// One planet, one call per iteration; the day moves on so nothing can be folded away.
void BM_ApparentPlace(benchmark::State& state) {
  const int planet = static_cast<int>(state.range(0));
  const EphemerisMethod method = MethodOf(state);
  const double equinox = EquinoxOf(state);
  double julianDay = 2460310.5;
  for (auto _ : state) {
    double alpha = 0, delta = 0;
    traseu::ApparentPlace(julianDay, planet, alpha, delta, method, equinox);
    benchmark::DoNotOptimize(alpha);
    benchmark::DoNotOptimize(delta);
    julianDay += 0.125;
    if (julianDay > 2460676.5) julianDay = 2460310.5;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(LabelOf(state));
}
BENCHMARK(BM_ApparentPlace)->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}});

// The track of one year at step 0.125: 2920 points from 0h on 1 January, as the chart asks.
void BM_TrackYear(benchmark::State& state) {
  const int planet = static_cast<int>(state.range(0));
  const EphemerisMethod method = MethodOf(state);
  const double equinox = EquinoxOf(state);
  const double start = traseu::JulianDayOfDate(0, 0, 0, 0, 1, 1, 2024, 0);
  for (auto _ : state) {
    double julianDay = start;
    for (int k = 0; k < 2920; ++k) {
      double alpha = 0, delta = 0;
      traseu::ApparentPlace(julianDay, planet, alpha, delta, method, equinox);
      benchmark::DoNotOptimize(alpha);
      benchmark::DoNotOptimize(delta);
      julianDay += 0.125;
    }
  }
  state.SetItemsProcessed(state.iterations() * 2920);
  state.SetLabel(LabelOf(state));
}
BENCHMARK(BM_TrackYear)->ArgsProduct({{1, 5}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// The events of one year for one planet, with the five bright stars near the ecliptic, as the
// almanac's table asks them; the year moves on so that nothing is found twice alike.
void BM_YearEvents(benchmark::State& state) {
  const int planet = static_cast<int>(state.range(0));
  const std::vector<traseu::EventStar> stars = {{10.139531, 11.967208, 1.40, "alf Leo"},
                                                {13.419883, -11.161319, 0.97, "alf Vir"},
                                                {16.490128, -26.432003, 1.09, "alf Sco"},
                                                {4.598677, 16.509302, 0.85, "alf Tau"},
                                                {7.755264, 28.026199, 1.16, "bet Gem"}};
  int year = 2024;
  for (auto _ : state) {
    std::vector<traseu::PlanetEvent> rows = traseu::YearEvents(year, planet, stars);
    benchmark::DoNotOptimize(rows.data());
    year = year == 2030 ? 2024 : year + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_YearEvents)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace
