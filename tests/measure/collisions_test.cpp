// The names and date labels of almanac charts with automatic labels, measured on the rendered
// page: none overlaps another, none lies on the track or on a bright star, none crosses the
// frame, and names side by side stand well apart; the same of the overview's names, numbers and
// planet names on every paper, and of its key. And the measurement itself sees an overlap that
// is there.
#include "measure/collisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/overview.h"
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
    EXPECT_EQ(found.overEventMarks, 0);
    // Every event's day found a clear place.
    EXPECT_GT(report.eventDays, 0);
    EXPECT_EQ(report.eventDaysDropped, 0);
    EXPECT_EQ(found.furnitureTouching, 0);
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

TEST(AlmanacCollisions, TheOverviewsTextsStayClearOnEveryPaper) {
  ResizeCanvas(640, 480);
  struct Paper {
    const char* name;
    double width, height;  // mm
  };
  const Paper papers[] = {{"A4", 297, 210},
                          {"A4 portrait", 210, 297},
                          {"Letter", 279.4, 215.9},
                          {"Letter portrait", 215.9, 279.4},
                          {"A3", 420, 297}};
  const ChartSettings settings = almanac::YearOverview2027();
  // The constellations a band chart of the year names (Mars's, on A4): the overview's seven
  // tracks leave room for nearly all of them.
  ChartSettings mars = settings;
  almanac::Page band;
  almanac::PlacementReport bandReport;
  almanac::BuildAutoLabelledPage(mars, almanac::PrintRequest(mars, test::DataDir()), band,
                                 bandReport);
  ASSERT_GT(bandReport.names, 30);
  ASSERT_GT(bandReport.starTexts, 50);
  for (const Paper& paper : papers) {
    SCOPED_TRACE(paper.name);
    almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
    request.paperWidth = paper.width;
    request.paperHeight = paper.height;
    almanac::Page page;
    almanac::OverviewReport report;
    almanac::PlacementReport names;
    almanac::BuildOverviewPage(settings, request, page, report, names);
    const almanac::Collisions found = almanac::MeasureCollisions(page, 20);
    // Every planet named at its start, most months numbered, constellations named.
    EXPECT_EQ(report.planetNames, 7);
    EXPECT_GT(report.monthNumbers, 42);  // half of the 84
    EXPECT_GE(names.names, 0.9 * bandReport.names);
    // The stars' letters and names too, nearly as many as on the band chart of one planet.
    EXPECT_GE(names.starTexts, 0.8 * bandReport.starTexts);
    EXPECT_EQ(found.texts, report.planetNames + report.namesAlong + report.monthNumbers +
                               names.names + names.starTexts);
    EXPECT_EQ(found.textPairs, 0);
    EXPECT_EQ(found.overTrack, 0);
    EXPECT_EQ(found.overBrightStars, 0);
    EXPECT_EQ(found.crossingFrame, 0);
    // The title, the subtitle, the magnitudes' key and the planets': each text clear of the rest.
    EXPECT_GT(found.furnitureTexts, 7 + 2);
    EXPECT_EQ(found.furnitureTouching, 0);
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
  EXPECT_EQ(c.furnitureTexts, 0);

  // A key's text over the end of its line's sample, a title clear of it and a scale's text
  // under the title's end.
  almanac::PageItem sample = line;
  sample.layer = almanac::Layer::Key;
  sample.steps = {{almanac::PathStep::Kind::Move, {{10, 5}, {}, {}}},
                  {almanac::PathStep::Kind::Line, {{21, 4}, {}, {}}}};
  page.items.push_back(sample);
  page.items.push_back(
      TextItem(face, almanac::Layer::Key, "Venus", 8, almanac::TextWeight::Normal, 20, 5.5, black));
  page.items.push_back(TextItem(face, almanac::Layer::Titles, "PLANETELE", 8,
                                almanac::TextWeight::Bold, 50, 6, black));
  page.items.push_back(
      TextItem(face, almanac::Layer::Scales, "20h", 8, almanac::TextWeight::Normal, 62, 7, black));
  c = almanac::MeasureCollisions(page, 20);
  EXPECT_EQ(c.texts, 3);  // only the names and labels among the sky's texts
  EXPECT_EQ(c.furnitureTexts, 2);
  EXPECT_EQ(c.furnitureTouching, 2);
}

TEST(AlmanacCollisions, AnEventsDayIsMeasuredAgainstTheTextsAndTheSymbols) {
  const almanac::TextFace face;
  almanac::Page page;
  page.width = 100;
  page.height = 50;
  page.paper = {1, 1, 1};
  page.sky.push_back({10, 10, 90, 40});
  const almanac::Colour black;
  // An event's day over a date label, and a symbol's stroke through another day; the paper disc
  // under the symbol is no ink.
  page.items.push_back(
      TextItem(face, almanac::Layer::Labels, "1.3", 8, almanac::TextWeight::Normal, 30, 20, black));
  page.items.push_back(TextItem(face, almanac::Layer::Events, "19.2", 8,
                                almanac::TextWeight::Normal, 30.5, 20.5, black));
  page.items.push_back(TextItem(face, almanac::Layer::Events, "27.7", 8,
                                almanac::TextWeight::Normal, 60, 30, black));
  almanac::PageItem paper;
  paper.kind = almanac::PageItem::Kind::Disc;
  paper.layer = almanac::Layer::Events;
  paper.colour = page.paper;
  paper.centre = {45, 29};
  paper.diameter = 3;
  page.items.push_back(paper);
  almanac::Collisions c = almanac::MeasureCollisions(page, 20);
  EXPECT_EQ(c.texts, 3);
  EXPECT_EQ(c.textPairs, 1);
  EXPECT_EQ(c.overEventMarks, 0);
  almanac::PageItem stroke;
  stroke.kind = almanac::PageItem::Kind::Path;
  stroke.layer = almanac::Layer::Events;
  stroke.lineWidth = 0.3;
  stroke.steps.push_back({almanac::PathStep::Kind::Move, {{58, 28.5}, {}, {}}});
  stroke.steps.push_back({almanac::PathStep::Kind::Line, {{70, 28.5}, {}, {}}});
  page.items.push_back(stroke);
  c = almanac::MeasureCollisions(page, 20);
  EXPECT_EQ(c.overEventMarks, 1);
  EXPECT_EQ(c.overTrack, 0);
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
