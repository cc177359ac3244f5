#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// Frame rectangles of the layout in the current colour and line style: the two strips of the
// band layout, the field rectangle (margin, margin + 20, GetMaxX - margin, GetMaxY - margin - 20)
// of the field layout, nothing for a planet outside 1..7.
void DrawFrame(const ChartSettings& settings);

// Blacks out the margin by FloodFill(2, 2, marginColour) with solid black; leaves marginColour
// and a solid line style set. With a band margin of 2 or less the seed is not in the margin.
void FillMargin(const ChartSettings& settings);

// Planet name, year, hour ticks and labels, declination ticks and labels of the band layout
// (planets 1..3; nothing for others).
void DrawBandScale(const ChartSettings& settings);

}  // namespace traseu
