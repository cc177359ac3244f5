#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// How much the date labels of a chart cover, counted on the pixels the track itself draws
// with the settings' corrections. A label is the day text ("1." or "31.") and the month number
// of one mark; its box is the box of the pixels its two texts light.
struct LabelOverlaps {
  int labels = 0;             // labels with a visible text
  int labelPairs = 0;         // pairs of labels where text pixels of one lie in the other's box
  int labelPixels = 0;        // such text pixels, both ways, over all pairs
  int tickPixels = 0;         // label text pixels on the tick of another label
  int coveredDots = 0;        // track dots under label text pixels (each dot's pixel once)
  int scalePixels = 0;        // label text pixels in the box of a scale or title text, or on a
                              // scale tick
  int frameCrossings = 0;     // labels with a text pixel on the frame or in another of the
                              // frame's parts than their point (not counted: points off canvas)
  int labelsWithOverlap = 0;  // labels that have any of the above, or a dot in their box
  // Not an overlap, but hard to read: pairs of labels that do not overlap and whose boxes
  // stand less than 2 blank columns apart side by side (rows shared or adjacent) or on
  // adjacent rows (columns shared), such as "1.121.11".
  int closePairs = 0;
  // Track dots inside a label's box, under its text or between its strokes (each pixel once):
  // covered as well.
  int dotsInBoxes = 0;
};

// Draws the frame, the scale and the track of the chart of settings alone, takes the labels,
// ticks and dots from what the track drew (the record), and counts. Draws into a scratch canvas
// and record of its own: the program-wide ones are left as they were.
void MeasureLabelOverlaps(const ChartSettings& settings, LabelOverlaps& overlaps);

}  // namespace traseu
