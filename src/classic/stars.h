#pragma once
#include "sky/catalogue.h"
#include "sky/chart_settings.h"

namespace traseu {

// Draws the symbol of a star of magnitude m at the CurrentPoint in the current colour: nothing
// below -1.5, then six classes from the brightest, each from its lower bound (2.0 is class 4,
// the four pixels around an unlit centre).
void DrawStarSymbol(double magnitude);

// The star pass: reads the catalogue at path from its start in large blocks, decoding the records
// from memory in order (a pipe or device is read as the stream it is; nothing is kept between
// passes), and draws every star with m < limitingMagnitude that lies strictly inside the band or
// field in starColour; the CurrentPoint is reset before each record, so a star not placed draws
// off the screen. A missing, unreadable, empty or truncated catalogue throws Failure naming the
// file, after the records before the fault are drawn.
void DrawStars(const ChartSettings& settings, const char* path);

}  // namespace traseu
