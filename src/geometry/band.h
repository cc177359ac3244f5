#pragma once

namespace traseu {

// True when -deltamax < delta < deltamax, both bounds excluded. delta in degrees.
bool BandInRange(double delta, int deltamax);

// The band's one real-valued form, shared by the classic chart (which rounds it to pixels) and
// the almanac (which maps it to millimetres). For a strip width w and a strip height h in any
// unit, gives the offsets of a sky position from the top left corner of the upper strip:
//   x = (24 - alpha) * w / 12, from 0 at 24h to w at 12h and 2 w at 0h (no strip chosen yet);
//   y = h * (deltamax - delta) / (2 deltamax), 0 at +deltamax and h at -deltamax.
// deltamax in whole degrees, positive (0 gives no finite offset).
double BandOffsetX(double alpha, double w);
double BandOffsetY(double delta, double h, int deltamax);

// Projects a sky position onto the two-strip band and stores the pixel in the CurrentPoint.
//   alpha: right ascension in hours, taken as it comes (above 24 lands left of the upper
//          strip, below 0 right of the lower one).
//   delta: declination in degrees; margin in pixels; deltamax in whole degrees, positive.
// The strip is chosen after rounding: x >= GetMaxX - margin goes to the lower strip.
// Pixels come from Round: ties go to the even pixel, so 302.5 gives 302.
void BandProject(double alpha, double delta, int margin, int deltamax);

}  // namespace traseu
