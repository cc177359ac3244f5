#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// The most points a year's track may have: the smallest step is 366 / kMaxTrackPoints days.
constexpr int kMaxTrackPoints = 1000000;

// Refuses the answers that cannot give a chart, after the dialog and before the graphics screen
// opens, by throwing Failure naming the value: a planet outside 1..7 (no layout), a step that
// never advances the track's Julian day (zero, negative, or lost in the rounding of a day of
// that year) or that would give more than kMaxTrackPoints points (366 / step), a deltamax of 0
// (band layout; divides by zero), a fieldAlpha or fieldDelta of 0 (field layout; divides by
// zero). A value whose question was not asked is never checked. Everything else is taken as
// typed: negative sizes and margins draw odd but finite charts.
void CheckSettings(const ChartSettings& settings);

// What the almanac style refuses besides (after CheckSettings): a field (field layout only)
// whose width is not above 0 and at most 24 hours, or whose height is not above 0 and at most
// 180 degrees, by throwing Failure naming the value. Tiny fields are drawn.
void CheckAlmanacSettings(const ChartSettings& settings);

// The step's part of CheckSettings, for a walk of the track before the dialog has ended
// (--auto-field): throws Failure for a step that never advances the Julian day of the year's
// points or that would give more than kMaxTrackPoints points.
void CheckStep(const ChartSettings& settings);

}  // namespace traseu
