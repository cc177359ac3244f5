// Lines cut to the frame before they are drawn: what lies in the box stays where it was, what
// lies beyond it goes, a dashed line keeps its dashes where they stood, and a page of a field
// a millionth of a degree wide hands the renderer nothing far beyond its frame.
#include "almanac/frame_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "display/canvas.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu::almanac {
namespace {

const Box kBox{0, 0, 100, 50};

using Polyline = std::vector<Point>;

void ExpectSameRuns(const std::vector<Polyline>& got, const std::vector<Polyline>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].size(), want[i].size()) << "part " << i;
    for (std::size_t k = 0; k < got[i].size(); ++k) {
      EXPECT_NEAR(got[i][k].x, want[i][k].x, 1e-9) << "part " << i << " point " << k;
      EXPECT_NEAR(got[i][k].y, want[i][k].y, 1e-9) << "part " << i << " point " << k;
    }
  }
}

TEST(FrameClip, RunsAreCutToTheBoxEdges) {
  struct Case {
    const char* name;
    Polyline run;
    std::vector<Polyline> want;
  };
  const Case cases[] = {
      {"inside", {{10, 10}, {90, 40}, {50, 25}}, {{{10, 10}, {90, 40}, {50, 25}}}},
      // Across at y = 20 from a million mm left to a million right: the edges.
      {"across", {{-1e6, 20}, {1e6, 20}}, {{{0, 20}, {100, 20}}}},
      // In, out past the right edge and back in: two parts, each ending on the edge.
      {"out and back",
       {{50, 10}, {150, 10}, {150, 30}, {50, 30}},
       {{{50, 10}, {100, 10}}, {{100, 30}, {50, 30}}}},
      {"outside", {{-10, -10}, {200, -10}, {200, 80}}, {}},
      // Along the diagonal from far outside: from the corner to the corner.
      {"diagonal", {{-1e9, -5e8}, {1e9, 5e8}}, {{{0, 0}, {100, 50}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameRuns(ClipRun(c.run, kBox), c.want);
  }
}

TEST(FrameClip, ADashedRunKeepsItsPhase) {
  // A run along y = 20 from x = -1e6 + 0.3: at the box's left edge it has come 1e6 - 0.3 mm,
  // so with a period of 2.4 mm the part starts 1e6 - 0.3 - 2.4 k mm along, the largest k that
  // keeps it at or before the edge: 1e6 = 416666 x 2.4 + 1.6, so (1e6 - 0.3) mod 2.4 = 1.3
  // before it, at x = -1.3.
  const double period = 2.4;
  const std::vector<Polyline> parts = ClipRun({{-1e6 + 0.3, 20}, {1e6, 20}}, kBox, period);
  ASSERT_EQ(parts.size(), 1u);
  ASSERT_GE(parts[0].size(), 2u);  // perhaps with the edge's point between, on the line
  EXPECT_NEAR(parts[0].front().x, -1.3, 1e-6);
  EXPECT_NEAR(parts[0].back().x, 100, 1e-9);
  for (const Point& p : parts[0]) EXPECT_DOUBLE_EQ(p.y, 20);
  const double along = parts[0][0].x - (-1e6 + 0.3);
  EXPECT_NEAR(std::remainder(along, period), 0, 1e-6);
}

TEST(FrameClip, HugeCurvesAreHalvedDownToTheBox) {
  // The track of a tiny field: a curve whose ends and controls lie 1e9 mm away, through the
  // box's middle, and one that passes wholly outside.
  PageItem item;
  item.kind = PageItem::Kind::Path;
  item.steps.push_back({PathStep::Kind::Move, {{-1e9, 25}, {}, {}}});
  item.steps.push_back({PathStep::Kind::Curve, {{-3e8, 25}, {3e8, 25}, {1e9, 25}}});
  item.steps.push_back({PathStep::Kind::Curve, {{1e9, 1e9}, {-1e9, 1e9}, {-1e9, 25}}});
  ClipPathItem(item, kBox);
  ASSERT_FALSE(item.steps.empty());
  EXPECT_LT(item.steps.size(), 200u);
  EXPECT_EQ(item.steps[0].kind, PathStep::Kind::Move);
  // Every point within a third of the box's larger side of it; the kept curve still spans it.
  double least = 1e300, most = -1e300;
  for (const PathStep& step : item.steps) {
    const int points = step.kind == PathStep::Kind::Curve ? 3 : 1;
    for (int i = 0; i < points; ++i) {
      EXPECT_GE(step.c[i].x, -100.0 / 3 - 1e-9);
      EXPECT_LE(step.c[i].x, 100 + 100.0 / 3 + 1e-9);
      EXPECT_NEAR(step.c[i].y, 25, 1e-6);
    }
    least = std::min(least, step.c[points - 1].x);
    most = std::max(most, step.c[points - 1].x);
  }
  EXPECT_LE(least, 0);
  EXPECT_GE(most, 100);
}

TEST(FrameClip, APathInsideTheBoxIsLeftAsItWas) {
  PageItem item;
  item.kind = PageItem::Kind::Path;
  item.steps.push_back({PathStep::Kind::Move, {{10, 10}, {}, {}}});
  item.steps.push_back({PathStep::Kind::Curve, {{20, 40}, {60, 0}, {90, 45}}});
  item.steps.push_back({PathStep::Kind::Line, {{5, 5}, {}, {}}});
  const std::vector<PathStep> before = item.steps;
  ClipPathItem(item, kBox);
  ASSERT_EQ(item.steps.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(item.steps[i].kind, before[i].kind);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(item.steps[i].c[k].x, before[i].c[k].x);
      EXPECT_EQ(item.steps[i].c[k].y, before[i].c[k].y);
    }
  }
}

TEST(FrameClip, TinyFieldsHandOnlyPointsNearTheFrame) {
  ResizeCanvas(640, 480);
  // Saturn's field of 2027 shrunk to a ten-thousandth, a millionth and a billionth of its
  // size, centred on the track's place in mid-year so that the track crosses the frame.
  for (const double k : {1e-4, 1e-6, 1e-9}) {
    SCOPED_TRACE(k);
    ChartSettings settings = YearChart2027(5);
    const Request request = PrintRequest(settings, test::DataDir());
    Page page;
    PlacementReport report;
    BuildPage(settings, request, false, settings.corrections, page, report);
    ASSERT_EQ(page.sky.size(), 1u);
    // A stepped place of the track inside the frame (a curve's end), back in the sky by the
    // field's linear scale: the shown field's hours and degrees over the frame's mm.
    PageLayout layout;
    LayOutPage(settings, request.paperWidth, request.paperHeight, request.canvasWidth,
               request.canvasHeight, layout);
    if (layout.frame[0].Width() != page.sky[0].Width()) {
      LayOutPage(settings, request.paperWidth, request.paperHeight, request.canvasWidth,
                 request.canvasHeight, layout, true);
    }
    const Box f = page.sky[0];
    ASSERT_DOUBLE_EQ(layout.frame[0].Width(), f.Width());
    Point place{};
    bool found = false;
    for (const PageItem& item : page.items)
      for (const PathStep& step : item.steps)
        if (!found && item.layer == Layer::Track && step.kind == PathStep::Kind::Curve &&
            step.c[2].x > f.left + 20 && step.c[2].x < f.right - 20 && step.c[2].y > f.top + 20 &&
            step.c[2].y < f.bottom - 20) {
          place = step.c[2];
          found = true;
        }
    ASSERT_TRUE(found);
    settings.centreAlpha -= (place.x - (f.left + f.right) / 2) * layout.fieldAlpha / f.Width();
    settings.centreDelta -= (place.y - (f.top + f.bottom) / 2) * layout.fieldDelta / f.Height();
    settings.fieldAlpha *= k;
    settings.fieldDelta *= k;
    BuildPage(settings, request, false, settings.corrections, page, report);
    ASSERT_EQ(page.sky.size(), 1u);
    const Box frame = page.sky[0];
    const double reach = std::max(frame.Width(), frame.Height());
    bool trackInFrame = false;
    for (const PageItem& item : page.items) {
      if (!item.clipToSky) continue;
      if (item.kind == PageItem::Kind::Disc) {
        EXPECT_LT(std::fabs(item.centre.x - (frame.left + frame.right) / 2), 2 * reach);
        continue;
      }
      for (const PathStep& step : item.steps) {
        const int points = step.kind == PathStep::Kind::Curve ? 3 : 1;
        const Point end = step.c[points - 1];
        if (item.layer == Layer::Track && end.x > frame.left && end.x < frame.right &&
            end.y > frame.top && end.y < frame.bottom)
          trackInFrame = true;
        for (int i = 0; i < points; ++i) {
          // LineClipBox (the frame grown by its larger side, three times that wide), and a
          // curve's halving room of a third of that.
          EXPECT_GT(step.c[i].x, frame.left - 2 * reach - 1e-6);
          EXPECT_LT(step.c[i].x, frame.right + 2 * reach + 1e-6);
          EXPECT_GT(step.c[i].y, frame.top - 2 * reach - 1e-6);
          EXPECT_LT(step.c[i].y, frame.bottom + 2 * reach + 1e-6);
        }
      }
    }
    EXPECT_TRUE(trackInFrame) << "the track no longer crosses the frame";
  }
}

}  // namespace
}  // namespace traseu::almanac
