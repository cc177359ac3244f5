#include "geometry/band.h"

#include "display/graphics.h"
#include "geometry/current_point.h"
#include "geometry/round.h"

namespace traseu {

bool BandInRange(double delta, int deltamax) { return -deltamax < delta && delta < deltamax; }

double BandOffsetX(double alpha, double w) { return (24 - alpha) * w / 12; }

double BandOffsetY(double delta, double h, int deltamax) {
  return h * (deltamax - delta) / (2.0 * deltamax);
}

void BandProject(double alpha, double delta, int margin, int deltamax) {
  // A band of no height has no pixel for anything: the CurrentPoint keeps what it holds
  // (the dialog refuses deltamax 0 before any drawing).
  if (deltamax == 0) return;
  const int w = GetMaxX() - 2 * margin;
  long long x = margin + Round(BandOffsetX(alpha, w));
  long long y = margin + Round(BandOffsetY(delta, GetMaxY() / 2.0 - margin - 15, deltamax));
  // The strip is chosen after rounding: 12.001h rounds onto GetMaxX - margin and goes down.
  if (x >= GetMaxX() - margin) {
    x = x - w;
    y = y + Round(GetMaxY() / 2.0) - margin + 15;
  }
  StoreCurrentPoint(x, y);
}

}  // namespace traseu
