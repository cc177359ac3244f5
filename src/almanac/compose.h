#pragma once
#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "almanac/sky_content.h"
#include "almanac/text_face.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// How the page looks: --print colours, a dot at every stepped date.
struct Look {
  bool print = false;
  bool trackDots = false;
};

// What the placement of the names and the date labels found.
struct PlacementReport {
  int names = 0;          // names drawn
  int namesDropped = 0;   // names with no clear place inside the frame near their figure
  bool present[14] = {};  // mark k is on the chart
  bool free[14] = {};     // its label is clear of everything it must avoid
};

// Builds the page of the chart: grid, ecliptic, figures, stars, names, track, ticks, labels,
// frame, scales, titles and key, from content on layout. With autoLabels the names are placed
// first and the labels then chosen on this page's geometry (whole classic pixels of
// corrections, within kLabelReach each way), avoiding the other labels, the names, the track, the
// stars brighter than magnitude 3 and the frame; the chosen values are written to corrections.
// Without it the labels stand where corrections put them and the names avoid them.
void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report);

// Magnitude below which a star is bright enough for names and labels to keep off it.
constexpr double kBrightMagnitude = 3.0;

}  // namespace traseu::almanac
