/*
 * Tests a declination against the band's limits and scales sky coordinates to offsets on its
 * strips.
 */
#include "geometry/band.h"

namespace traseu {

bool BandInRange(double delta, int deltamax) { return -deltamax < delta && delta < deltamax; }

double BandOffsetX(double alpha, double w) { return (24 - alpha) * w / 12; }

double BandOffsetY(double delta, double h, int deltamax) {
  return h * (deltamax - delta) / (2.0 * deltamax);
}

}  // namespace traseu
