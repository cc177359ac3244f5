#pragma once
#include "chart/chart_settings.h"

namespace traseu {

// How far, in pixels, the automatic placement moves a label at most, each way, from where it
// hangs under (or over) its tick; and what hanging over the point costs, as pixels of moving.
constexpr int kLabelReach = 24;
constexpr int kLabelAboveCost = 3;

// What the automatic placement found for each date label; index k = 1..13 as in
// LabelCorrections.
struct LabelPlacement {
  bool done = false;         // false: nothing was placed (no layout, or a canvas too small)
  bool present[14] = {};     // the chart has mark k, its point on the canvas: it was placed
  bool free[14] = {};        // label k got a place clear of everything it must avoid
  bool clearPlace[14] = {};  // some place within reach was clear of the track, the scale and
                             // the frame; when free is false the other labels took them all
  // What the chosen place of label k still covers (all 0 when free):
  int dots[14] = {};    // track dots under its text pixels
  int labels[14] = {};  // its text pixels in other labels' boxes or on their ticks, and theirs
                        // in its box or on its tick
  int scale[14] = {};   // text pixels on the box of a scale or title text or on a scale tick
  int frame[14] = {};   // text pixels on the frame, off the canvas or outside the frame's part
                        // where its point lies
};

// Chooses the corrections of the date labels of the chart of settings (its other fields as
// the dialog left them) so that no label text covers another label, a track dot, a scale or
// title text or tick, or the frame, and a label stays in the frame's part of its point.
// Each label is tried at every offset within kLabelReach of where it hangs below its point
// (y >= 0, tick down) or above it (y[k] negative enough for the text to end above the upward
// tick). The default place (0, 0) is kept whenever it is clear; otherwise the clear place
// nearest to hanging below (or over, at kLabelAboveCost more) its tick, preferring places that
// do not touch anything either; a label with no clear place gets the one of least overlap.
// Labels are chosen greedily, the most hemmed in first, then improved in rounds until none
// moves. Text pixels come from drawing the labels' texts in the chart's font. Deterministic.
// Labels of marks that are not on the canvas get 0, 0. Uses the program-wide canvas and
// record as scratch (leaves them cleared): call before a pass, never during one.
void PlaceLabels(const ChartSettings& settings, LabelCorrections& corrections,
                 LabelPlacement& placement);

}  // namespace traseu
