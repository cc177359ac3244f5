// The 2027 pages built in the process: the locator inset of a field keeps to its box (its
// discs, lines, outline and names inside it, its discs at least 0.3 mm) in a corner clear of
// the track and every placed text, the chart's own stars stay in their layer; the placed texts
// meet nothing at magnitude 9 either; a constellation name and a date label keep 0.4 mm from
// every disc where they can, and still find places where every place is crowded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/clutter.h"
#include "almanac/date_marks.h"
#include "almanac/label_placement.h"
#include "almanac/name_placement.h"
#include "almanac/page_geometry.h"
#include "almanac/page_layout.h"
#include "almanac/page_render.h"
#include "almanac/scheme.h"
#include "almanac/svg_reading.h"
#include "almanac/svg_writer.h"
#include "almanac/track_line.h"
#include "display/canvas.h"
#include "measure/collisions.h"
#include "measure/year_charts.h"
#include "sky/catalogue.h"
#include "support/test_support.h"

namespace traseu::almanac {
namespace {

Page AutoPage(int planet, double limit, PlacementReport& report) {
  ResizeCanvas(640, 480);
  ChartSettings settings = YearChart2027(planet);
  settings.limitingMagnitude = limit;
  const Request request = PrintRequest(settings, test::DataDir());
  Page page;
  BuildAutoLabelledPage(settings, request, page, report);
  return page;
}

// The extent of every point of a path, mm.
Box PathExtent(const PageItem& item) {
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const PathStep& step : item.steps) {
    const int n = step.kind == PathStep::Kind::Curve ? 3 : 1;
    for (int i = 0; i < n; ++i) {
      b.left = std::min(b.left, step.c[i].x);
      b.right = std::max(b.right, step.c[i].x);
      b.top = std::min(b.top, step.c[i].y);
      b.bottom = std::max(b.bottom, step.c[i].y);
    }
  }
  return b;
}

bool IsPlacedText(const PageItem& item) {
  return item.kind == PageItem::Kind::Text &&
         (item.layer == Layer::Names || item.layer == Layer::Labels ||
          item.layer == Layer::StarNames);
}

// The stars of the catalogue brighter than limit strictly inside the field of settings.
int StarsInField(const ChartSettings& s, double limit) {
  struct Count {
    const ChartSettings* s;
    double limit;
    int n;
  } count{&s, limit, 0};
  ReadCatalogue((test::DataDir() + "/saostele.dat").c_str(),
                [](const CatalogueStar& star, void* context) {
                  auto& c = *static_cast<Count*>(context);
                  if (!(star.magnitude < c.limit)) return;
                  double px = c.s->centreAlpha - star.alpha;
                  if (px > 12) px -= 24;
                  if (px < -12) px += 24;
                  if (std::fabs(px) < c.s->fieldAlpha / 2 &&
                      std::fabs(c.s->centreDelta - star.delta) < c.s->fieldDelta / 2)
                    ++c.n;
                },
                &count);
  return count.n;
}

// The field settings of frame for the answered ones: a degree is one length k across (at the
// centre) and up, the answered field filling the frame one way and lying within it the other.
ChartSettings ShownOn(ChartSettings s, const Box& frame) {
  const double perHour = 15 * std::cos(s.centreDelta * std::numbers::pi / 180);
  const double k =
      std::min(frame.Width() / (s.fieldAlpha * perHour), frame.Height() / s.fieldDelta);
  s.fieldAlpha = frame.Width() / (k * perHour);
  s.fieldDelta = frame.Height() / k;
  return s;
}

TEST(FinderPage, TheLocatorKeepsToItsBoxInAFreeCorner) {
  for (const double limit : {6.0, 9.0}) {
    for (int planet = 4; planet <= 7; ++planet) {
      SCOPED_TRACE(testing::Message() << "planet " << planet << " limit " << limit);
      PlacementReport report;
      const Page page = AutoPage(planet, limit, report);
      ASSERT_EQ(page.sky.size(), 1u);
      const Box& frame = page.sky[0];
      std::vector<const PageItem*> locator;
      for (const PageItem& item : page.items)
        if (item.layer == Layer::Locator) locator.push_back(&item);
      ASSERT_GT(locator.size(), 5u);
      // The first item is its paper: the box.
      ASSERT_TRUE(locator[0]->fill);
      const Box box = PathExtent(*locator[0]);
      EXPECT_NEAR(box.Width(), page.width / 5, 0.01);
      EXPECT_TRUE(Inside(box, frame));
      // In a corner of the frame.
      EXPECT_TRUE(box.left == frame.left || box.right == frame.right);
      EXPECT_TRUE(box.top == frame.top || box.bottom == frame.bottom);
      const Box room = Grow(box, 1e-9);
      int discs = 0;
      int texts = 0;
      for (const PageItem* item : locator) {
        switch (item->kind) {
          case PageItem::Kind::Disc: {
            ++discs;
            EXPECT_GE(item->diameter, 0.3);
            const double r = item->diameter / 2 + item->haloWidth;
            EXPECT_TRUE(Inside(
                {item->centre.x - r, item->centre.y - r, item->centre.x + r, item->centre.y + r},
                room));
            break;
          }
          case PageItem::Kind::Path:
            EXPECT_TRUE(Inside(PathExtent(*item), room));
            EXPECT_FALSE(item->clipToSky);
            break;
          case PageItem::Kind::Text:
            ++texts;
            EXPECT_TRUE(Inside(item->box, room)) << item->text;
            break;
        }
      }
      EXPECT_GT(discs, 5);
      EXPECT_GT(texts, 1);
      // Clear of every placed text and of the track's ink.
      for (const PageItem& item : page.items)
        if (IsPlacedText(item)) {
          EXPECT_FALSE(Overlap(item.box, box)) << item.text;
        }
      FlatPage flat;
      Flatten(page, flat);
      RenderFilter track;
      for (bool& on : track.layers) on = false;
      track.layers[static_cast<int>(Layer::Track)] = true;
      track.paper = false;
      const int w = static_cast<int>(box.Width() * 20);
      const int h = static_cast<int>(box.Height() * 20);
      const std::vector<unsigned char> ink = Rasterise(flat, track, box.left, box.top, 20, w, h);
      EXPECT_EQ(std::count_if(ink.begin(), ink.end(), [](unsigned char a) { return a > 0; }), 0);
      // The chart's own discs stay the chart's: as many as the catalogue has in the field.
      int chart = 0;
      for (const PageItem& item : page.items)
        chart += item.layer == Layer::Stars && item.kind == PageItem::Kind::Disc ? 1 : 0;
      EXPECT_EQ(chart, StarsInField(ShownOn(YearChart2027(planet), page.sky[0]), limit));
      // The frame's clip path comes first in the SVG; the inset's discs are in its group.
      const std::string svg = PageSvg(page);
      const std::vector<std::string> clips = test::ClipPathIds(svg);
      ASSERT_FALSE(clips.empty());
      EXPECT_EQ(clips[0], "sky");
      EXPECT_EQ(test::Circles(test::Group(svg, "locator")).size(), static_cast<std::size_t>(discs));
      EXPECT_EQ(test::Circles(test::Group(svg, "stars")).size(), static_cast<std::size_t>(chart));
    }
  }
}

TEST(FinderPage, PlacedTextsMeetNothingAtMagnitudeNine) {
  for (int planet : {1, 4, 5, 6, 7}) {
    SCOPED_TRACE(planet);
    PlacementReport report;
    const Page page = AutoPage(planet, 9, report);
    const Collisions found = MeasureCollisions(page, 20);
    // Neptune's small field holds no star brighter than 5.5.
    EXPECT_GT(report.starTexts, planet == 7 ? -1 : 10);
    EXPECT_EQ(found.textPairs, 0);
    EXPECT_EQ(found.overTrack, 0);
    EXPECT_EQ(found.overBrightStars, 0);
    EXPECT_EQ(found.crossingFrame, 0);
    for (int k = 1; k <= 13; ++k) {
      SCOPED_TRACE(k);
      if (report.present[k]) {
        EXPECT_TRUE(report.free[k]);
      }
    }
  }
}

// A field page's furnishing, empty, for placing names by hand.
struct FieldPage {
  ChartSettings settings = YearChart2027(5);
  PageLayout layout;
  Scheme scheme = PrintScheme();
  TextFace face;
  Page page;
  FieldPage() { LayOutPage(settings, 297, 210, 640, 480, layout); }
  Furnishing Furnish() { return {settings, layout, scheme, face, page}; }
};

TEST(FinderPage, ANameKeepsOffFaintStarsWhereItCanAndIsPlacedWhereItCannot) {
  FieldPage f;
  SkyContent content;
  content.figureNames = true;
  SkyFigure figure;
  figure.name = "Pisces";
  figure.namePoints.push_back({f.settings.centreAlpha, f.settings.centreDelta, 0});
  content.figures.push_back(figure);
  const Box& frame = f.layout.frame[0];
  const Point middle{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  struct Case {
    const char* what;
    double spacing;  // mm between faint discs on a square grid around the middle
    double reach;    // how far out they go
    bool clean;      // a place 0.4 mm from every disc is within reach
  };
  const Case cases[] = {
      {"a few under the middle", 1.5, 3, true},
      {"every place crowded", 0.7, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.page = Page{};
    Clutter clutter;
    for (double x = -c.reach; x <= c.reach; x += c.spacing) {
      for (double y = -c.reach; y <= c.reach; y += c.spacing) {
        clutter.softCentre.push_back({middle.x + x, middle.y + y});
        clutter.softRadius.push_back(0.125);
      }
    }
    PlacementReport report;
    PlaceNames(f.Furnish(), content, clutter, report);
    ASSERT_EQ(report.names, 1);
    ASSERT_EQ(f.page.items.size(), 1u);
    const Box& box = f.page.items[0].box;
    int near = 0;
    for (std::size_t i = 0; i < clutter.softCentre.size(); ++i)
      near += DistanceToBox(clutter.softCentre[i], box) < clutter.softRadius[i] + 0.4 ? 1 : 0;
    if (c.clean) {
      EXPECT_EQ(near, 0);
      // The nearest such place: just beyond the discs' square.
      const double moved = DistanceToBox(middle, box);
      EXPECT_LT(moved, c.reach + 1.5);
    } else {
      EXPECT_GT(near, 0);
      EXPECT_LT(DistanceToBox(middle, box), 1);  // the cost of a move buys nothing here
    }
  }
}

TEST(FinderPage, ADateLabelKeepsOffFaintStarsWhereItCanAndIsPlacedWhereItCannot) {
  FieldPage f;
  const double s = f.layout.scale;
  const Box& frame = f.layout.frame[0];
  const Point mark{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  // One mark on a level stretch of track; its label rests centred under the tick.
  DateMarks marks{};
  marks[3].shown = true;
  marks[3].point = mark;
  marks[3].across = {0, 1};
  marks[3].text = "1.3";
  const std::vector<TrackPiece> pieces = {{{mark.x - 30, mark.y}, {mark.x + 30, mark.y}, 0, 0}};
  struct Case {
    const char* what;
    double spacing;  // mm between faint discs on a square grid below the mark
    double wide;     // how far they go each way across, and down from the track
    bool clean;      // a place 0.4 mm from every disc is within reach
  };
  const Case cases[] = {
      {"a few where it rests", 1.2, 2.5, true},
      {"every place crowded", 0.6, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.page = Page{};
    Clutter clutter;
    clutter.trackHalf = kTrackLine * s / 2;
    clutter.segA.push_back(pieces[0].a);
    clutter.segB.push_back(pieces[0].b);
    KeepOffTicks(marks, s, clutter);
    for (double x = -c.wide; x <= c.wide; x += c.spacing) {
      for (double y = -c.wide; y <= c.wide; y += c.spacing) {
        // Off the track itself, the discs' own halos left out.
        if (std::fabs(y) < 0.5) continue;
        clutter.softCentre.push_back({mark.x + x, mark.y + y});
        clutter.softRadius.push_back(0.125);
      }
    }
    LabelCorrections corrections{};
    PlacementReport report;
    ChooseLabelPlaces(f.Furnish(), marks, pieces, corrections, clutter, report);
    EXPECT_TRUE(report.present[3]);
    EXPECT_TRUE(report.free[3]);
    const PageItem* label = nullptr;
    for (const PageItem& item : f.page.items)
      if (item.kind == PageItem::Kind::Text) label = &item;
    ASSERT_NE(label, nullptr);
    int near = 0;
    for (std::size_t i = 0; i < clutter.softCentre.size(); ++i)
      near +=
          DistanceToBox(clutter.softCentre[i], label->box) < clutter.softRadius[i] + 0.4 ? 1 : 0;
    if (c.clean) {
      EXPECT_EQ(near, 0);
      EXPECT_NE(corrections.x[3] * corrections.x[3] + corrections.y[3] * corrections.y[3], 0);
    } else {
      EXPECT_GT(near, 0);
    }
  }
}

}  // namespace
}  // namespace traseu::almanac
