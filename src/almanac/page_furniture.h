#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "almanac/scheme.h"
#include "almanac/text_face.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// What stands around the sky on the almanac page: the grid and the ecliptic, the frame, the
// scales and the titles (the key is in key.h). Sizes are given at A4 and grow with layout.scale.

// The size of the scales' numbers: 6.5 points at A4, growing with a larger paper's scale and
// never smaller.
constexpr double kScaleSize = 6.5;
inline double ScaleSize(double scale) { return kScaleSize * std::max(scale, 1.0); }

// The chart these are drawn for, and the page they are added to.
struct Furnishing {
  const ChartSettings& settings;
  const PageLayout& layout;
  const Scheme& scheme;
  const TextFace& face;
  Page& page;
  const char* heading = nullptr;  // the title's words before the year; nullptr: the planet's name
};

// The round values the field's grid was drawn at, for the scales to number.
struct GridValues {
  double raStep = 1;                               // hours between grid lines
  std::vector<std::pair<double, double>> hours;    // hours, page x (mm)
  std::vector<std::pair<double, double>> degrees;  // degrees, page y (mm)
};

// A light grid (the band: every hour and every 10 degrees; the field: round steps giving about
// six lines each way) and the ecliptic (EclipticRuns), dashed, clipped to the frame.
void AddGrid(const Furnishing& c, GridValues& grid);

// The frame's rectangles.
void AddFrame(const Furnishing& c);

// The graduations, each number at ScaleSize: the band's hours above and below and its degrees
// at the right; on the field every line of grid numbered in the grid's own units ("1h 20m" or
// "3h", "+5°" or "−2°30′"), the hours under the frame and the degrees at its right, with a
// tick out of the frame at each line. A number at a line near a corner is moved along the
// edge to stay within the frame's side.
void AddScales(const Furnishing& c, const GridValues& grid);

// The room between the subtitle and a key beside it, mm at A4.
constexpr double kTitleKeyGap = 5;

// Where the title and its subtitle end with the subtitle on two lines at its full size, mm from
// the paper's left.
double TitleRight(const Furnishing& c, double starsEquinox);

// The titles' texts as TitleRight and AddTitles measure them first, for a layout of scale: so
// that a face can be made ready for them ahead (TypefaceReady).
std::vector<TextAhead> TitleTextsAhead(const ChartSettings& settings, const char* heading,
                                       double scale, double starsEquinox);

// The planet's Romanian name (or c.heading) and the year, and a subtitle naming the stars' equinox
// (starsEquinox, a Julian year) and the ephemeris and frame of the track: on one line when it
// ends kTitleKeyGap short of keyLeft, else on two, at the largest size from 7.5 points down to
// 6 at which both end short of it (at 6 points when none does).
void AddTitles(const Furnishing& c, double starsEquinox, double keyLeft);

}  // namespace traseu::almanac
