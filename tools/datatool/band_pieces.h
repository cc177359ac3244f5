#pragma once
#include "figure_walk.h"

namespace traseu::data {

// The band file keeps figures within this declination (degrees), so that with the usual
// deltamax of 30 a line leaving a strip ends in the gap between the strips or off the screen,
// never inside the other strip.
constexpr double kBandClipDelta = 38.0;

// Band pieces carry their name only when it lands within this declination (degrees), inside
// the strips of the usual deltamax of 30.
constexpr double kBandNameDelta = 30.0;

// Where a figure cut at 12h ends on the upper strip: BandProject sends 12h itself to the lower
// strip, and 12 + 6 / W hours is the least that stays on the upper one for a strip W pixels
// wide, so 12.02h works for strips of 300 pixels and more.
constexpr double kUpperSeamAlpha = 12.02;

// Cuts a figure for the band layout into its piece on the upper strip (24h to 12h) and its
// piece on the lower strip (12h to 0h). Segments are clipped at declination +-38 and split
// where they cross 0h or 12h, the new end points interpolated linearly in right ascension and
// declination as the chart draws them. On the upper strip 0h is written 24h and right
// ascensions below 12.02h become 12.02h; on the lower strip a cut at 0h keeps 0 (the file
// writer moves it off zero).
void CutForBand(const FigureGraph& figure, FigureGraph& upper, FigureGraph& lower);

}  // namespace traseu::data
