#pragma once
#include <utility>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "almanac/scheme.h"
#include "almanac/text_face.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// What stands around the sky on the almanac page: the grid and the ecliptic, the frame, the
// scales, the magnitude key and the titles. Sizes are given at A4 and grow with layout.scale.

// The chart these are drawn for, and the page they are added to.
struct Furnishing {
  const ChartSettings& settings;
  const PageLayout& layout;
  const Scheme& scheme;
  const TextFace& face;
  Page& page;
};

// The round values the field's grid was drawn at, for the scales to number.
struct GridValues {
  double raStep = 1;                               // hours between grid lines
  std::vector<std::pair<double, double>> hours;    // hours, page x (mm)
  std::vector<std::pair<double, double>> degrees;  // degrees, page y (mm)
};

// A light grid (the band: every hour and every 10 degrees; the field: round steps giving about
// six lines each way) and the ecliptic of the stars' equinox, dashed, clipped to the frame.
void AddGrid(const Furnishing& c, GridValues& grid);

// The frame's rectangles.
void AddFrame(const Furnishing& c);

// The graduations: the band's hours above and below and its degrees at the right; the field's
// edges and centre in h m s and deg ' " (bold), and the grid's values in grey above and left.
void AddScales(const Furnishing& c, const GridValues& grid);

// The disc sizes at whole magnitudes below the limit, right-aligned in the title's room, and
// under them the events' symbols (AddEventKey); gives where the discs' key begins (mm from the
// left; 1e300 when there is no key).
double AddKey(const Furnishing& c);

// The planet's Romanian name and the year, and a subtitle naming the stars' equinox
// (starsEquinox, a Julian year) and the ephemeris and frame of the track: on one line when it
// ends short of keyLeft, else on two.
void AddTitles(const Furnishing& c, double starsEquinox, double keyLeft);

}  // namespace traseu::almanac
