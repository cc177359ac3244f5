#pragma once
#include <vector>

#include "ephemeris/close_approaches.h"
#include "ephemeris/planet_event.h"
#include "ephemeris/precession.h"

namespace traseu {

// The year's table of planet 1..7 (Mercury..Neptune): its events of the calendar year in UT
// (from 0h on 1 January, included, to 0h on 1 January of the next, left out) and a month row at
// 0h UT on the 1st of each month, in time order (a month row before an event at the same
// instant). The events: conjunctions and oppositions, greatest elongations (FindSunEvents),
// stations (FindStations), close approaches to the stars given and to the other planets
// (FindCloseApproaches), the near-Sun crossings (FindNearSun), all from the VSOP87 theory with
// TT = UT + Delta T (DeltaTSeconds). Each row carries the planet's astrometric place on the mean
// equator and equinox of the Julian year equinox (the stars' catalogue: 2000 for J2000) and its
// magnitude (PlanetMagnitude) at that instant. The theory's figures hold best within 1900..2100;
// the caller keeps planet within 1..7.
std::vector<PlanetEvent> YearEvents(int year, int planet, const std::vector<EventStar>& stars,
                                    double equinox = kJ2000Equinox);

// YearEvents in two parts, so that the first can go on before the stars are read: the year's
// samples of planet 1..7 and its events but the close approaches (SearchYear), then the close
// approaches to stars and the table (YearEvents of the search), the same table.
struct YearSearch {
  int year = 0;
  int planet = 0;
  std::vector<ApparentSample> samples;
  std::vector<FoundEvent> found;  // the Sun's, the stations, the near-Sun crossings, in order
};
YearSearch SearchYear(int year, int planet);
std::vector<PlanetEvent> YearEvents(const YearSearch& search, const std::vector<EventStar>& stars,
                                    double equinox = kJ2000Equinox);

// One row of planet 1..7 at julianDayUT: the place on the equinox's frame and the magnitude
// filled in, separation as given (NaN for none).
PlanetEvent EventRow(int planet, double julianDayUT, EventKind kind, const std::string& body,
                     double separation, double equinox);

}  // namespace traseu
