// The sky windows of the almanac page: a window's point is the page layout's projection of the
// band's strips and the field; a line is cut where it leaves a window and runs on in the other
// strip; a ring is cut to a window with what lies inside it by the meridian rule, a ring round
// the sky holding what lies south of it.
#include "almanac/sky_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "almanac/page_layout.h"
#include "measure/year_chart_settings.h"

namespace traseu::almanac {
namespace {

ChartSettings BandSettings() { return YearChartSettings(2, 2027); }

// A field of 2 hours by 20 degrees around 23h 30m, +10: it straddles 0h.
ChartSettings FieldSettings() {
  ChartSettings s = YearChartSettings(5, 2027);
  s.centreAlpha = 23.5;
  s.centreDelta = 10;
  s.fieldAlpha = 2;
  s.fieldDelta = 20;
  return s;
}

PageLayout Layout(const ChartSettings& s) {
  PageLayout layout;
  LayOutPage(s, 297, 210, 640, 480, layout);
  return layout;
}

TEST(SkyWindow, PointsAreThoseOfThePageProjection) {
  struct Case {
    bool band;
    double alpha, delta;
  };
  const Case cases[] = {
      {true, 23.9, 10},  {true, 12.01, -29},  // the upper strip
      {true, 11.99, 0},  {true, 0.1, 29.5},   // the lower strip
      {false, 23.5, 10}, {false, 22.6, 1},    // the field, west of 0h
      {false, 0.4, 19},                       // and east of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alpha << "h " << c.delta);
    const ChartSettings answered = c.band ? BandSettings() : FieldSettings();
    const PageLayout layout = Layout(answered);
    // The field as the page shows it: grown across to fill the frame.
    const ChartSettings s = SettingsOnPage(answered, layout);
    const std::vector<SkyWindow> windows = FrameWindows(s, layout);
    ASSERT_EQ(windows.size(), c.band ? 2u : 1u);
    int strip = 0;
    const Point want = ProjectOnPage(s, layout, c.alpha, c.delta, strip);
    // East of 0h the field's window runs on past 24h.
    const double alpha = !c.band && c.alpha < 12 ? c.alpha + 24 : c.alpha;
    const Point got = OnWindow(windows[static_cast<std::size_t>(strip)], alpha, c.delta);
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
  }
}

TEST(SkyWindow, ALineCrossingTheStripsEdgeIsCutThereAndRunsOnInTheOtherStrip) {
  const ChartSettings s = BandSettings();
  const PageLayout layout = Layout(s);
  const std::vector<SkyWindow> w = FrameWindows(s, layout);
  // Along the equator from 11h to 13h: 12h is the upper strip's right edge and the lower's left.
  const std::vector<SkyPlace> line = {{13, 0}, {12.5, 0}, {11.5, 0}, {11, 0}};
  const auto upper = LineOnWindow(w[0], line, 0);
  const auto lower = LineOnWindow(w[1], line, 0);
  ASSERT_EQ(upper.size(), 1u);
  ASSERT_EQ(lower.size(), 1u);
  ASSERT_EQ(upper[0].size(), 3u);  // 13h, 12.5h and the cut at 12h
  ASSERT_EQ(lower[0].size(), 3u);  // the cut at 12h, 11.5h, 11h
  EXPECT_NEAR(upper[0].back().x, layout.frame[0].right, 1e-9);
  EXPECT_NEAR(lower[0].front().x, layout.frame[1].left, 1e-9);
  // Across 0h the other way round: the short step from 23.5h to 0.5h.
  const std::vector<SkyPlace> seam = {{23.5, 5}, {0.5, 5}};
  const auto top = LineOnWindow(w[0], seam, 0);
  const auto bottom = LineOnWindow(w[1], seam, 0);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_NEAR(top[0].front().x, (layout.frame[0].left * 23 + layout.frame[0].right) / 24, 1e-9);
  EXPECT_NEAR(top[0].back().x, layout.frame[0].left, 1e-9);
  EXPECT_NEAR(bottom[0].front().x, layout.frame[1].right, 1e-9);
  // A line beyond deltamax is not drawn; room lets one just beyond run on past the edge.
  EXPECT_TRUE(LineOnWindow(w[0], {{20, 40}, {19, 40}}, 1).empty());
  EXPECT_EQ(LineOnWindow(w[0], {{20, 30.2}, {19, 30.2}}, 1).size(), 1u);
}

// Even-odd over the polygons.
bool Inside(const std::vector<std::vector<Point>>& polygons, Point q) {
  bool inside = false;
  for (const auto& poly : polygons)
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
      if ((poly[i].y > q.y) != (poly[j].y > q.y) &&
          q.x < (poly[j].x - poly[i].x) * (q.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
        inside = !inside;
  return inside;
}

TEST(SkyWindow, ARingRoundTheSkyHoldsWhatLiesSouthOfIt) {
  const ChartSettings s = BandSettings();
  const PageLayout layout = Layout(s);
  const std::vector<SkyWindow> w = FrameWindows(s, layout);
  // Round the sky westwards at +10 on one side of the sky and -10 on the other: south of it
  // is inside, by the meridian rule.
  std::vector<SkyPlace> ring;
  for (int i = 0; i < 48; ++i) {
    const double alpha = std::fmod(24 - i * 0.5, 24);
    ring.push_back({alpha, alpha > 12 || alpha == 0 ? 10.0 : -10.0});
  }
  struct Case {
    double alpha, delta;
    bool inside;
  };
  const Case cases[] = {{18, 0, true}, {18, 20, false}, {18, -25, true},
                        {6, 0, false}, {6, -20, true},  {6, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alpha << "h " << c.delta);
    const SkyWindow& win = w[c.alpha > 12 ? 0 : 1];
    EXPECT_EQ(Inside(RingOnWindow(win, ring, 1, 0), OnWindow(win, c.alpha, c.delta)), c.inside);
  }
}

TEST(SkyWindow, ASmallRingAcrossZeroHoursIsCutIntoBothStrips) {
  const ChartSettings s = BandSettings();
  const PageLayout layout = Layout(s);
  const std::vector<SkyWindow> w = FrameWindows(s, layout);
  // A square 1 hour by 10 degrees around 0h, 0.
  const std::vector<SkyPlace> ring = {{23.5, -5}, {23.5, 5}, {0.5, 5}, {0.5, -5}};
  const auto upper = RingOnWindow(w[0], ring, 0, 0);
  const auto lower = RingOnWindow(w[1], ring, 0, 0);
  ASSERT_EQ(upper.size(), 1u);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_TRUE(Inside(upper, OnWindow(w[0], 23.8, 0)));
  EXPECT_FALSE(Inside(upper, OnWindow(w[0], 23.2, 0)));
  EXPECT_TRUE(Inside(lower, OnWindow(w[1], 0.2, 4)));
  EXPECT_FALSE(Inside(lower, OnWindow(w[1], 0.7, 0)));
  // Every vertex within its strip.
  for (const Point& p : upper[0]) {
    EXPECT_GE(p.x, layout.frame[0].left - 1e-9);
    EXPECT_LE(p.x, layout.frame[0].right + 1e-9);
  }
  for (const Point& p : lower[0]) {
    EXPECT_GE(p.x, layout.frame[1].left - 1e-9);
    EXPECT_LE(p.x, layout.frame[1].right + 1e-9);
  }
}

}  // namespace
}  // namespace traseu::almanac
