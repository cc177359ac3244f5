// The small parts of the events on the almanac page: the names of the bodies, the near-Sun
// stretches from the year's rows, the pages stacked into one for the SVG.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "almanac/event_body_name.h"
#include "almanac/near_sun_track.h"
#include "almanac/page_stack.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

TEST(EventBodyName, BrightStarsByTheirProperNamesAndPlanetsInASentence) {
  struct Case {
    const char* body;
    const char* want;
  };
  const Case cases[] = {
      {"alf Leo", "Regulus"},
      {"alf Vir", "Spica"},
      {"alf Sco", "Antares"},
      {"alf Tau", "Aldebaran"},
      {"bet Gem", "Pollux"},
      {"alf CMa", "Sirius"},
      {"VENUS", "Venus"},
      {"MERCUR", "Mercur"},
      {"NEPTUN", "Neptun"},
      {"gam Leo", "gam Leo"},  // no name in the table: as it is
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(almanac::EventBodyName(c.body), c.want);
  }
}

PlanetEvent Crossing(EventKind kind, int day, int month) {
  PlanetEvent e;
  e.kind = kind;
  e.julianDayUT = JulianDay(day, month, 2027);
  return e;
}

TEST(NearSunSpans, RunFromEachEntryToTheExitAfterIt) {
  ChartSettings settings;
  SetPlanet(settings, 1);
  settings.year = 2027;
  const double inf = 1e300;
  // Mercury begins 2027 near the Sun: its first crossing is an exit.
  const std::vector<PlanetEvent> rows = {
      Crossing(EventKind::Month, 1, 1),        Crossing(EventKind::NearSunEnds, 25, 1),
      Crossing(EventKind::Opposition, 3, 2),   Crossing(EventKind::NearSunBegins, 10, 2),
      Crossing(EventKind::NearSunEnds, 26, 2), Crossing(EventKind::NearSunBegins, 15, 11),
  };
  const std::vector<almanac::DaySpan> spans = almanac::NearSunSpans(settings, rows);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].first, -inf);
  EXPECT_DOUBLE_EQ(spans[0].end, TerrestrialOfUniversal(JulianDay(25, 1, 2027)));
  EXPECT_DOUBLE_EQ(spans[1].first, TerrestrialOfUniversal(JulianDay(10, 2, 2027)));
  EXPECT_DOUBLE_EQ(spans[1].end, TerrestrialOfUniversal(JulianDay(26, 2, 2027)));
  EXPECT_DOUBLE_EQ(spans[2].first, TerrestrialOfUniversal(JulianDay(15, 11, 2027)));
  EXPECT_EQ(spans[2].end, inf);
  // No crossing at all: the elongation on 1 January says. Mercury is 1.8 degrees from the Sun
  // then, Mars 2027 far from it.
  EXPECT_EQ(almanac::NearSunSpans(settings, {}).size(), 1u);
  SetPlanet(settings, 3);
  EXPECT_TRUE(almanac::NearSunSpans(settings, {}).empty());
}

almanac::PageItem TextAt(double top, double bottom) {
  almanac::PageItem item;
  item.kind = almanac::PageItem::Kind::Text;
  item.text.push_back('x');  // not assigned from "x", which g++ 12 wrongly warns of
  item.box = {20, top, 30, bottom};
  item.origin = {20, bottom};
  return item;
}

TEST(StackedPage, PutsTheFollowingPagesInkBelowThePageAndMakesItTaller) {
  almanac::Page page;
  page.width = 297;
  page.height = 210;
  page.items.push_back(TextAt(100, 104));
  almanac::Page next;
  next.width = 297;
  next.height = 210;
  next.items.push_back(TextAt(10, 14));  // the ink from 10 mm down to 40 mm
  almanac::PageItem disc;
  disc.kind = almanac::PageItem::Kind::Disc;
  disc.centre = {50, 38};
  disc.diameter = 3;
  disc.haloWidth = 0.5;
  next.items.push_back(disc);
  page.following.push_back(next);
  const almanac::Page stacked = almanac::StackedPage(page);
  EXPECT_TRUE(stacked.following.empty());
  // 30 mm of ink under the first page's 210, then a margin of 10 mm as above it.
  EXPECT_DOUBLE_EQ(stacked.height, 250);
  ASSERT_EQ(stacked.items.size(), 3u);
  EXPECT_DOUBLE_EQ(stacked.items[0].box.top, 100);
  EXPECT_DOUBLE_EQ(stacked.items[1].box.top, 210);
  EXPECT_DOUBLE_EQ(stacked.items[1].origin.y, 214);
  EXPECT_DOUBLE_EQ(stacked.items[2].centre.y, 238);
  // A page without followers stays as it is.
  EXPECT_DOUBLE_EQ(almanac::StackedPage(next).height, 210);
}

}  // namespace
}  // namespace traseu
