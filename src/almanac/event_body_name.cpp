#include "almanac/event_body_name.h"

#include "sky/planets.h"

namespace traseu::almanac {

namespace {

struct StarName {
  const char* designation;
  const char* name;
};

// The stars brighter than magnitude 1.5 by their Bayer designations as the shipped catalogue
// writes them, with the names of the IAU's list of star names (2016-2018).
constexpr StarName kStarNames[] = {
    {"alf CMa", "Sirius"},
    {"alf Car", "Canopus"},
    {"alf1 Cen", "Rigil Kentaurus"},
    {"alf Cen", "Rigil Kentaurus"},
    {"alf2 Cen", "Toliman"},
    {"alf Boo", "Arcturus"},
    {"alf Lyr", "Vega"},
    {"alf Aur", "Capella"},
    {"bet Ori", "Rigel"},
    {"alf CMi", "Procyon"},
    {"alf Eri", "Achernar"},
    {"alf Ori", "Betelgeuse"},
    {"bet Cen", "Hadar"},
    {"alf Aql", "Altair"},
    {"alf1 Cru", "Acrux"},
    {"alf Cru", "Acrux"},
    {"alf Tau", "Aldebaran"},
    {"alf Sco", "Antares"},
    {"alf Vir", "Spica"},
    {"bet Gem", "Pollux"},
    {"alf PsA", "Fomalhaut"},
    {"alf Cyg", "Deneb"},
    {"bet Cru", "Mimosa"},
    {"alf Leo", "Regulus"},
};

}  // namespace

std::string EventBodyName(const std::string& body) {
  for (const StarName& star : kStarNames)
    if (body == star.designation) return star.name;
  for (int planet = kFirstPlanet; planet <= kLastPlanet; ++planet)
    if (body == PlanetName(planet)) return PlanetProseName(planet);
  return body;
}

}  // namespace traseu::almanac
