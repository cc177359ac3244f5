#include "ephemeris/event_search.h"

#include <cmath>

#include "base/parallel_for.h"
#include "ephemeris/julian_day.h"

namespace traseu {

YearWindow CalendarYearWindow(int year) {
  return YearWindow{JulianDay(1, 1, year), JulianDay(1, 1, year + 1)};
}

bool InWindow(const YearWindow& window, double julianDayUT) {
  return julianDayUT >= window.firstUT && julianDayUT < window.endUT;
}

double EventSampleStep(int /*planet*/) { return 1.0; }

std::vector<double> SampleTimes(const YearWindow& window, double step, double margin) {
  // Delta T is under a few minutes in the years the theory serves; the margin covers it.
  const double first = window.firstUT - margin;
  const double last = window.endUT + margin;
  const int count = static_cast<int>(std::ceil((last - first) / step)) + 1;
  std::vector<double> times;
  times.reserve(count);
  for (int k = 0; k < count; ++k) times.push_back(first + k * step);
  return times;
}

std::vector<ApparentSample> SampleApparent(int planet, const std::vector<double>& times) {
  std::vector<ApparentSample> samples(times.size());
  // Each sample stands alone: the year's hundreds of them worked out on several threads.
  ParallelFor(times.size(), 32, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      ApparentSample& sample = samples[i];
      sample.julianDay = times[i];
      PlanetGeometryAt(planet, times[i], sample.geometry);
      ApparentEclipticOf(sample.geometry, times[i], sample.apparent);
    }
  });
  return samples;
}

}  // namespace traseu
