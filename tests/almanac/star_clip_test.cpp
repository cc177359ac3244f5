// The star discs of the almanac page and the frame's clip: a disc that the clip could cut, its
// halo included, is clipped; only those that lie wholly inside one frame rectangle go without it.
#include <gtest/gtest.h>

#include "almanac/almanac.h"
#include "almanac/page.h"
#include "display/canvas.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu {
namespace {

TEST(AlmanacStars, OnlyDiscsWhollyInsideAFrameGoUnclipped) {
  ResizeCanvas(640, 480);
  // Venus on the band's two strips, Saturn on a field, to magnitude 9.
  for (int planet : {2, 5}) {
    SCOPED_TRACE(planet);
    ChartSettings settings = almanac::YearChart2027(planet);
    settings.limitingMagnitude = 9;
    almanac::Page page;
    almanac::PlacementReport report;
    almanac::BuildPage(settings, almanac::PrintRequest(settings, test::DataDir()), false,
                       settings.corrections, page, report);
    int stars = 0;
    int unclipped = 0;
    for (const almanac::PageItem& item : page.items) {
      if (item.layer != almanac::Layer::Stars || item.kind != almanac::PageItem::Kind::Disc)
        continue;
      ++stars;
      if (item.clipToSky) continue;
      ++unclipped;
      const double r = item.diameter / 2 + item.haloWidth;
      bool inside = false;
      for (const almanac::Box& f : page.sky) {
        inside = inside || (item.centre.x - r >= f.left && item.centre.x + r <= f.right &&
                            item.centre.y - r >= f.top && item.centre.y + r <= f.bottom);
      }
      EXPECT_TRUE(inside) << "disc at " << item.centre.x << ", " << item.centre.y;
    }
    // Some discs stand on or beyond the frame's edges: the stars are gathered a little wider.
    EXPECT_GT(stars, unclipped);
    EXPECT_GT(unclipped, 0);
  }
}

}  // namespace
}  // namespace traseu
