#pragma once
#include <string>

#include "almanac/almanac.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// The almanac's chart of planet (1..7) for 2027 with the answers of the year's work: margin 17
// pixels on the band and 23 on a field, the classic colours, a step of 1 day, stars to
// magnitude 6, figures and names, deltamax 30 degrees; for Jupiter to Neptune a field that
// holds the 2027 track by either ephemeris (centre and size in hours and degrees). The charts
// that the measurements, benchmarks and tests of the almanac style draw.
ChartSettings YearChart2027(int planet);

// The settings of the almanac's overview of 2027: the band chart's answers above (Mars's, whose
// planet the overview does not look at) with the precise ephemeris in the stars' J2000 frame,
// as scripts/almanac makes it.
ChartSettings YearOverview2027();

// A request for the print colours on A4 landscape, reading saostele.dat, the settings' figure
// file, starnames.txt, boundaries.txt and milkyway.txt from dataDir; no file named.
Request PrintRequest(const ChartSettings& settings, const std::string& dataDir);

}  // namespace traseu::almanac
