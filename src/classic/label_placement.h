#pragma once
#include "sky/chart_settings.h"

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
  bool clearPlace[14] = {};  // some place within reach was clear of the track, the scale, the
                             // frame, the names and the bright stars; when free is false the
                             // other labels took them all
  // What the chosen place of label k still covers (all 0 when free):
  int dots[14] = {};    // track dots in its box, under its text pixels or between them
  int labels[14] = {};  // its text pixels in other labels' boxes or on their ticks, and theirs
                        // in its box or on its tick
  int scale[14] = {};   // text pixels on the box of a scale or title text or on a scale tick
  int frame[14] = {};   // text pixels on the frame, off the canvas or outside the frame's part
                        // where its point lies
  int sky[14] = {};     // text pixels on a constellation name or a star brighter than mag. 3
  int lines[14] = {};   // text pixels on figure lines (avoided where it can, not counted in
                        // free)
};

// Chooses the corrections of the date labels of the chart of settings (its other fields as
// the dialog left them) so that no label text covers another label, a track dot (in its box,
// also between its strokes), a scale or title text or tick, a constellation name or a star
// symbol brighter than magnitude 3, and, where it can, a figure line; a label crosses the
// frame or leaves the frame's part of its point only when no place within reach is inside.
// Names, stars and lines come from the figure file and the catalogue at the two paths (null:
// left out), drawn as the settings ask.
// Each label is tried at every offset within kLabelReach of where it hangs below its point
// (y >= 0, tick down) or above it (y[k] negative enough for the text to end above the upward
// tick). The default place (0, 0) is kept whenever it is clear; otherwise the clear place
// nearest to hanging below (or over, at kLabelAboveCost more) its tick, preferring places that
// do not touch anything either; a label with no clear place gets the one of least overlap.
// Labels are chosen greedily, the most hemmed in first, then improved in rounds until none
// moves. Text pixels come from drawing the labels' texts in the chart's font. Deterministic.
// Labels of marks that are not on the canvas get 0, 0. Draws into a scratch canvas of its own,
// the size of the program-wide canvas: the program-wide canvas, record and graphics settings
// are left as they were, and what was drawn on them before does not matter. Leaves the
// CurrentPoint at (-10, -10).
void PlaceLabels(const ChartSettings& settings, const char* catalogue, const char* figures,
                 LabelCorrections& corrections, LabelPlacement& placement);

// The same without the sky: names, stars and lines are not looked at.
void PlaceLabels(const ChartSettings& settings, LabelCorrections& corrections,
                 LabelPlacement& placement);

}  // namespace traseu
