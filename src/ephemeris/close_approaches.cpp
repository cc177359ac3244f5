#include "ephemeris/close_approaches.h"

#include <erfa.h>

#include <algorithm>
#include <functional>

#include "base/parallel_for.h"
#include "ephemeris/ephemeris_method.h"
#include "ephemeris/precession.h"
#include "ephemeris/radians.h"
#include "ephemeris/root_finding.h"
#include "ephemeris/vsop87.h"

namespace traseu {
namespace {

// The fastest geocentric motion of each planet, degrees a day: the theory's largest over
// 1900..2100 (2.21, 1.26, 0.79, 0.24, 0.13, 0.063, 0.038) and a tenth more. Two bodies' separation
// changes no faster than the sum of their motions (a star's is 0).
constexpr double kMaxMotion[7] = {2.5, 1.4, 0.9, 0.27, 0.15, 0.075, 0.045};

// The first pass looks at the separations this many days apart; only where they come near
// enough to the limit for that bound does the second pass sample densely.
constexpr double kCoarseStep = 8.0;

// The angle between two vectors in degrees.
double Separation(const double a[3], const double b[3]) {
  double u[3] = {a[0], a[1], a[2]};
  double v[3] = {b[0], b[1], b[2]};
  return Degrees(eraSepp(u, v));
}

// The unit vector of a catalogue place, carried to J2000 by the transposed rotation of its
// equinox.
void StarVector(const EventStar& star, double equinox, double vector[3]) {
  eraS2c(Radians(star.alpha * 15.0), Radians(star.delta), vector);
  if (equinox == kMethodEquinox) return;
  Precession precession;
  PrecessionToYear(equinox, precession);
  if (precession.identity) return;
  double transposed[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) transposed[i][j] = precession.matrix[j][i];
  }
  eraRxp(transposed, vector, vector);
}

// What the planet is compared with: a star (other 0, its fixed vector) or another planet.
struct Target {
  int other = 0;
  double star[3] = {0, 0, 0};
  std::string body;
};

// The separation of the planet from the target at julianDay (TT).
double SeparationAt(int planet, const Target& target, double julianDay) {
  double earth[3];
  Vsop87Heliocentric(kVsop87Earth, julianDay, earth);
  double p[3];
  AstrometricVector(planet, julianDay, earth, p);
  if (target.other == 0) return Separation(p, target.star);
  double q[3];
  AstrometricVector(target.other, julianDay, earth, q);
  return Separation(p, q);
}

// The local minima under limit of the separation sampled every step days over [first, last].
void AddMinima(int planet, const Target& target, double first, double last, double step,
               double limit, std::vector<FoundEvent>& events) {
  const auto separation = [planet, &target](double t) { return SeparationAt(planet, target, t); };
  const int count = static_cast<int>((last - first) / step) + 1;
  double before = separation(first);
  double here = separation(first + step);
  for (int k = 2; k <= count; ++k) {
    const double t = first + k * step;
    const double after = separation(t);
    if (before > here && here <= after) {
      double minimum = 0.0;
      const double at =
          BrentMinimum(separation, t - 2 * step, t - step, t, here, kEventTimeTolerance, minimum);
      if (minimum < limit) {
        events.push_back(FoundEvent{at, EventKind::CloseApproach, target.body, minimum});
      }
    }
    before = here;
    here = after;
  }
}

}  // namespace

const char* PlanetBodyName(int planet) {
  static constexpr const char* kNames[] = {"MERCUR", "VENUS",  "MARTE", "JUPITER",
                                           "SATURN", "URANUS", "NEPTUN"};
  return kNames[planet - 1];
}

std::vector<FoundEvent> FindCloseApproaches(int planet, const std::vector<ApparentSample>& samples,
                                            const std::vector<EventStar>& stars, double equinox,
                                            double limit) {
  std::vector<FoundEvent> events;
  if (samples.size() < 3) return events;
  const double first = samples.front().julianDay;
  const double last = samples.back().julianDay;
  const double fineStep = samples[1].julianDay - samples[0].julianDay;

  std::vector<Target> targets;
  for (const EventStar& star : stars) {
    Target target;
    StarVector(star, equinox, target.star);
    target.body = star.designation;
    targets.push_back(target);
  }
  for (int other = 1; other <= 7; ++other) {
    if (other == planet) continue;
    Target target;
    target.other = other;
    target.body = PlanetBodyName(other);
    targets.push_back(target);
  }

  // The first pass: the Earth, the planet and every target at the coarse times.
  std::vector<double> coarse;
  for (double t = first; t < last; t += kCoarseStep) coarse.push_back(t);
  coarse.push_back(last);
  std::vector<std::vector<double>> separations(targets.size(), std::vector<double>(coarse.size()));
  ParallelFor(coarse.size(), 8, [&](std::size_t begin, std::size_t end) {
    for (size_t k = begin; k < end; ++k) {
      double earth[3];
      Vsop87Heliocentric(kVsop87Earth, coarse[k], earth);
      double p[3];
      AstrometricVector(planet, coarse[k], earth, p);
      for (size_t j = 0; j < targets.size(); ++j) {
        double q[3];
        if (targets[j].other != 0) AstrometricVector(targets[j].other, coarse[k], earth, q);
        separations[j][k] = Separation(p, targets[j].other != 0 ? q : targets[j].star);
      }
    }
  });

  // The second pass, over each run of coarse intervals where the separation may come under the
  // limit: between two coarse times t1 < t2 it stays above (s1 + s2 - motion (t2 - t1)) / 2.
  // Each target's passes on their own (several targets a thread), gathered in the targets' order.
  std::vector<std::vector<FoundEvent>> found(targets.size());
  ParallelFor(targets.size(), 1, [&](std::size_t begin, std::size_t stop) {
    for (size_t j = begin; j < stop; ++j) {
      std::vector<FoundEvent>& events = found[j];
      const int other = targets[j].other;
      const double motion = kMaxMotion[planet - 1] + (other != 0 ? kMaxMotion[other - 1] : 0.0);
      // Mercury's passes are sampled at half the step: its motion can nearly stop against another
      // planet's and leave a minimum and a maximum within a day.
      const double step = (planet == 1 || other == 1) ? fineStep / 2.0 : fineStep;
      const std::vector<double>& s = separations[j];
      size_t k = 0;
      while (k + 1 < coarse.size()) {
        const auto near = [&](size_t i) {
          return (s[i] + s[i + 1] - motion * (coarse[i + 1] - coarse[i])) / 2.0 < limit;
        };
        if (!near(k)) {
          ++k;
          continue;
        }
        size_t end = k;
        while (end + 1 < coarse.size() && near(end)) ++end;
        // Two steps more on each side, so that a minimum near the run's ends has samples around it.
        const double from = std::max(first, coarse[k] - 2 * step);
        const double to = std::min(last, coarse[end] + 2 * step);
        AddMinima(planet, targets[j], from, to, step, limit, events);
        k = end;
      }
    }
  });
  for (const std::vector<FoundEvent>& more : found)
    events.insert(events.end(), more.begin(), more.end());
  return events;
}

}  // namespace traseu
