#pragma once
#include "sky/chart_settings.h"
#include "sky/pixel_grid.h"

namespace traseu {

// One projected point of a constellation figure: its pixel (x, y), as the layout rounds it, and
// in the field layout its offsets from the field centre (px hours, py degrees, as FieldProject
// gives them; unused in the band layout).
struct FigurePoint {
  int x = 0;
  int y = 0;
  double px = 0;
  double py = 0;
};

// Whether the segment from a to b of a figure is drawn (and its end counts for the name).
// Band layout: when shorter than maxY div 2 pixels of the grid (239 at 480 lines), which drops the
// jump from one strip to the other and across 0h. Field layout: unless it jumps across the place
// where the field's projection wraps the 24-hour circle, that is when the ends' px differ by
// more than 12 hours, however long it is on the screen. Other planets: the band's rule.
bool KeepFigureSegment(const ChartSettings& settings, const PixelGrid& grid, const FigurePoint& a,
                       const FigurePoint& b);

// Whether a point counts towards its figure's name: the first point of a figure (first true)
// or the end of a kept segment. Band layout: the first point only when both pixel coordinates
// lie within 1000 of 0, every kept end. Field layout: only a point inside the field
// (FieldContains), so a figure with no point in the frame gets no name.
bool CountsForFigureName(const ChartSettings& settings, const FigurePoint& p, bool first);

// The side of the field's 24-hour wrap that a figure is named on, from the count points that
// count for its name (CountsForFigureName), in drawing order: the side holding more of them, the
// first point's side on a tie. In the band layout every point is on it.
struct FigureNameSide {
  bool field = false;
  double firstPx = 0;
  bool firstSide = true;
};
FigureNameSide NameSideOf(const ChartSettings& settings, const FigurePoint* points, int count);

// Whether p (px in hours, as FieldProject gives it) stands on that side.
bool OnNameSide(const FigureNameSide& side, const FigurePoint& p);

}  // namespace traseu
