#pragma once
#include "almanac/page_furniture.h"
#include "sky/boundaries.h"

namespace traseu::almanac {

// The constellation boundaries on the almanac page: fine dotted lines under the figures, on
// every window of the frame (each band strip its own part: a line crossing 0h or 12h is cut at
// the strip's edge), clipped to the frame. One item a window.
void AddBoundaries(const Furnishing& c, const Boundaries& boundaries);

// The boundary lines' width and their dots' length and gap, mm at A4.
constexpr double kBoundaryLine = 0.35 * kMmPerPoint;
constexpr double kBoundaryDot = 0.3;

}  // namespace traseu::almanac
