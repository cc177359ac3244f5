#include "ephemeris/event_search.h"

#include <cmath>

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
  std::vector<ApparentSample> samples;
  samples.reserve(times.size());
  for (double t : times) {
    ApparentSample sample;
    sample.julianDay = t;
    PlanetGeometryAt(planet, t, sample.geometry);
    ApparentEclipticOf(sample.geometry, t, sample.apparent);
    samples.push_back(sample);
  }
  return samples;
}

}  // namespace traseu
