#pragma once
#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "almanac/placement_report.h"
#include "almanac/sky_content.h"
#include "almanac/text_face.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// How the page looks: --print colours, a dot at every stepped date.
struct Look {
  bool print = false;
  bool trackDots = false;
};

// Builds the page of the chart: grid, ecliptic, figures, stars, names, track, ticks (the
// months' and the small ones of the 11th and 21st), labels, the ecliptic's name, frame, scales,
// titles and key, from content on layout. With autoLabels the names are placed
// first and the labels then chosen on this page's geometry (whole classic pixels of
// corrections, within kLabelReach each way), avoiding the other labels, the names, the track, the
// stars brighter than kBrightMagnitude and the frame; the chosen values are written to
// corrections. Without it the labels stand where corrections put them and the names avoid them.
void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report);

}  // namespace traseu::almanac
