// The small ticks on the 11th and the 21st of every month: on the charts of 2027, one tick for
// each such date whose place lies inside the frame, centred on that place (computed here from
// the ephemeris and the band's or the field's projection written out), across the track,
// shorter than the month ticks, and all of them in one path of the track's group.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "almanac/page.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"
#include "year_pages.h"

namespace traseu {
namespace {

using almanac::Layer;
using almanac::PageItem;
using almanac::Point;

// The page place of a sky place by the projection written out: the band's strips (24h..12h
// above, 12h..0h below, deltamax at the edges) or the field's linear frame about its centre.
bool OnPage(const ChartSettings& s, const almanac::Page& page, double alpha, double delta,
            Point& p) {
  if (page.sky.size() == 2) {
    const almanac::Box& up = page.sky[0];
    double x = (24 - alpha) * up.Width() / 12;
    const almanac::Box& f = x >= up.Width() ? page.sky[1] : up;
    if (x >= up.Width()) x -= up.Width();
    p = {f.left + x, f.top + f.Height() * (s.deltamax - delta) / (2.0 * s.deltamax)};
  } else {
    p = test::OnFieldFrame(s, page.sky[0], alpha, delta);
  }
  for (const almanac::Box& f : page.sky)
    if (p.x > f.left && p.x < f.right && p.y > f.top && p.y < f.bottom) return true;
  return false;
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(DayTicks, OneOnEveryEleventhAndTwentyFirstInsideTheFrame) {
  struct Case {
    int planet;
    double narrower;  // the field's width divided by this, so that part of the year lies off it
    int least, most;  // the ticks expected, at least and at most
  };
  const Case cases[] = {
      {1, 1, 24, 24},  // Mercury on the band: every date
      {2, 1, 24, 24},  // Venus
      {4, 1, 24, 24},  // Jupiter's field holds the year
      {4, 3, 4, 20},   // a third as wide, it holds a part
      {6, 1, 24, 24},  // Uranus's thin loop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " narrower " << c.narrower);
    ChartSettings settings = test::YearSettings(c.planet);
    settings.fieldAlpha /= c.narrower;
    const test::YearPage y = test::BuildYearPage(settings);
    const ChartSettings& s = y.settings;
    auto place = [&](double jd, Point& p) {
      double alpha = 0, delta = 0;
      ApparentPlace(jd, s.planet, alpha, delta, s.ephemeris, s.equinox);
      return OnPage(s, y.page, alpha, delta, p);
    };
    std::vector<Point> want;
    std::vector<Point> along;  // the track's way at each, from the day before to the day after
    for (int month = 1; month <= 12; ++month) {
      for (int day : {11, 21}) {
        const double jd = JulianDay(day, month, 2027);
        Point p, before, after;
        if (!place(jd, p)) continue;
        place(jd - 1, before);
        place(jd + 1, after);
        want.push_back(p);
        along.push_back({after.x - before.x, after.y - before.y});
      }
    }
    EXPECT_GE(static_cast<int>(want.size()), c.least);
    EXPECT_LE(static_cast<int>(want.size()), c.most);

    // The track's straight paths: the month ticks in one, the small ticks all in another.
    const PageItem* ticks = nullptr;
    int paths = 0;
    int monthPaths = 0;
    double monthTick = 0;
    for (const PageItem* item : test::ItemsOf(y.page, Layer::Track)) {
      if (item->kind != PageItem::Kind::Path) continue;
      bool straight = item->steps.size() % 2 == 0;
      for (std::size_t i = 0; i < item->steps.size(); ++i) {
        const auto kind = item->steps[i].kind;
        straight = straight && kind == (i % 2 == 0 ? almanac::PathStep::Kind::Move
                                                   : almanac::PathStep::Kind::Line);
      }
      if (!straight) continue;
      // A path whose every piece is centred on an 11th or a 21st is the small ticks'.
      bool onDates = true;
      for (std::size_t i = 0; i + 1 < item->steps.size(); i += 2) {
        const Point a = item->steps[i].c[0];
        const Point b = item->steps[i + 1].c[0];
        const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        double nearest = 1e300;
        for (const Point& p : want) nearest = std::min(nearest, Distance(middle, p));
        onDates = onDates && nearest < 0.01;
      }
      if (onDates && !want.empty()) {
        ++paths;
        ticks = item;
      } else {
        ++monthPaths;
        for (std::size_t i = 0; i + 1 < item->steps.size(); i += 2)
          monthTick = std::max(monthTick, Distance(item->steps[i].c[0], item->steps[i + 1].c[0]));
      }
    }
    ASSERT_EQ(paths, 1);
    EXPECT_EQ(monthPaths, 1);  // every month tick in one path
    ASSERT_EQ(ticks->steps.size(), 2 * want.size());
    EXPECT_TRUE(ticks->clipToSky);
    for (std::size_t i = 0; i < ticks->steps.size(); i += 2) {
      const double length = Distance(ticks->steps[i].c[0], ticks->steps[i + 1].c[0]);
      EXPECT_GT(length, 0.5);
      EXPECT_LT(length, monthTick);
    }
    // Every date has its own tick, across the track's way there.
    for (std::size_t k = 0; k < want.size(); ++k) {
      int near = 0;
      for (std::size_t i = 0; i < ticks->steps.size(); i += 2) {
        const Point a = ticks->steps[i].c[0];
        const Point b = ticks->steps[i + 1].c[0];
        if (Distance({(a.x + b.x) / 2, (a.y + b.y) / 2}, want[k]) >= 0.01) continue;
        ++near;
        const Point t{b.x - a.x, b.y - a.y};
        const Point& w = along[k];
        EXPECT_LT(std::fabs(t.x * w.x + t.y * w.y), 0.1 * Distance(a, b) * std::hypot(w.x, w.y));
      }
      EXPECT_EQ(near, 1) << want[k].x << " " << want[k].y;
    }
  }
}

}  // namespace
}  // namespace traseu
