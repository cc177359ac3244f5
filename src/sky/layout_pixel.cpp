#include "sky/layout_pixel.h"

#include "base/round.h"
#include "geometry/band.h"
#include "geometry/field.h"

namespace traseu {

bool BandPixel(double alpha, double delta, int margin, int deltamax, const PixelGrid& grid,
               long long& x, long long& y) {
  if (deltamax == 0) return false;
  const int w = grid.maxX - 2 * margin;
  long long bx = margin + Round(BandOffsetX(alpha, w));
  long long by = margin + Round(BandOffsetY(delta, grid.maxY / 2.0 - margin - 15, deltamax));
  // The strip is chosen after rounding: 12.001h rounds onto maxX - margin and goes down.
  if (bx >= grid.maxX - margin) {
    bx = bx - w;
    by = by + Round(grid.maxY / 2.0) - margin + 15;
  }
  x = bx;
  y = by;
  return true;
}

void FieldPixelReal(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                    double& x, double& y) {
  double dx = 0;
  double dy = 0;
  FieldOffsetOnFrame(px, py, w, h, grid.maxX - 2 * margin, grid.maxY - 2 * margin - 40, dx, dy);
  x = grid.maxX / 2.0 + dx;
  y = grid.maxY / 2.0 + dy;
}

bool FieldPixel(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                long long& x, long long& y) {
  if (w == 0 || h == 0) return false;
  double rx = 0;
  double ry = 0;
  FieldPixelReal(px, py, w, h, margin, grid, rx, ry);
  x = Round(rx);
  y = Round(ry);
  return true;
}

bool LayoutPixel(const ChartSettings& settings, const PixelGrid& grid, double alpha, double delta,
                 RangeTests tests, long long& x, long long& y) {
  if ((settings.layout == Layout::Band)) {
    if (tests.band && !BandInRange(delta, settings.deltamax)) return false;
    return BandPixel(alpha, delta, settings.margin, settings.deltamax, grid, x, y);
  }
  if (!(settings.layout == Layout::Field)) return false;
  double px = 0;
  double py = 0;
  FieldProject(alpha, settings.centreAlpha, delta, settings.centreDelta, settings.fieldAlpha, px,
               py);
  if (tests.field && !FieldContains(px, py, settings.fieldAlpha, settings.fieldDelta)) return false;
  return FieldPixel(px, py, settings.fieldAlpha, settings.fieldDelta, settings.margin, grid, x, y);
}

}  // namespace traseu
