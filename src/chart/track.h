#pragma once
#include "chart/chart_settings.h"

namespace traseu {

// The planet's dots for the year at the settings' step, with the month ticks and "1." labels and
// the "31." year-end label, moved by the label corrections. Draws nothing for a planet outside
// 1..7 or a step that cannot advance the day (zero, negative, NaN, or too small to change a
// Julian day near the year's end); the dialog refuses these before the graphics screen opens.
void DrawTrack(const ChartSettings& settings);

// Sets the CurrentPoint to the track's point at the Julian day: first (-10, -10), then the
// planet's place projected in the layout of the settings. A field point outside the field
// keeps (-10, -10). DrawTrack places every dot and mark this way.
void ProjectTrackPoint(const ChartSettings& settings, double day);

// One point of the track's date loop.
struct TrackDate {
  double day = 0;          // Julian day of the point
  int month = 0;           // the loop's current month, 1..12
  bool monthMark = false;  // the first point of the month's pass: tick and "1." of month
  bool yearEnd = false;    // day is exactly 31 December 0h: tick and "31." with month as text
};

using TrackDateVisitor = void (*)(const TrackDate& date, void* context);

// Walks the dates of the track of year at step days from 1 January 0h, calling visit for each
// point in order, and gives the number of points. A month's pass runs while day < its start +
// its nominal length and the year while day < 1 January + 365 + leap, both exact real
// comparisons: with a step that is not 1 / 2^n day the month starts drift later, the last
// months may get no mark and the points may run into January. Visits nothing and gives 0 for a
// step that cannot advance the day. DrawTrack walks the same dates.
int WalkTrackDates(int year, double step, TrackDateVisitor visit, void* context);

// True for a year of the Gregorian calendar with a 29 February (2000 yes, 1900 no).
bool IsLeapYear(int year);

}  // namespace traseu
