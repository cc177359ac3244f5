/*
 * Builds the 2027 settings by laying a field from a table over the shared year settings, and the
 * print request that goes with them. The overview reuses planet 3's chart and changes only its
 * ephemeris and equinox. PrintRequest takes the figure file's name from the settings, so they must
 * be filled first.
 */
#include "measure/year_charts.h"

#include "measure/year_chart_settings.h"

namespace traseu::almanac {

namespace {

struct Field {
  double centreAlpha, centreDelta, fieldAlpha, fieldDelta;  // hours, degrees, hours, degrees
};

// Jupiter, Saturn, Uranus, Neptune.
constexpr Field kFields2027[4] = {
    {10.6, 9.5, 3.6, 28},
    {1.1833, 4.6667, 1.8, 16},
    {4.2667, 21.1, 1.0, 9},
    {0.3, 0.4, 0.6, 6},
};

}  // namespace

ChartSettings YearChart2027(int planet) {
  ChartSettings s = YearChartSettings(planet, 2027);
  if ((LayoutOfPlanet(planet) == Layout::Field)) {
    // Planets 4..7 map to rows 0..3, so planet 5 takes the row centred on 1.1833 hours. The layout
    // test above keeps the index within the table.
    const Field& f = kFields2027[planet - 4];
    s.centreAlpha = f.centreAlpha;
    s.centreDelta = f.centreDelta;
    s.fieldAlpha = f.fieldAlpha;
    s.fieldDelta = f.fieldDelta;
  }
  return s;
}

ChartSettings YearOverview2027() {
  ChartSettings s = YearChart2027(3);
  s.ephemeris = EphemerisMethod::Precise;
  s.equinox = 2000;
  return s;
}

Request PrintRequest(const ChartSettings& settings, const std::string& dataDir) {
  Request r;
  r.catalogue = dataDir + "/saostele.dat";
  r.figures = dataDir + "/" + settings.constellationFile;
  r.finder.starNames = dataDir + "/starnames.txt";
  r.finder.boundaries = dataDir + "/boundaries.txt";
  r.finder.milkyWay = dataDir + "/milkyway.txt";
  r.print = true;
  return r;
}

}  // namespace traseu::almanac
