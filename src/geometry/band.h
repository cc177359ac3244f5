#pragma once

namespace traseu {

// The band's functions are inline: the star pass asks them for every record of the catalogue.

// True when -deltamax < delta < deltamax, both bounds excluded. delta in degrees. Both
// comparisons are made, without a branch between them.
inline bool BandInRange(double delta, int deltamax) {
  return (-deltamax < delta) & (delta < deltamax);
}

// The band's one real-valued form, shared by the classic chart (which rounds it to pixels) and
// the almanac (which maps it to millimetres). For a strip width w and a strip height h in any
// unit, gives the offsets of a sky position from the top left corner of the upper strip:
//   x = (24 - alpha) * w / 12, from 0 at 24h to w at 12h and 2 w at 0h (no strip chosen yet);
//   y = h * (deltamax - delta) / (2 deltamax), 0 at +deltamax and h at -deltamax.
// deltamax in whole degrees, positive (0 gives no finite offset).
inline double BandOffsetX(double alpha, double w) { return (24 - alpha) * w / 12; }
inline double BandOffsetY(double delta, double h, int deltamax) {
  return h * (deltamax - delta) / (2.0 * deltamax);
}

}  // namespace traseu
