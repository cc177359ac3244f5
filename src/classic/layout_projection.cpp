/*
 * Converts a sky position to a pixel on the current canvas's grid and stores it only if
 * LayoutPixel succeeds.
 */
#include "classic/layout_projection.h"

#include "classic/canvas_grid.h"
#include "classic/current_point.h"

namespace traseu {

void ProjectIntoLayout(const ChartSettings& settings, double alpha, double delta,
                       RangeTests tests) {
  long long x = 0;
  long long y = 0;
  if (LayoutPixel(settings, CanvasGrid(), alpha, delta, tests, x, y)) StoreCurrentPoint(x, y);
}

}  // namespace traseu
