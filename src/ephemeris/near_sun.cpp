/*
 * Scans neighbouring samples for a sign change of elongation minus limit, then lets BrentRoot
 * refine the instant inside that interval by recomputing the elongation.
 */
#include "ephemeris/near_sun.h"

#include <limits>

#include "ephemeris/root_finding.h"

namespace traseu {

std::vector<FoundEvent> FindNearSun(int planet, const std::vector<ApparentSample>& samples,
                                    double limit) {
  std::vector<FoundEvent> events;
  const auto f = [planet, limit](double t) {
    return ApparentEclipticAt(planet, t).elongation - limit;
  };
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const double e0 = samples[i].apparent.elongation - limit;
    const double e1 = samples[i + 1].apparent.elongation - limit;
    // Zero counts as not below, so a sample exactly on the limit gives one event: 14, 15, 16
    // degrees changes side only between the first two.
    if ((e0 < 0.0) == (e1 < 0.0)) continue;
    const double t =
        BrentRoot(f, samples[i].julianDay, samples[i + 1].julianDay, e0, e1, kEventTimeTolerance);
    events.push_back(FoundEvent{t, e1 < 0.0 ? EventKind::NearSunBegins : EventKind::NearSunEnds, "",
                                std::numeric_limits<double>::quiet_NaN()});
  }
  return events;
}

}  // namespace traseu
