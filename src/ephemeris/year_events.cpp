/*
 * Builds a planet's table for one year in two stages. SearchYear samples the planet and gathers
 * the events that need no stars; YearEvents adds the close approaches, turns each instant from TT
 * to UT, keeps those within the year and sorts them among the twelve month rows. EventRow fills in
 * place and magnitude for both sorts of row.
 */
#include "ephemeris/year_events.h"

#include <algorithm>
#include <limits>

#include "ephemeris/delta_t.h"
#include "ephemeris/event_search.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/near_sun.h"
#include "ephemeris/planet_geometry.h"
#include "ephemeris/planet_magnitude.h"
#include "ephemeris/stations.h"
#include "ephemeris/sun_events.h"

namespace traseu {

PlanetEvent EventRow(int planet, double julianDayUT, EventKind kind, const std::string& body,
                     double separation, double equinox) {
  // The row keeps the UT instant, while the geometry is computed for the matching TT; place and
  // magnitude both come from that one geometry.
  const double julianDayTT = TerrestrialOfUniversal(julianDayUT);
  PlanetGeometry geometry;
  PlanetGeometryAt(planet, julianDayTT, geometry);
  PlanetEvent row;
  row.julianDayUT = julianDayUT;
  row.kind = kind;
  row.body = body;
  AstrometricPlace(geometry.geocentric, equinox, row.alpha, row.delta);
  row.separation = separation;
  row.magnitude = PlanetMagnitude(planet, MagnitudeGeometryOf(planet, geometry, julianDayTT));
  return row;
}

YearSearch SearchYear(int year, int planet) {
  YearSearch search;
  search.year = year;
  search.planet = planet;
  const YearWindow window = CalendarYearWindow(year);
  // The margin carries the samples past both ends of the year, so an event near 1 January still
  // has neighbours on each side. Events found in the margin itself stay in search.found until
  // YearEvents tests them against the window.
  search.samples =
      SampleApparent(planet, SampleTimes(window, EventSampleStep(planet), kEventSearchMargin));
  search.found = FindSunEvents(planet, search.samples);
  for (auto&& more : {FindStations(planet, search.samples), FindNearSun(planet, search.samples)})
    search.found.insert(search.found.end(), more.begin(), more.end());
  return search;
}

std::vector<PlanetEvent> YearEvents(const YearSearch& search, const std::vector<EventStar>& stars,
                                    double equinox) {
  const int planet = search.planet;
  const YearWindow window = CalendarYearWindow(search.year);
  // Works on a copy, so one search can serve again with other stars or another equinox.
  std::vector<FoundEvent> found = search.found;
  const std::vector<FoundEvent> close = FindCloseApproaches(planet, search.samples, stars, equinox);
  found.insert(found.end(), close.begin(), close.end());

  std::vector<PlanetEvent> rows;
  const double none = std::numeric_limits<double>::quiet_NaN();
  for (int month = 1; month <= 12; ++month) {
    rows.push_back(
        EventRow(planet, JulianDay(1, month, search.year), EventKind::Month, "", none, equinox));
  }
  for (const FoundEvent& event : found) {
    // The window is tested in UT: with a Delta T of 69 s, an event at 0h 0m 30s TT on 1 January
    // falls at 23h 59m 21s UT on 31 December and is left out.
    const double julianDayUT = UniversalOfTerrestrial(event.julianDayTT);
    if (!InWindow(window, julianDayUT)) continue;
    rows.push_back(
        EventRow(planet, julianDayUT, event.kind, event.body, event.separation, equinox));
  }
  // The month rows were pushed first, and a stable sort keeps them ahead of events at an equal
  // instant.
  std::stable_sort(rows.begin(), rows.end(), [](const PlanetEvent& a, const PlanetEvent& b) {
    return a.julianDayUT < b.julianDayUT;
  });
  return rows;
}

std::vector<PlanetEvent> YearEvents(int year, int planet, const std::vector<EventStar>& stars,
                                    double equinox) {
  return YearEvents(SearchYear(year, planet), stars, equinox);
}

}  // namespace traseu
