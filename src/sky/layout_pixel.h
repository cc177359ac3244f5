#pragma once
#include "sky/chart_settings.h"
#include "sky/pixel_grid.h"

namespace traseu {

// Where a sky position lands on the band's pixel grid, before the 16-bit saturation.
//   alpha: right ascension in hours, taken as it comes (above 24 lands left of the upper
//          strip, below 0 right of the lower one).
//   delta: declination in degrees; margin in pixels; deltamax in whole degrees, positive.
// The strip is chosen after rounding: x >= maxX - margin goes to the lower strip. Pixels come
// from Round: ties go to the even pixel, so 302.5 gives 302. False, x and y untouched, for a
// deltamax of 0 (a band of no height has no pixel for anything).
bool BandPixel(double alpha, double delta, int margin, int deltamax, const PixelGrid& grid,
               long long& x, long long& y);

// Where field offsets (px hours, py degrees, as FieldProject gives them) of a field w hours by
// h degrees land on the field frame: x = Round(maxX / 2 + px * (maxX - 2 margin) / w), and y
// likewise with maxY - 2 margin - 40 over h. The halves are real divisions. False, x and y
// untouched, for a field without width or height.
bool FieldPixel(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                long long& x, long long& y);

// The same before rounding: the real pixel of a field point.
void FieldPixelReal(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                    double& x, double& y);

// Which in-range test a caller asks for before a position is placed.
struct RangeTests {
  bool band = false;   // BandInRange before the band's pixel
  bool field = false;  // FieldContains before the field's pixel
};

// A sky position (alpha hours, delta degrees) in the layout of the settings. False, x and y
// untouched, for a position that fails an asked-for test, a planet with no layout, or a
// layout with no pixel for anything.
bool LayoutPixel(const ChartSettings& settings, const PixelGrid& grid, double alpha, double delta,
                 RangeTests tests, long long& x, long long& y);

}  // namespace traseu
