#include "almanac/overview.h"

#include <vector>

#include "almanac/compose.h"
#include "almanac/event_marks.h"
#include "almanac/finder_sky.h"
#include "almanac/name_placement.h"
#include "almanac/overview_content.h"
#include "almanac/overview_key.h"
#include "almanac/overview_tracks.h"
#include "almanac/page_render.h"
#include "almanac/star_labels.h"
#include "almanac/svg_writer.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// The overview's part of the page over the stars, and what it found.
struct OverviewPart {
  const OverviewContent& content;
  bool print = false;
  Box keyRow;
  OverviewReport report;
};

void DrawOverview(const Furnishing& c, Clutter& clutter, PlacementReport& names, void* context) {
  OverviewPart& part = *static_cast<OverviewPart*>(context);
  std::vector<OverviewTrack> tracks;
  AddOverviewTracks(c, part.content, part.print, tracks, clutter);
  // The year's oppositions and conjunctions on each track, drawn before any text is placed
  // and added to clutter, so that the texts keep off them. Each planet's marks are located on
  // its own track, through settings naming it (for an instant beyond the track's dates).
  for (int p = kFirstPlanet; p <= kLastPlanet; ++p) {
    ChartSettings own = c.settings;
    own.planet = static_cast<std::int16_t>(p);
    const Furnishing planet{own, c.layout, c.scheme, c.face, c.page, c.heading};
    const SkyContent& content = part.content.planets[static_cast<std::size_t>(p - kFirstPlanet)];
    AddEventSymbols(planet, LocateEventMarks(planet, content), clutter);
  }
  IndexClutter(clutter);
  PlaceOverviewLabels(c, tracks, clutter, part.report);
  // The stars' letters and names after the planets' texts and clear of them, before the
  // constellation names, as on the chart of one planet.
  PlaceStarTexts(c, part.content.sky, clutter, names);
  PlaceNames(c, part.content.sky, clutter, names);
  AddOverviewKey(c, part.keyRow, part.print);
}

// The band chart of settings, whatever its planet.
ChartSettings OnTheBand(const ChartSettings& settings) {
  ChartSettings band = settings;
  band.layout = Layout::Band;
  return band;
}

}  // namespace

void LayOutOverview(const ChartSettings& settings, double width, double height, int canvasWidth,
                    int canvasHeight, PageLayout& layout) {
  LayOutPage(OnTheBand(settings), width, height, canvasWidth, canvasHeight, layout);
  const double extra = kOverviewKeyRow * layout.scale;
  layout.title.bottom += extra;
  layout.frame[0].top += extra;
  layout.frame[0].bottom += extra / 2;
  layout.frame[1].top += extra / 2;
}

void BuildOverviewPage(const ChartSettings& settings, const Request& request, Page& page,
                       OverviewReport& report, PlacementReport& names) {
  PageLayout layout;
  LayOutOverview(OnTheBand(settings), request.paperWidth, request.paperHeight, request.canvasWidth,
                 request.canvasHeight, layout);
  // The band as the page shows it: its deltamax widened where the paper leaves room.
  const ChartSettings band = SettingsOnPage(OnTheBand(settings), layout);
  OverviewContent content;
  GatherOverview(band, {request.canvasWidth - 1, request.canvasHeight - 1},
                 request.catalogue.c_str(), request.figures.c_str(), content);
  ReadFinderSky(request.finder, content.sky.equinox, content.sky.finder);
  const TextFace face;
  OverviewPart part{content, request.print, {}, {}};
  part.keyRow = {layout.title.left, layout.title.bottom - kOverviewKeyRow * layout.scale,
                 layout.title.right, layout.title.bottom};
  ComposeSkyPage(band, content.sky, layout, {request.print, false}, face, {DrawOverview, &part},
                 kOverviewHeading, page, names);
  page.turned = layout.turned;
  report = part.report;
}

void WriteOverviewFiles(const ChartSettings& settings, const Request& request) {
  if (request.pdfPath.empty() && request.svgPath.empty() && request.pngPath.empty()) return;
  Page page;
  OverviewReport report;
  PlacementReport names;
  BuildOverviewPage(settings, request, page, report, names);
  if (!request.pdfPath.empty()) WritePagePdf(page, request.pdfPath.c_str());
  if (!request.svgPath.empty()) WritePageSvg(page, request.svgPath.c_str());
  if (!request.pngPath.empty()) WritePagePng(page, request.pngPath.c_str(), request.dpi);
}

}  // namespace traseu::almanac
