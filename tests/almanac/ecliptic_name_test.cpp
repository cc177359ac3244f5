// The ecliptic's name on the charts of 2027: "ecliptica" once in every frame rectangle the
// ecliptic crosses (the field's frame, each strip of the band), in the ecliptic's colour,
// beside the line (computed here from the obliquity and the projection written out) near
// where it meets the rectangle's edge; and, measured on the rendered page with the names and
// labels, touching no other text, the track or a bright star.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_geometry.h"
#include "almanac/scheme.h"
#include "measure/collisions.h"
#include "year_pages.h"

namespace traseu {
namespace {

using almanac::Box;
using almanac::Layer;
using almanac::PageItem;
using almanac::Point;

// The page place of a sky place in the given frame rectangle's own coordinates (the band's
// strips 24h..12h and 12h..0h, the field's linear frame).
Point InRectangle(const ChartSettings& s, const almanac::Page& page, std::size_t f, double alpha,
                  double delta) {
  const Box& b = page.sky[f];
  if (page.sky.size() == 2) {
    double x = (24 - alpha) * b.Width() / 12 - static_cast<double>(f) * b.Width();
    if (f == 0 && x < -b.Width()) x += 2 * b.Width();
    if (f == 1 && x < -b.Width() / 2) x += 2 * b.Width();
    return {b.left + x, b.top + b.Height() * (s.deltamax - delta) / (2.0 * s.deltamax)};
  }
  return test::OnFieldFrame(s, b, alpha, delta);
}

bool Inside(Point p, const Box& b) {
  return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom;
}

TEST(EclipticName, StandsBesideTheLineNearTheEdgeInEveryRectangleItCrosses) {
  const almanac::Colour grey = almanac::PrintScheme().ecliptic;
  const double eps = 23.4392911 * std::numbers::pi / 180;
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(planet);
    const test::YearPage y = test::BuildYearPage(test::YearSettings(planet));
    std::vector<const PageItem*> names;
    for (const PageItem* item : test::ItemsOf(y.page, Layer::Names))
      if (item->text == "ecliptica") names.push_back(item);
    int crossed = 0;
    for (std::size_t f = 0; f < y.page.sky.size(); ++f) {
      const Box& b = y.page.sky[f];
      // The ecliptic every tenth of a degree, and where it crosses the rectangle's edge.
      std::vector<Point> line;
      std::vector<Point> crossings;
      for (int i = 0; i <= 3600; ++i) {
        const double lambda = i * 0.1 * std::numbers::pi / 180;
        double alpha =
            std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda)) * 12 / std::numbers::pi;
        if (alpha < 0) alpha += 24;
        const double delta = std::asin(std::sin(eps) * std::sin(lambda)) * 180 / std::numbers::pi;
        const Point p = InRectangle(y.settings, y.page, f, alpha, delta);
        if (!line.empty() && Inside(p, b) != Inside(line.back(), b) &&
            std::hypot(p.x - line.back().x, p.y - line.back().y) < 5)
          crossings.push_back(p);
        line.push_back(p);
      }
      int here = 0;
      for (const PageItem* name : names) {
        if (!almanac::Inside(name->box, b)) continue;
        ++here;
        EXPECT_NEAR(name->colour.r, grey.r, 1e-9);
        double toEdge = 1e300;
        for (const Point& c : crossings)
          toEdge = std::min(toEdge, almanac::DistanceToBox(c, name->box));
        EXPECT_LT(toEdge, 42);
        double toLine = 1e300;
        for (const Point& p : line)
          if (Inside(p, b)) toLine = std::min(toLine, almanac::DistanceToBox(p, name->box));
        EXPECT_GT(toLine, 0.3);
        EXPECT_LT(toLine, 3);
      }
      if (crossings.empty()) {
        EXPECT_EQ(here, 0);
      } else {
        ++crossed;
        EXPECT_EQ(here, 1) << "rectangle " << f;
      }
    }
    EXPECT_EQ(static_cast<int>(names.size()), crossed);
    const almanac::Collisions found = almanac::MeasureCollisions(y.page, 20);
    EXPECT_EQ(found.textPairs, 0);
    EXPECT_EQ(found.overTrack, 0);
    EXPECT_EQ(found.overBrightStars, 0);
    EXPECT_EQ(found.crossingFrame, 0);
  }
}

}  // namespace
}  // namespace traseu
