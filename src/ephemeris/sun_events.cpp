/*
 * Finds the planet's meetings with the Sun in two passes over the same samples. The first takes
 * neighbouring pairs and looks for a sign change of the longitude from the Sun, or from the point
 * opposite it; the second, for planets 1 and 2 alone, takes triples and looks for a peak of the
 * elongation. The samples only bracket an event: its instant comes from Brent's root or minimum
 * search, which evaluates ApparentEclipticAt between them.
 */
#include "ephemeris/sun_events.h"

#include <cmath>
#include <limits>

#include "ephemeris/root_finding.h"

namespace traseu {
namespace {

constexpr double kNoSeparation = std::numeric_limits<double>::quiet_NaN();

// Whether f crosses zero from a to b: a sign change, counted once when a sample sits on zero.
bool Crosses(double a, double b) { return (a < 0.0) != (b < 0.0); }

// The instant where offset(t), a longitude difference in -180..180 that passes smoothly through
// zero, vanishes between two samples that straddle it.
double RefineCrossing(int planet, double t0, double t1, double f0, double f1, double offset) {
  const auto f = [planet, offset](double t) {
    return AngleDifference(LongitudeFromSun(ApparentEclipticAt(planet, t)), offset);
  };
  return BrentRoot(f, t0, t1, f0, f1, kEventTimeTolerance);
}

}  // namespace

std::vector<FoundEvent> FindSunEvents(int planet, const std::vector<ApparentSample>& samples) {
  std::vector<FoundEvent> events;
  const bool inner = planet <= 2;
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const double t0 = samples[i].julianDay;
    const double t1 = samples[i + 1].julianDay;
    const double d0 = LongitudeFromSun(samples[i].apparent);
    const double d1 = LongitudeFromSun(samples[i + 1].apparent);
    // The 90 degree limits keep out the jump at the far side of the circle: from 179 to -179 the
    // sign changes too, but the planet is opposite the Sun there.
    if (std::fabs(d0) < 90.0 && std::fabs(d1) < 90.0 && Crosses(d0, d1)) {
      const double t = RefineCrossing(planet, t0, t1, d0, d1, 0.0);
      EventKind kind = EventKind::Conjunction;
      if (inner) {
        const ApparentEcliptic at = ApparentEclipticAt(planet, t);
        // Both distances are taken at the refined instant, not at a sample.
        kind = at.planetDistance < at.sunDistance ? EventKind::InferiorConjunction
                                                  : EventKind::SuperiorConjunction;
      }
      events.push_back(FoundEvent{t, kind, "", kNoSeparation});
    }
    // Measured from 180 the opposition becomes a plain zero: 179 and -179 turn into -1 and 1,
    // which Crosses can see.
    const double o0 = AngleDifference(d0, 180.0);
    const double o1 = AngleDifference(d1, 180.0);
    if (!inner && std::fabs(o0) < 90.0 && std::fabs(o1) < 90.0 && Crosses(o0, o1)) {
      const double t = RefineCrossing(planet, t0, t1, o0, o1, 180.0);
      events.push_back(FoundEvent{t, EventKind::Opposition, "", kNoSeparation});
    }
  }
  if (!inner) return events;
  for (size_t i = 1; i + 1 < samples.size(); ++i) {
    const double before = samples[i - 1].apparent.elongation;
    const double here = samples[i].apparent.elongation;
    const double after = samples[i + 1].apparent.elongation;
    // A flat top of two equal samples counts once, at the first of them.
    if (!(before < here && here >= after)) continue;
    const auto f = [planet](double t) { return -ApparentEclipticAt(planet, t).elongation; };
    double minimum = 0.0;
    // The search minimises the negative elongation, so the middle value goes in as -here and the
    // angle comes back as -minimum.
    const double t = BrentMinimum(f, samples[i - 1].julianDay, samples[i].julianDay,
                                  samples[i + 1].julianDay, -here, kEventTimeTolerance, minimum);
    const bool east = LongitudeFromSun(ApparentEclipticAt(planet, t)) > 0.0;
    events.push_back(
        FoundEvent{t, east ? EventKind::GreatestElongationEast : EventKind::GreatestElongationWest,
                   "", -minimum});
  }
  return events;
}

}  // namespace traseu
