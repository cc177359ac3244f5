#pragma once
#include <string>
#include <vector>

#include "ephemeris/event_search.h"

namespace traseu {

// A star the planet may pass: its place on the catalogue's equator and equinox, its magnitude
// and its designation as the catalogue writes it ("alf Leo").
struct EventStar {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
  double magnitude = 0;
  std::string designation;
};

// Separations under this many degrees count as close approaches.
constexpr double kCloseApproachLimit = 1.5;

// The program's name of planet 1..7 as a close approach's body: MERCUR, VENUS, MARTE, JUPITER,
// SATURN, URANUS, NEPTUN.
const char* PlanetBodyName(int planet);

// The planet's close approaches among the samples (TT, evenly spaced): each local minimum of
// its separation from one of the stars or from one of the other six planets that comes under
// limit degrees, refined to kEventTimeTolerance, with that separation and the star's
// designation or the planet's name as body. Separations are taken between astrometric places
// (light-time, no aberration, no nutation), each planet by AstrometricVector, the stars
// carried from the mean equator and equinox of the Julian year equinox (the catalogue's;
// 2000 or kMethodEquinox for J2000) to J2000, which leaves every angle as it is. Every star
// given takes part: the caller picks them (the almanac takes those brighter than 1.5).
// Events in time order of star, then of planet.
std::vector<FoundEvent> FindCloseApproaches(int planet, const std::vector<ApparentSample>& samples,
                                            const std::vector<EventStar>& stars, double equinox,
                                            double limit = kCloseApproachLimit);

}  // namespace traseu
