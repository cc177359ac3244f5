/*
 * Looks at the samples three at a time for one whose longitude stands above or below both
 * neighbours, then lets BrentMinimum refine the instant between the outer two, with fresh
 * longitudes from ApparentEclipticAt.
 */
#include "ephemeris/stations.h"

#include <limits>

#include "ephemeris/root_finding.h"

namespace traseu {

std::vector<FoundEvent> FindStations(int planet, const std::vector<ApparentSample>& samples) {
  std::vector<FoundEvent> events;
  for (size_t i = 1; i + 1 < samples.size(); ++i) {
    // Longitudes about the middle sample's, so that 0/360 never comes between.
    const double here = samples[i].apparent.planetLongitude;
    const double before = AngleDifference(samples[i - 1].apparent.planetLongitude, here);
    const double after = AngleDifference(samples[i + 1].apparent.planetLongitude, here);
    // Strict before the sample and loose after it, so two equal samples at a turn give one event:
    // with after = 0 the first is taken, and the second then has before = 0 and fits neither case.
    const bool maximum = before < 0.0 && after <= 0.0;
    const bool minimum = before > 0.0 && after >= 0.0;
    if (!maximum && !minimum) continue;
    // Brent minimises: the longitude itself at a minimum, its negative at a maximum.
    const double sign = maximum ? -1.0 : 1.0;
    const auto f = [planet, here, sign](double t) {
      return sign * AngleDifference(ApparentEclipticAt(planet, t).planetLongitude, here);
    };
    double value = 0.0;
    // The 0.0 is f at the middle sample, whose longitude is measured from itself.
    const double t = BrentMinimum(f, samples[i - 1].julianDay, samples[i].julianDay,
                                  samples[i + 1].julianDay, 0.0, kEventTimeTolerance, value);
    events.push_back(FoundEvent{t,
                                maximum ? EventKind::StationRetrograde : EventKind::StationDirect,
                                "", std::numeric_limits<double>::quiet_NaN()});
  }
  return events;
}

}  // namespace traseu
