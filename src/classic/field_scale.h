#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// Planet name and year above the field frame, right ascension labels of the left edge, centre
// and right edge below it, declination labels of top, centre and bottom at its right side, with
// their ticks (planets 4..7; nothing for others).
void DrawFieldScale(const ChartSettings& settings);

}  // namespace traseu
