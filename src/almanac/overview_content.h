#pragma once
#include <array>

#include "almanac/sky_content.h"
#include "ephemeris/planet_event.h"
#include "sky/chart_settings.h"
#include "sky/pixel_grid.h"
#include "sky/planets.h"

namespace traseu::almanac {

// What the overview of the year shows: the sky of a band chart, and the year's track of each of
// the seven planets in place of the one planet's.
struct OverviewContent {
  SkyContent sky;  // stars, figures and names as GatherSky gives them; its track left empty
  // planets[p - 1] for planet p = 1..7: only its track, its marks and its events are filled,
  // the events being its conjunctions with the Sun and its oppositions alone.
  std::array<SkyContent, kLastPlanet> planets;
};

// Whether kind is one of the overview's events: a conjunction with the Sun of any kind, or an
// opposition.
bool IsSunEvent(EventKind kind);

// Gathers the overview of settings (a band chart: its year, step, limit, figures and names;
// its planet is not looked at): the sky as GatherSky does from the catalogue and figure file,
// and each planet's track through the same date walk, ephemeris and frame, with its year's
// events (YearEvents, without stars) that IsSunEvent keeps. Throws Failure for a
// bad data file.
void GatherOverview(const ChartSettings& settings, const PixelGrid& grid, const char* cataloguePath,
                    const char* figuresPath, OverviewContent& content);

}  // namespace traseu::almanac
