#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// The settings of one of the year's charts as the almanac's work answers the dialog: margin
// 17 pixels on the band, 23 on a field; colours 14 (planet), 15 (stars), 7 (margin), 3
// (constellations); step 1 day; stars to magnitude 6; figures and names; deltamax 30 degrees;
// the planet's figure file. A field's centre and size stay 0 for the caller to set.
ChartSettings YearChartSettings(int planet, int year);

}  // namespace traseu
