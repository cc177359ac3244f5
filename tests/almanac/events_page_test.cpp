// The year's events on the almanac page: a symbol on the track at each event the frame holds,
// standing where the planet is at that instant, its day beside it; the track dashed where the
// planet is within 15 degrees of the Sun; the table of the events in Romanian under a field that
// leaves room for it, else on a second page of the PDF, and below the chart in the SVG. The
// events' places and elongations are computed here from the ephemeris, the band's projection
// written out.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/event_marks.h"
#include "almanac/events_table.h"
#include "almanac/page_layout.h"
#include "almanac/svg_writer.h"
#include "display/canvas.h"
#include "ephemeris/apparent_longitude.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/calendar_date.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/event_csv.h"
#include "ephemeris/event_text_ro.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/year_events.h"
#include "measure/year_charts.h"
#include "sky/event_stars.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using almanac::Layer;
using almanac::Page;
using almanac::PageItem;
using almanac::Point;

// The year's chart of the planet, precise, on the stars' J2000 frame.
ChartSettings Chart(int planet, int year = 2027) {
  ChartSettings settings = almanac::YearChart2027(planet);
  settings.year = static_cast<std::int16_t>(year);
  settings.ephemeris = EphemerisMethod::Precise;
  settings.equinox = 2000;
  return settings;
}

Page BuildChart(const ChartSettings& settings) {
  ResizeCanvas(640, 480);
  const almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
  LabelCorrections corrections = settings.corrections;
  Page page;
  almanac::PlacementReport report;
  almanac::BuildPage(settings, request, false, corrections, page, report);
  return page;
}

// The events of the chart's year with the committed catalogue's bright stars.
std::vector<PlanetEvent> Events(const ChartSettings& settings) {
  const std::string catalogue = test::DataDir() + "/saostele.dat";
  return YearEvents(settings.year, settings.planet, ReadEventStars(catalogue.c_str()), 2000);
}

bool HasSymbol(EventKind kind) {
  almanac::EventSymbol symbol;
  return almanac::SymbolOfKind(kind, symbol);
}

// The band projection written out: 24h at the left of the upper strip, 12h at the left of the
// lower one, +30 degrees at the top of each.
Point OnBand(const Page& page, double alpha, double delta) {
  const almanac::Box& up = page.sky[0];
  double x = (24 - alpha) * up.Width() / 12;
  int strip = 0;
  if (x >= up.Width()) {
    x -= up.Width();
    strip = 1;
  }
  const almanac::Box& f = page.sky[static_cast<std::size_t>(strip)];
  return {f.left + x, f.top + f.Height() * (30 - delta) / 60};
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsPaper(const Page& page, const PageItem& item) {
  return item.colour.r == page.paper.r && item.colour.g == page.paper.g &&
         item.colour.b == page.paper.b;
}

// The symbols of the page: the paper disc each stands on, with its class.
std::vector<const PageItem*> Symbols(const Page& page) {
  std::vector<const PageItem*> symbols;
  for (const PageItem& item : page.items) {
    if (item.layer == Layer::Events && item.kind == PageItem::Kind::Disc && IsPaper(page, item))
      symbols.push_back(&item);
  }
  return symbols;
}

std::vector<const PageItem*> Texts(const Page& page, Layer layer) {
  std::vector<const PageItem*> texts;
  for (const PageItem& item : page.items)
    if (item.layer == layer && item.kind == PageItem::Kind::Text) texts.push_back(&item);
  return texts;
}

TEST(EventsPage, OneSymbolPerEventOnTheBandWhereThePlanetThenIs) {
  for (int planet : {1, 3}) {
    SCOPED_TRACE(planet);
    const ChartSettings settings = Chart(planet);
    const Page page = BuildChart(settings);
    ASSERT_EQ(page.sky.size(), 2u);
    const std::vector<const PageItem*> symbols = Symbols(page);
    std::vector<bool> matched(symbols.size(), false);
    int wanted = 0;
    for (const PlanetEvent& e : Events(settings)) {
      if (!HasSymbol(e.kind)) continue;
      ++wanted;
      SCOPED_TRACE(testing::Message()
                   << EventKindName(e.kind) << " " << EventTimeIso(e.julianDayUT));
      const Point want = OnBand(page, e.alpha, e.delta);
      int found = -1;
      for (std::size_t i = 0; i < symbols.size(); ++i)
        if (!matched[i] && Distance(symbols[i]->centre, want) < 0.1) found = static_cast<int>(i);
      ASSERT_GE(found, 0) << "no symbol at " << want.x << " " << want.y;
      matched[static_cast<std::size_t>(found)] = true;
    }
    EXPECT_EQ(static_cast<int>(symbols.size()), wanted);
    EXPECT_GE(wanted, planet == 1 ? 20 : 5);
    // The SVG's events group holds the symbols by their kinds' classes.
    const std::string svg = almanac::PageSvg(page);
    const std::size_t open = svg.find("<g id=\"events\" class=\"events\">");
    ASSERT_NE(open, std::string::npos);
    const std::string group = svg.substr(open, svg.find("</g>", open) - open);
    EXPECT_EQ(group.find("class=\"event-opposition\"") != std::string::npos, planet == 3);
    EXPECT_EQ(group.find("class=\"event-elongation\"") != std::string::npos, planet == 1);
    EXPECT_NE(group.find("class=\"event-station\""), std::string::npos);
  }
}

TEST(EventsPage, AFieldMarksTheEventsItHoldsOnly) {
  // Jupiter's field cut to the first half of 2027's track, east of 10h 10m.
  ChartSettings settings = Chart(4);
  settings.centreAlpha = 9.4;
  settings.centreDelta = 15.5;
  settings.fieldAlpha = 1.6;
  settings.fieldDelta = 12;
  const Page page = BuildChart(settings);
  almanac::PageLayout layout;
  almanac::LayOutPage(settings, page.width, page.height, 640, 480, layout);
  int inside = 0;
  int outside = 0;
  for (const PlanetEvent& e : Events(settings)) {
    if (!HasSymbol(e.kind)) continue;
    int strip = 0;
    const Point p = almanac::ProjectOnPage(settings, layout, e.alpha, e.delta, strip);
    const almanac::Box& f = page.sky[0];
    // Well inside or well outside: none lies within a symbol's width of the frame.
    if (p.x > f.left + 1 && p.x < f.right - 1 && p.y > f.top + 1 && p.y < f.bottom - 1) {
      ++inside;
    } else if (!(p.x > f.left - 1 && p.x < f.right + 1 && p.y > f.top - 1 && p.y < f.bottom + 1)) {
      ++outside;
    } else {
      ADD_FAILURE() << "an event at the frame's edge: choose another field";
    }
  }
  EXPECT_GE(inside, 2);
  EXPECT_GE(outside, 2);
  EXPECT_EQ(static_cast<int>(Symbols(page).size()), inside);
}

TEST(EventsPage, TheTrackIsDashedExactlyWhereThePlanetIsWithinFifteenDegreesOfTheSun) {
  for (int planet : {1, 4}) {
    SCOPED_TRACE(planet);
    const ChartSettings settings = Chart(planet);
    const Page page = BuildChart(settings);
    // Every point a path of the track passes through, and whether it is near the Sun's.
    struct OnPath {
      Point p;
      bool nearSun;
    };
    std::vector<OnPath> points;
    for (const PageItem& item : page.items) {
      // The line's pieces: curves (the date ticks are straight).
      bool curve = false;
      for (const almanac::PathStep& step : item.steps)
        curve = curve || step.kind == almanac::PathStep::Kind::Curve;
      if (item.layer != Layer::Track || item.kind != PageItem::Kind::Path || !curve) continue;
      if (!item.svgClass.empty()) {
        EXPECT_EQ(item.svgClass, "near-sun");
        EXPECT_GT(item.dash, 0);
      }
      for (const almanac::PathStep& step : item.steps) {
        const Point end = step.kind == almanac::PathStep::Kind::Curve ? step.c[2] : step.c[0];
        points.push_back({end, item.svgClass == "near-sun"});
      }
    }
    int near = 0;
    int far = 0;
    for (double day = JulianDay(1, 1, 2027); day < JulianDay(1, 1, 2028); day += 1) {
      const double elongation = ApparentEclipticAt(planet, day).elongation;
      if (std::fabs(elongation - 15) < 0.3) continue;  // a crossing within the day
      double alpha = 0, delta = 0;
      ApparentPlace(day, planet, alpha, delta, EphemerisMethod::Precise, 2000);
      almanac::PageLayout layout;
      almanac::LayOutPage(settings, page.width, page.height, 640, 480, layout);
      int strip = 0;
      const Point p = almanac::ProjectOnPage(settings, layout, alpha, delta, strip);
      if (almanac::HoldingFrame(layout, {p.x, p.y, p.x, p.y}, 0) == nullptr) continue;
      SCOPED_TRACE(testing::Message() << "day " << day << ", elongation " << elongation);
      const OnPath* hit = nullptr;
      for (const OnPath& q : points)
        if (Distance(q.p, p) < 1e-3) hit = &q;
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->nearSun, elongation < 15);
      ++(elongation < 15 ? near : far);
    }
    EXPECT_GT(near, 20);
    EXPECT_GT(far, 100);
  }
}

// The lines of the table: its texts in their order on the page.
std::vector<std::string> TableTexts(const Page& page) {
  std::vector<std::string> texts;
  for (const PageItem* item : Texts(page, Layer::EventsTable)) texts.push_back(item->text);
  return texts;
}

int Count(const std::vector<std::string>& texts, const std::string& text) {
  int n = 0;
  for (const std::string& t : texts) n += t == text;
  return n;
}

TEST(EventsPage, TheBandsTableOnTheSecondPageSaysEachEventInRomanian) {
  const ChartSettings settings = Chart(3);
  const Page page = BuildChart(settings);
  EXPECT_TRUE(Texts(page, Layer::EventsTable).empty());
  ASSERT_EQ(page.following.size(), 1u);
  const Page& second = page.following[0];
  EXPECT_DOUBLE_EQ(second.width, page.width);
  EXPECT_DOUBLE_EQ(second.height, page.height);
  const std::vector<std::string> texts = TableTexts(second);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "Marte în 2027: fenomenele anului (ore în timp universal, UT)");
  // A line per event: its date and hour, then what happens, the stars by their names.
  std::size_t at = 1;
  for (const PlanetEvent& e : Events(settings)) {
    if (e.kind == EventKind::Month) continue;
    ASSERT_LT(at + 1, texts.size());
    EXPECT_EQ(texts[at], RomanianEventDate(e.julianDayUT));
    ++at;
    ++at;
  }
  EXPECT_EQ(Count(texts, "opoziție"), 1);
  EXPECT_EQ(Count(texts, "staționar, apoi retrograd"), 1);
  EXPECT_EQ(Count(texts, "staționar, apoi direct"), 1);
  EXPECT_EQ(Count(texts, "la 1,2° de Regulus"), 1);
  EXPECT_EQ(Count(texts, "la 0,3° de Venus"), 1);
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(t.find("alf Leo"), std::string::npos);
    for (const char* cedilla : {"\u015f", "\u0163", "\u015e", "\u0162"})
      EXPECT_EQ(t.find(cedilla), std::string::npos);
  }
  // The opposition's line: 19 February.
  bool opposition = false;
  for (std::size_t i = 1; i + 1 < texts.size(); ++i)
    opposition =
        opposition || (texts[i].rfind("19 februarie, ", 0) == 0 && texts[i + 1] == "opoziție");
  EXPECT_TRUE(opposition);
  // Then the magnitudes on the 1st of each month, January's about -0.1 (Mars 1.5 AU away).
  ASSERT_GE(texts.size(), at + 13);
  EXPECT_EQ(texts[at], "Magnitudinea în ziua de 1 a fiecărei luni, la 0h UT:");
  EXPECT_EQ(texts[at + 1].rfind("ian. ", 0), 0u);
  EXPECT_EQ(texts[at + 12].rfind("dec. ", 0), 0u);
  EXPECT_EQ(texts.size(), at + 13);
}

TEST(EventsPage, AYearWithoutAnOppositionHasNoOppositionMarkOrLine) {
  struct Case {
    int year;
    int oppositions;
  };
  for (const Case c : {Case{2027, 1}, Case{2028, 0}}) {
    SCOPED_TRACE(c.year);
    const Page page = BuildChart(Chart(3, c.year));
    ASSERT_EQ(page.following.size(), 1u);
    EXPECT_EQ(Count(TableTexts(page.following[0]), "opoziție"), c.oppositions);
    int marks = 0;
    for (const PageItem* symbol : Symbols(page)) marks += symbol->svgClass == "event-opposition";
    EXPECT_EQ(marks, c.oppositions);
    // Mars in 2028 meets the Sun instead.
    int conjunctions = 0;
    for (const PageItem* symbol : Symbols(page))
      conjunctions += symbol->svgClass == "event-conjunction";
    EXPECT_EQ(conjunctions, c.year == 2028 ? 1 : 0);
  }
}

TEST(EventsPage, TheTableStandsUnderAFieldThatLeavesRoomForItAndOnAPageOfItsOwnOtherwise) {
  // Saturn on a field all round the sky at +40: it fills the page's width and grows up only to
  // the pole (100 degrees, about 95 mm), so there is room under it. Jupiter's field fills the
  // page.
  ChartSettings wide = Chart(5);
  wide.centreAlpha = 1;
  wide.centreDelta = 40;
  wide.fieldAlpha = 24;
  wide.fieldDelta = 20;
  const Page under = BuildChart(wide);
  EXPECT_TRUE(under.following.empty());
  const std::vector<const PageItem*> table = Texts(under, Layer::EventsTable);
  ASSERT_GE(table.size(), 5u);
  EXPECT_EQ(table[0]->text, "Saturn în 2027: fenomenele anului (ore în timp universal, UT)");
  for (const PageItem* item : table) {
    SCOPED_TRACE(item->text);
    EXPECT_GT(item->box.top, under.sky[0].bottom + 4);
    EXPECT_LT(item->box.bottom, under.height - 10);
  }
  ChartSettings tall = Chart(4);  // the field --auto-field chooses for 2027
  tall.centreAlpha = 10 + 34.0 / 60;
  tall.centreDelta = 9 + 37.0 / 60;
  tall.fieldAlpha = 3.32;
  tall.fieldDelta = 32.54;
  const Page full = BuildChart(tall);
  EXPECT_TRUE(Texts(full, Layer::EventsTable).empty());
  ASSERT_EQ(full.following.size(), 1u);
  EXPECT_EQ(TableTexts(full.following[0])[0],
            "Jupiter în 2027: fenomenele anului (ore în timp universal, UT)");
}

TEST(EventsPage, ThePdfPrintsTheTableOnASecondPageAndTheSvgBelowTheChart) {
  const test::TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  ChartSettings wide = Chart(5);
  wide.centreAlpha = 1;
  wide.centreDelta = 40;
  wide.fieldAlpha = 24;
  wide.fieldDelta = 20;
  struct Case {
    const char* name;
    ChartSettings settings;
    int pages;
  };
  for (const Case& c : {Case{"band", Chart(3), 2}, Case{"wide field", wide, 1}}) {
    SCOPED_TRACE(c.name);
    ResizeCanvas(640, 480);
    almanac::Request request = almanac::PrintRequest(c.settings, test::DataDir());
    request.pdfPath = dir.path + "/chart.pdf";
    request.svgPath = dir.path + "/chart.svg";
    almanac::WriteFiles(c.settings, request);
    const test::RunResult info = test::RunCommand({"pdfinfo", request.pdfPath}, "");
    ASSERT_EQ(info.status, 0) << info.err;
    const std::size_t pages = info.out.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info.out;
    EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), c.pages) << info.out;
    const test::RunResult text = test::RunCommand({"pdftotext", request.pdfPath, "-"}, "");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("fenomenele anului"), std::string::npos);
    const std::string svg = test::ReadFile(request.svgPath);
    const std::size_t open = svg.find("<g id=\"events-table\" class=\"events-table\">");
    ASSERT_NE(open, std::string::npos);
    const std::string group = svg.substr(open, svg.find("</g>", open) - open);
    EXPECT_NE(group.find("fenomenele anului (ore în timp universal, UT)</text>"),
              std::string::npos);
    // One page in the SVG: A4's 210 mm for the field, taller for the band.
    const std::size_t h = svg.find("height=\"");
    const double height = std::stod(svg.substr(h + 8));
    if (c.pages == 1) {
      EXPECT_DOUBLE_EQ(height, 210);
    } else {
      EXPECT_GT(height, 210 + 30);  // the heading, five lines and the months at least
    }
  }
}

TEST(EventsPage, EachEventsDayStandsBesideItsSymbol) {
  const ChartSettings settings = Chart(3);
  ResizeCanvas(640, 480);
  const almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
  LabelCorrections corrections;
  Page page;
  almanac::PlacementReport report;
  almanac::BuildPage(settings, request, false, corrections, page, report);
  // The days of Mars's events in 2027 (UT), but the station on 1 April, which the date label
  // "1.4" beside it already says.
  std::set<std::string> want;
  for (const PlanetEvent& e : Events(settings)) {
    if (!HasSymbol(e.kind)) continue;
    const CalendarMinute t = CalendarMinuteOf(e.julianDayUT);
    if (t.day != 1) want.insert(std::to_string(t.day) + "." + std::to_string(t.month));
  }
  EXPECT_TRUE(want.count("19.2"));
  std::set<std::string> days;
  const std::vector<const PageItem*> symbols = Symbols(page);
  for (const PageItem* text : Texts(page, Layer::Events)) {
    SCOPED_TRACE(text->text);
    days.insert(text->text);
    double nearest = 1e9;
    for (const PageItem* s : symbols) {
      const Point c{(text->box.left + text->box.right) / 2, (text->box.top + text->box.bottom) / 2};
      nearest = std::min(nearest, Distance(c, s->centre));
    }
    EXPECT_LT(nearest, 8.0);
  }
  EXPECT_EQ(days, want);
  EXPECT_EQ(report.eventDays, static_cast<int>(want.size()));
  EXPECT_EQ(report.eventDaysDropped, 0);
}

}  // namespace
}  // namespace traseu
