#pragma once
#include "chart/chart_settings.h"

namespace traseu {

// The planet's dots for the year at the settings' step, with the month ticks and "1." labels and
// the "31." year-end label, moved by the label corrections. Needs step > 0 and a planet 1..7
// (the dialog refuses other values before the graphics screen opens).
void DrawTrack(const ChartSettings& settings);

}  // namespace traseu
