#pragma once
#include "classic/track_places.h"
#include "sky/chart_settings.h"
#include "sky/track_dates.h"

namespace traseu {

// The planet's dots for the year at the settings' step, with the month ticks and "1." labels and
// the "31." year-end label, moved by the label corrections. Draws nothing for a planet outside
// 1..7 or a step that cannot advance the day (zero, negative, NaN, or too small to change a
// Julian day near the year's end); the dialog refuses these before the graphics screen opens.
// With places (from WorkOutTrackPlaces for the same settings), the first places->count points
// are drawn at those places and only the rest worked out here; the same drawing either way.
void DrawTrack(const ChartSettings& settings, const TrackPlaces* places = nullptr);

// Sets the CurrentPoint to the track's point at the Julian day: first (-10, -10), then the
// planet's place projected in the layout of the settings. A field point outside the field
// keeps (-10, -10). DrawTrack places every dot and mark this way.
void ProjectTrackPoint(const ChartSettings& settings, double day);

// Where the parts of date mark k stand from its point (x, y), moved by its corrections (dx, dy):
// the month number (MarkMonthText in 2 characters) with its corner at (x + dx, y + dy +
// kMarkTextDrop), the day text MarkDayText MarkDayTextShift pixels left of it, both at text
// size kMarkTextSize; the tick kMarkTickLength pixels long in the point's column, downwards from
// the point unless dy < 0.
constexpr int kMarkTextDrop = 4;
constexpr int kMarkTickLength = 4;
constexpr int kMarkTextSize = 4;
inline const char* MarkDayText(int k) { return k == 13 ? "31." : "1."; }
// "1." stands five pixels further left before a two-digit month.
inline int MarkDayTextShift(int k) { return k == 13 ? 14 : (k <= 9 ? 4 : 9); }

}  // namespace traseu
