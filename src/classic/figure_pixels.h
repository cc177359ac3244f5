#pragma once
#include "sky/chart_settings.h"
#include "sky/figure_rules.h"

namespace traseu {

// The corner of a figure's name from the count points that count for it (CountsForFigureName),
// in drawing order: their mean, truncated toward zero. In the field layout a figure that the
// 24-hour wrap cuts in two (points more than 12 hours apart in px) is named at the mean of the
// side holding more of its points (the first point's side on a tie): a 24-hour field centred
// at 12h names Andromeda at its 0h side, not halfway across the chart. False when count is 0.
bool FigureNameCorner(const ChartSettings& settings, const FigurePoint* points, int count, int& x,
                      int& y);

// Moves the top left corner (x, y) of a figure name in the small font size 4 so that its lit
// pixels stand whole inside the frame's part they reach into (the field, or the band's strip
// whose rows they share most), along each axis it crosses just far enough; a name wholly
// outside every part stays where it is. False when the name is wider or taller than that part:
// it is left out.
bool FitFigureName(const ChartSettings& settings, const char* name, int& x, int& y);

// The pixel ends to draw a kept segment with: the points' own pixels, or, when an end lies
// beyond the 16-bit pixel range (far points of a small field), the segment cut in reals to the
// square of +-32000 pixels, so that its direction stays true.
void FigureSegmentPixels(const ChartSettings& settings, const FigurePoint& a, const FigurePoint& b,
                         int& x1, int& y1, int& x2, int& y2);

}  // namespace traseu
