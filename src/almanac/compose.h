#pragma once
#include "almanac/clutter.h"
#include "almanac/page.h"
#include "almanac/page_furniture.h"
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

// What a page draws over the stars: the one planet's track, its ticks and date labels and the
// constellation names among them, or another page's marks in their place (the overview's seven
// tracks). draw adds its items to c.page; clutter holds, when it is called, the bright stars'
// discs and every disc as a soft one, and what it draws that texts keep off joins clutter. The
// part places the stars' letters and names (PlaceStarTexts) among its own texts.
struct SkyPart {
  void (*draw)(const Furnishing& c, Clutter& clutter, PlacementReport& report,
               void* context) = nullptr;
  void* context = nullptr;
};

// Builds a page of content on layout: grid, ecliptic, Milky Way, boundaries, figures, stars,
// then part, then frame, scales, titles, key and events table; heading, when given, stands
// before the year in the title instead of the planet's name. Whatever lies under the track on
// the chart of one planet lies under part.
void ComposeSkyPage(const ChartSettings& settings, const SkyContent& content,
                    const PageLayout& layout, const Look& look, const TextFace& face,
                    const SkyPart& part, const char* heading, Page& page, PlacementReport& report);

// Builds the page of the chart: grid, ecliptic, Milky Way, boundaries, figures, stars, track,
// ticks (the months' and the small ones of the 11th and 21st), a field's locator inset, the
// events' symbols, the stars' texts, names, labels, the events' days, the ecliptic's name,
// frame, scales, titles, key and events table, from content on layout. With autoLabels the
// stars' texts and the names are placed first and the labels then chosen on this page's
// geometry (whole classic pixels of corrections, within kLabelReach each way), avoiding the
// other labels, the names, the stars' texts, the track, the stars brighter than
// kBrightMagnitude and the frame; the chosen values are written to corrections. Without it the
// labels stand where corrections put them and the stars' texts and the names avoid them.
void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report);

}  // namespace traseu::almanac
