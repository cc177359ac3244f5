#pragma once
#include <cmath>

namespace traseu {

// The field's functions are inline: the star pass asks them for every record of the catalogue.

// Offsets of a sky position from the field centre: px = alpha0 - alpha hours (positive west),
// py = delta0 - delta degrees (positive south), carried across the 0h/24h seam only when the
// field of width w hours straddles it and the point lies more than 18 hours away.
inline void FieldProject(double alpha, double alpha0, double delta, double delta0, double w,
                         double& px, double& py) {
  px = alpha0 - alpha;
  py = delta0 - delta;
  if (alpha0 + w / 2 > 24 && alpha < alpha0 - 18) px = alpha0 - alpha - 24;
  if (alpha0 - w / 2 < 0 && alpha > alpha0 + 18) px = alpha0 + 24 - alpha;
}

// True when |px| < w / 2 and |py| < h / 2, both bounds excluded. Both comparisons are made,
// without a branch between them.
inline bool FieldContains(double px, double py, double w, double h) {
  return (std::fabs(px) < w / 2) & (std::fabs(py) < h / 2);
}

// The field's one real-valued form, shared by the classic chart (which rounds it to pixels) and
// the almanac (which maps it to millimetres): offsets (hours, degrees) of a field w hours by
// h degrees scaled onto a frame frameWidth by frameHeight in any unit, from the frame's centre:
// dx = px * frameWidth / w (positive right, west), dy = py * frameHeight / h (positive down).
inline void FieldOffsetOnFrame(double px, double py, double w, double h, double frameWidth,
                               double frameHeight, double& dx, double& dy) {
  dx = px * frameWidth / w;
  dy = py * frameHeight / h;
}

}  // namespace traseu
