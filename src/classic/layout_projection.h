#pragma once
#include "sky/chart_settings.h"
#include "sky/layout_pixel.h"

namespace traseu {

// Projects a sky position (alpha hours, delta degrees) into the layout of the settings and leaves
// the pixel in the CurrentPoint. A position that fails an asked-for test, or a planet outside
// 1..7, leaves the CurrentPoint as it was: callers reset it first when that must mean "off the
// screen". The stars test both ranges, the track only the field's, the figures neither.
void ProjectIntoLayout(const ChartSettings& settings, double alpha, double delta, RangeTests tests);

}  // namespace traseu
