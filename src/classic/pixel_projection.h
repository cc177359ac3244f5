#pragma once

namespace traseu {

// Projects a sky position onto the two-strip band of the canvas and stores the pixel in the
// CurrentPoint (BandPixel on the canvas's grid).
//   alpha: right ascension in hours, taken as it comes (above 24 lands left of the upper
//          strip, below 0 right of the lower one).
//   delta: declination in degrees; margin in pixels; deltamax in whole degrees, positive.
// The strip is chosen after rounding: x >= GetMaxX - margin goes to the lower strip.
// Pixels come from Round: ties go to the even pixel, so 302.5 gives 302.
void BandProject(double alpha, double delta, int margin, int deltamax);

// Maps offsets (hours, degrees) of a field w hours by h degrees onto the field frame and stores
// the pixel in the CurrentPoint: x = Round(GetMaxX / 2 + px * (GetMaxX - 2 margin) / w), and
// y likewise with GetMaxY - 2 margin - 40 over h. The halves are real divisions.
void FieldToScreen(double px, double py, double w, double h, int margin);

}  // namespace traseu
