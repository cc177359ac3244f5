#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// The limiting magnitude the almanac's pages take (--auto-limit).
//   The band keeps kBandLimit.
//   A field takes the faintest of kLimitSteps (9.0, the depth of the shipped catalogue: it holds
//   no star of 9.0 or fainter, then 8.5 and 8.0) at which the stars of the catalogue brighter
//   than it inside the field's frame on the almanac page (the frame on the paper, with the sky
//   it grows by; page_layout.h) number at most kMostStarsPerCm2 a square centimetre of the
//   frame; 8.0 when none does. It is never brighter than the planet's faintest magnitude of the
//   year plus kFaintestPlanetMargin, raised to the next step for that, and never fainter than
//   9.0: Neptune, at most 7.9 in 2027, gets 9.0, where the catalogue's depth stops it.
constexpr double kBandLimit = 6;
constexpr double kLimitSteps[] = {9.0, 8.5, 8.0};
constexpr double kMostStarsPerCm2 = 12;
constexpr double kFaintestPlanetMargin = 1.5;

// What the rule found for a chart.
struct LimitChoice {
  double limit = kBandLimit;
  double perCm2[3] = {};  // the stars a square centimetre of frame at each of kLimitSteps
  double frameCm2 = 0;    // the frame's area
  double faintest = 0;    // the planet's faintest V magnitude of the year (fields)
};

// The rule for the chart of settings (its planet, year and field answers) on paper of width by
// height mm as printed, for the label corrections of a classic canvas of canvasWidth by
// canvasHeight pixels, counting the stars of the catalogue at cataloguePath. The planet's
// magnitude (Mallama and Hilton 2018) at 0h TT of every day of the year, from VSOP87. Throws
// Failure for a catalogue that cannot be read.
LimitChoice ChooseLimit(const ChartSettings& settings, double paperWidth, double paperHeight,
                        int canvasWidth, int canvasHeight, const char* cataloguePath);

// The planet's faintest V magnitude at 0h TT of the days of year (planet 1..7).
double FaintestMagnitude(int planet, int year);

}  // namespace traseu
