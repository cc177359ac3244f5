#include "almanac/overview_content.h"

#include <algorithm>

#include "ephemeris/year_events.h"

namespace traseu::almanac {

bool IsSunEvent(EventKind kind) {
  return kind == EventKind::Conjunction || kind == EventKind::InferiorConjunction ||
         kind == EventKind::SuperiorConjunction || kind == EventKind::Opposition;
}

void GatherOverview(const ChartSettings& settings, const PixelGrid& grid, const char* cataloguePath,
                    const char* figuresPath, OverviewContent& content) {
  // Whatever the sky of a band chart holds, the overview holds too: the same gathering, for
  // planet 0, which has no place, so that its one track costs nothing and is then left out.
  ChartSettings sky = settings;
  sky.planet = 0;
  GatherSky(sky, grid, cataloguePath, figuresPath, content.sky);
  content.sky.track.clear();
  content.sky.marks.clear();
  for (int p = kFirstPlanet; p <= kLastPlanet; ++p) {
    SkyContent& planet = content.planets[static_cast<std::size_t>(p - kFirstPlanet)];
    planet = SkyContent{};
    planet.equinox = content.sky.equinox;
    GatherTrack(settings, p, planet.track, planet.marks);
    planet.events = YearEvents(settings.year, p, {}, planet.equinox);
    std::erase_if(planet.events, [](const PlanetEvent& e) { return !IsSunEvent(e.kind); });
  }
}

}  // namespace traseu::almanac
