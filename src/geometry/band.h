#pragma once

namespace traseu {

// True when -deltamax < delta < deltamax, both bounds excluded. delta in degrees.
bool BandInRange(double delta, int deltamax);

// Projects a sky position onto the two-strip band and stores the pixel in the CurrentPoint.
//   alpha: right ascension in hours, taken as it comes (above 24 lands left of the upper
//          strip, below 0 right of the lower one).
//   delta: declination in degrees; margin in pixels; deltamax in whole degrees, positive.
// The strip is chosen after rounding: x >= GetMaxX - margin goes to the lower strip.
// Pixels come from Round: ties go to the even pixel, so 302.5 gives 302.
void BandProject(double alpha, double delta, int margin, int deltamax);

}  // namespace traseu
