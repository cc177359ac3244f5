#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/date_marks.h"
#include "almanac/page_furniture.h"
#include "almanac/placement_report.h"
#include "almanac/track_line.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// The thirteen date labels of the almanac page, each with its tick across the track and, when
// it stands off, a leader line to its point. A label at rest hangs centred under its tick;
// its correction (whole classic pixels, CorrectionOnPage) moves it from there.

// How far, in whole classic pixels each way, the automatic choice moves a label from rest.
constexpr int kLabelReach = 24;

// Adds the whole tick of every shown mark (kTickHalf each side of its point, across the
// track) to clutter's segments, for the names and labels to keep off.
void KeepOffTicks(const DateMarks& marks, double scale, Clutter& clutter);

// Draws on c.page the tick and the label of every shown mark, each label where corrections
// put it. A label is free (report.free) when it lies in its own mark's frame rectangle with
// kClearance to spare and clear of clutter and of the labels before it; report.present marks
// the shown ones. The labels' boxes join clutter.
void PlaceLabelsAt(const Furnishing& c, const DateMarks& marks, const LabelCorrections& corrections,
                   Clutter& clutter, PlacementReport& report);

// Chooses every shown mark's correction within kLabelReach each way, draws the ticks and the
// labels on c.page and writes the corrections (0, 0 for marks not shown). Each label takes the
// clear place (as in PlaceLabelsAt, clear of all the other labels) of least cost: its distance
// from its point, 0.05 of its move, 4 mm more nearer to another mark's point, 2 mm more within
// 2 mm of another leg of the track (pieces beyond the mark's kOwnStretch), 5 mm more on the
// mark's inner side, 1.5 mm more for each star disc (of any size) within kDiscClearance; places
// within 0.3 mm of the tick's end are not taken. Three rounds, the
// first from rest; a label with no clear place keeps its last choice (rest in the first round)
// and is not free. The labels' boxes join clutter.
void ChooseLabelPlaces(const Furnishing& c, const DateMarks& marks,
                       const std::vector<TrackPiece>& pieces, LabelCorrections& corrections,
                       Clutter& clutter, PlacementReport& report);

}  // namespace traseu::almanac
