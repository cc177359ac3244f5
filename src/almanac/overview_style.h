#pragma once
#include <vector>

#include "almanac/page.h"

namespace traseu::almanac {

// How each planet's track looks on the overview of the year. On the screen's dark sky each
// planet has a colour of its own; in print all are black or grey, told apart by their line:
// solid, dashed, dotted, dash-dot, of different widths, so that they stay apart in a
// black-and-white print.

struct TrackStyle {
  Colour line;                 // the track's stroke
  double width = 0;            // mm (at A4 times the scale given)
  std::vector<double> dashes;  // on and off lengths, mm, round ends (PageItem::dashes); none: solid
  Colour text;                 // its name, month numbers and ticks
};

// The track style of planet 1..7 (Mercury .. Neptune) in print colours or on the screen, sizes
// times scale. The dashes' on lengths are what the eye sees, less the round ends the line's
// width adds to them.
TrackStyle OverviewTrackStyle(int planet, bool print, double scale);

}  // namespace traseu::almanac
