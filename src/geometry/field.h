#pragma once

namespace traseu {

// Offsets of a sky position from the field centre: px = alpha0 - alpha hours (positive west),
// py = delta0 - delta degrees (positive south), carried across the 0h/24h seam only when the
// field of width w hours straddles it and the point lies more than 18 hours away.
void FieldProject(double alpha, double alpha0, double delta, double delta0, double w, double& px,
                  double& py);

// True when |px| < w / 2 and |py| < h / 2, both bounds excluded.
bool FieldContains(double px, double py, double w, double h);

// The field's one real-valued form, shared by the classic chart (which rounds it to pixels) and
// the almanac (which maps it to millimetres): offsets (hours, degrees) of a field w hours by
// h degrees scaled onto a frame frameWidth by frameHeight in any unit, from the frame's centre:
// dx = px * frameWidth / w (positive right, west), dy = py * frameHeight / h (positive down).
void FieldOffsetOnFrame(double px, double py, double w, double h, double frameWidth,
                        double frameHeight, double& dx, double& dy);

}  // namespace traseu
