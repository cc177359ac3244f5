// The year's oppositions and conjunctions on the overview: one symbol for each event of each
// planet that the frame holds, standing where that planet then is (its place from the events'
// ephemeris, the band's projection written out here), none for the other kinds of event, and
// no text over a symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/overview.h"
#include "almanac/svg_writer.h"
#include "display/canvas.h"
#include "ephemeris/event_csv.h"
#include "ephemeris/year_events.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using almanac::Layer;
using almanac::Page;
using almanac::PageItem;
using almanac::Point;

// The band projection written out: 24h at the left of the upper strip, 12h at the left of the
// lower one, +deltaMax degrees at the top of each and -deltaMax at the bottom.
bool OnBand(const Page& page, double alpha, double delta, double deltaMax, Point& at) {
  const almanac::Box& up = page.sky[0];
  double x = (24 - alpha) * up.Width() / 12;
  int strip = 0;
  if (x >= up.Width()) {
    x -= up.Width();
    strip = 1;
  }
  const almanac::Box& f = page.sky[static_cast<std::size_t>(strip)];
  at = {f.left + x, f.top + f.Height() * (deltaMax - delta) / (2 * deltaMax)};
  return std::fabs(delta) <= deltaMax;
}

bool IsPaper(const Page& page, const PageItem& item) {
  return item.colour.r == page.paper.r && item.colour.g == page.paper.g &&
         item.colour.b == page.paper.b;
}

bool IsSunEventKind(EventKind kind) {
  return kind == EventKind::Conjunction || kind == EventKind::InferiorConjunction ||
         kind == EventKind::SuperiorConjunction || kind == EventKind::Opposition;
}

TEST(OverviewEvents, OneSymbolPerOppositionAndConjunctionWhereItsPlanetThenIs) {
  ResizeCanvas(640, 480);
  const ChartSettings settings = almanac::YearOverview2027();
  const almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
  Page page;
  almanac::OverviewReport report;
  almanac::PlacementReport names;
  almanac::BuildOverviewPage(settings, request, page, report, names);
  ASSERT_EQ(page.sky.size(), 2u);
  // A4 landscape leaves the band's declinations as asked.
  const double deltaMax = settings.deltamax;
  ASSERT_GT(deltaMax, 0);
  std::vector<const PageItem*> symbols;  // the paper disc each symbol stands on
  for (const PageItem& item : page.items)
    if (item.layer == Layer::Events && item.kind == PageItem::Kind::Disc && IsPaper(page, item))
      symbols.push_back(&item);
  std::vector<bool> matched(symbols.size(), false);
  int wanted = 0;
  int oppositions = 0;
  for (int planet = 1; planet <= 7; ++planet) {
    for (const PlanetEvent& e : YearEvents(2027, planet, {}, 2000)) {
      if (!IsSunEventKind(e.kind)) continue;
      SCOPED_TRACE(testing::Message()
                   << planet << " " << EventKindName(e.kind) << " " << EventTimeIso(e.julianDayUT));
      Point want;
      if (!OnBand(page, e.alpha, e.delta, deltaMax, want)) continue;
      ++wanted;
      if (e.kind == EventKind::Opposition) ++oppositions;
      int found = -1;
      for (std::size_t i = 0; i < symbols.size(); ++i)
        if (!matched[i] &&
            std::hypot(symbols[i]->centre.x - want.x, symbols[i]->centre.y - want.y) < 0.1)
          found = static_cast<int>(i);
      ASSERT_GE(found, 0) << "no symbol at " << want.x << " " << want.y;
      matched[static_cast<std::size_t>(found)] = true;
    }
  }
  // Nothing else is marked: no elongations, stations or approaches.
  EXPECT_EQ(static_cast<int>(symbols.size()), wanted);
  // Mercury's and Venus's conjunctions, and 2027 has an opposition of each of Mars, Jupiter,
  // Saturn, Uranus and Neptune: well over ten events, most of them in the band.
  EXPECT_GE(wanted, 12);
  EXPECT_GE(oppositions, 4);
  // The planets' texts and the stars' are placed clear of every symbol.
  for (const PageItem& text : page.items) {
    if (text.kind != PageItem::Kind::Text || text.layer == Layer::Key) continue;
    for (const PageItem* s : symbols) {
      const double dx = std::max({text.box.left - s->centre.x, 0.0, s->centre.x - text.box.right});
      const double dy = std::max({text.box.top - s->centre.y, 0.0, s->centre.y - text.box.bottom});
      EXPECT_GE(std::hypot(dx, dy), s->diameter / 2) << text.text;
    }
  }
  // The SVG's events group holds both kinds of symbol, and the key shows both.
  const std::string svg = almanac::PageSvg(page);
  const std::size_t open = svg.find("<g id=\"events\" class=\"events\">");
  ASSERT_NE(open, std::string::npos);
  const std::string group = svg.substr(open, svg.find("</g>", open) - open);
  EXPECT_NE(group.find("class=\"event-conjunction\""), std::string::npos);
  EXPECT_NE(group.find("class=\"event-opposition\""), std::string::npos);
  int keyEntries = 0;
  for (const PageItem& item : page.items)
    if (item.layer == Layer::Key && item.kind == PageItem::Kind::Text &&
        (item.text == "conjuncție" || item.text == "opoziție"))
      ++keyEntries;
  EXPECT_EQ(keyEntries, 2);
}

}  // namespace
}  // namespace traseu
