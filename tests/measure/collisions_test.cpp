// The names and date labels of almanac charts with automatic labels, measured on the rendered
// page: none overlaps another, none lies on the track or on a bright star, none crosses the
// frame, and names side by side stand well apart. And the measurement itself sees an overlap that
// is there.
#include "measure/collisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/text_face.h"
#include "display/canvas.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu {
namespace {

TEST(AlmanacCollisions, AutomaticLabelsAndNamesStayClearOnTheRenderedPage) {
  ResizeCanvas(640, 480);
  // Mars, Mercury, Jupiter, Saturn, Uranus.
  for (int planet : {3, 1, 4, 5, 6}) {
    SCOPED_TRACE(planet);
    ChartSettings settings = almanac::YearChart2027(planet);
    const almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
    almanac::PlacementReport report;
    almanac::Page page;
    almanac::BuildAutoLabelledPage(settings, request, page, report);
    const almanac::Collisions found = almanac::MeasureCollisions(page, 20);
    EXPECT_GT(found.texts, 13);
    EXPECT_EQ(found.textPairs, 0);
    EXPECT_EQ(found.overTrack, 0);
    EXPECT_EQ(found.overBrightStars, 0);
    EXPECT_EQ(found.crossingFrame, 0);
    for (int k = 1; k <= 13; ++k) {
      SCOPED_TRACE(k);
      EXPECT_TRUE(report.present[k]);
      EXPECT_TRUE(report.free[k]);
    }
    // Two names side by side keep well over a word's space apart, so that they do not read
    // as one name.
    std::vector<const almanac::PageItem*> names;
    for (const almanac::PageItem& item : page.items)
      if (item.layer == almanac::Layer::Names) names.push_back(&item);
    for (std::size_t i = 0; i < names.size(); ++i) {
      for (std::size_t j = i + 1; j < names.size(); ++j) {
        const almanac::Box& a = names[i]->box;
        const almanac::Box& b = names[j]->box;
        if (a.bottom <= b.top || b.bottom <= a.top) continue;  // not on one line
        const double gap = std::max(b.left - a.right, a.left - b.right);
        EXPECT_GE(gap, 2.5 - 1e-9) << names[i]->text << " and " << names[j]->text;
      }
    }
  }
}

TEST(AlmanacCollisions, TheMeasurementSeesWhatIsThere) {
  const almanac::TextFace face;
  almanac::Page page;
  page.width = 100;
  page.height = 50;
  page.sky.push_back({10, 10, 90, 40});
  const almanac::Colour black;
  // Two names 1 mm apart across: their letters overlap; a label well clear of both.
  page.items.push_back(TextItem(face, almanac::Layer::Names, "Andromeda", 8,
                                almanac::TextWeight::Normal, 20, 20, black));
  page.items.push_back(TextItem(face, almanac::Layer::Names, "Andromeda", 8,
                                almanac::TextWeight::Normal, 21, 20.5, black));
  page.items.push_back(
      TextItem(face, almanac::Layer::Labels, "1.3", 8, almanac::TextWeight::Normal, 60, 30, black));
  almanac::Collisions c = almanac::MeasureCollisions(page, 20);
  EXPECT_EQ(c.texts, 3);
  EXPECT_EQ(c.textPairs, 1);
  EXPECT_EQ(c.overTrack + c.overBrightStars + c.crossingFrame, 0);

  // A track line through the label, a bright disc on the first name, the frame's edge under
  // the second name's end.
  almanac::PageItem line;
  line.kind = almanac::PageItem::Kind::Path;
  line.layer = almanac::Layer::Track;
  line.lineWidth = 0.35;
  line.steps.push_back({almanac::PathStep::Kind::Move, {{55, 29}, {}, {}}});
  line.steps.push_back({almanac::PathStep::Kind::Line, {{70, 29}, {}, {}}});
  page.items.push_back(line);
  almanac::PageItem disc;
  disc.kind = almanac::PageItem::Kind::Disc;
  disc.layer = almanac::Layer::Stars;
  disc.bright = true;
  disc.centre = {21, 19};
  disc.diameter = 2;
  page.items.push_back(disc);
  page.sky[0].left = 22;
  c = almanac::MeasureCollisions(page, 20);
  EXPECT_EQ(c.overTrack, 1);
  EXPECT_EQ(c.overBrightStars, 2);  // both names pass over it
  EXPECT_EQ(c.crossingFrame, 2);
  EXPECT_GT(c.worstOverlap, 0.1);
}

TEST(AlmanacCollisions, TheStarsTextsAreMeasuredWithTheOthers) {
  const almanac::TextFace face;
  almanac::Page page;
  page.width = 100;
  page.height = 50;
  page.sky.push_back({10, 10, 90, 40});
  const almanac::Colour black;
  // A star's name over a label, and a Greek letter well clear of both.
  page.items.push_back(
      TextItem(face, almanac::Layer::Labels, "1.3", 8, almanac::TextWeight::Normal, 30, 30, black));
  page.items.push_back(TextItem(face, almanac::Layer::StarNames, "Spica", 8,
                                almanac::TextWeight::Normal, 30.5, 30.5, black));
  page.items.push_back(TextItem(face, almanac::Layer::StarNames, "α", 8,
                                almanac::TextWeight::Normal, 70, 20, black));
  const almanac::Collisions c = almanac::MeasureCollisions(page, 20);
  EXPECT_EQ(c.texts, 3);
  EXPECT_EQ(c.textPairs, 1);
}

}  // namespace
}  // namespace traseu
