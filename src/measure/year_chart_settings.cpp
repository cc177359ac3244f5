/*
 * Fills a fresh settings record from the planet and year; only the margin and the figure file
 * depend on the layout. A planet without a layout, such as 9, gets the field's values for both.
 */
#include "measure/year_chart_settings.h"

#include <cstdint>
#include <cstring>

namespace traseu {

ChartSettings YearChartSettings(int planet, int year) {
  ChartSettings s;
  s.year = static_cast<std::int16_t>(year);
  SetPlanet(s, planet);
  const bool band = (LayoutOfPlanet(planet) == Layout::Band);
  s.margin = band ? 17 : 23;
  s.planetColour = 14;
  s.starColour = 15;
  s.marginColour = 7;
  s.constellationColour = 3;
  s.step = 1;
  s.limitingMagnitude = 6;
  std::strcpy(s.figuresAnswer, "d");
  std::strcpy(s.namesAnswer, "d");
  std::strcpy(s.constellationFile, band ? "constm.dat" : "const.dat");
  s.deltamax = 30;
  return s;
}

}  // namespace traseu
