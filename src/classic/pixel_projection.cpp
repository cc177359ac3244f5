#include "classic/pixel_projection.h"

#include "classic/canvas_grid.h"
#include "classic/current_point.h"
#include "sky/layout_pixel.h"

namespace traseu {

void BandProject(double alpha, double delta, int margin, int deltamax) {
  // A band of no height has no pixel for anything: the CurrentPoint keeps what it holds
  // (the dialog refuses deltamax 0 before any drawing).
  long long x = 0;
  long long y = 0;
  if (BandPixel(alpha, delta, margin, deltamax, CanvasGrid(), x, y)) StoreCurrentPoint(x, y);
}

void FieldToScreen(double px, double py, double w, double h, int margin) {
  // A field without width or height has no pixel for anything: the CurrentPoint keeps what it
  // holds (the dialog refuses these before any drawing).
  long long x = 0;
  long long y = 0;
  if (FieldPixel(px, py, w, h, margin, CanvasGrid(), x, y)) StoreCurrentPoint(x, y);
}

}  // namespace traseu
