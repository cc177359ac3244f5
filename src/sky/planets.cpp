/*
 * Looks up a planet's spellings in one table, through a single bounds check that the accessors
 * share.
 */
#include "sky/planets.h"

namespace traseu {

namespace {

struct PlanetNames {
  const char* title;
  const char* prose;
  const char* file;
};

// The one table of the planets' names, index 1..7.
constexpr PlanetNames kPlanets[kLastPlanet + 1] = {
    {nullptr, nullptr, nullptr},       {"MERCUR", "Mercur", "mercur"},
    {"VENUS", "Venus", "venus"},       {"MARTE", "Marte", "marte"},
    {"JUPITER", "Jupiter", "jupiter"}, {"SATURN", "Saturn", "saturn"},
    {"URANUS", "Uranus", "uranus"},    {"NEPTUN", "Neptun", "neptun"},
};

const PlanetNames& Names(int planet) {
  // Row 0 holds only null pointers, so a number outside the range, such as 8 or -1, lands there
  // and gives nullptr.
  return kPlanets[planet >= kFirstPlanet && planet <= kLastPlanet ? planet : 0];
}

}  // namespace

const char* PlanetName(int planet) { return Names(planet).title; }
const char* PlanetProseName(int planet) { return Names(planet).prose; }
const char* PlanetFileName(int planet) { return Names(planet).file; }

}  // namespace traseu
