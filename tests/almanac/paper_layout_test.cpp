// The chart on every paper: the layout's frames within the margins, a field's degree one length
// across and up with the answers' field whole inside it, the band or a wide field turned onto an
// upright paper; on the rendered page no band of empty paper over 10 mm inside the margins, on
// A4, A3, A5, B5 and Letter lying and upright, for the band, a wide field and a tall one; and
// on the small papers no text under 5 pt, the texts shrinking less than the chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/page_layout.h"
#include "almanac/page_render.h"
#include "display/canvas.h"
#include "display/paper.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using almanac::Box;
using almanac::PageLayout;

constexpr double kMargin = 10;  // mm
constexpr double kMmPerPoint = 25.4 / 72;

const char* const kPapers[] = {"a4",     "a4-portrait",     "a3",     "a3-portrait",
                               "a5",     "a5-portrait",     "b5",     "b5-portrait",
                               "letter", "letter-portrait", "165x235"};

// The paper of a --paper name, mm.
void PaperMm(const char* name, double& width, double& height) {
  Paper paper;
  EXPECT_TRUE(PaperByName(name, paper)) << name;
  width = paper.width * kMmPerPoint;
  height = paper.height * kMmPerPoint;
}

// Venus on the band, Saturn on its field 1.8 h by 16 degrees (wider than tall), and a field
// as tall as Saturn's is wide (0.5 h by 24 degrees).
struct Chart {
  const char* name;
  ChartSettings settings;
};
std::vector<Chart> Charts() {
  ChartSettings tall = almanac::YearChart2027(5);
  tall.fieldAlpha = 0.5;
  tall.fieldDelta = 24;
  return {{"band", almanac::YearChart2027(2)},
          {"wide field", almanac::YearChart2027(5)},
          {"tall field", tall}};
}

bool Upright(double width, double height) { return height > width; }

TEST(PaperLayout, FramesFitTheMarginsAndKeepTheirDegrees) {
  for (const Chart& chart : Charts()) {
    for (const char* paper : kPapers) {
      SCOPED_TRACE(testing::Message() << chart.name << " on " << paper);
      double width = 0, height = 0;
      PaperMm(paper, width, height);
      PageLayout layout;
      almanac::LayOutPage(chart.settings, width, height, 640, 480, layout);
      const ChartSettings& s = chart.settings;
      // The band is always drawn along the paper's long side; a wide field too, a tall one
      // along the short side.
      const bool wantTurned = chart.name == std::string("tall field") ? !Upright(width, height)
                                                                      : Upright(width, height);
      EXPECT_EQ(layout.turned, wantTurned);
      EXPECT_DOUBLE_EQ(layout.width, layout.turned ? height : width);
      EXPECT_DOUBLE_EQ(layout.height, layout.turned ? width : height);
      ASSERT_EQ(layout.frames, s.layout == Layout::Band ? 2 : 1);
      for (int f = 0; f < layout.frames; ++f) {
        const Box& b = layout.frame[f];
        EXPECT_GE(b.left, kMargin);
        EXPECT_GE(b.top, layout.title.bottom);
        EXPECT_LE(b.right, layout.width - kMargin);
        EXPECT_LE(b.bottom, layout.height - kMargin);
      }
      if (s.layout == Layout::Band) {
        // Two strips of one size; on these papers a degree up within 15 % of one across, so
        // the band keeps the answers' 30 degrees.
        EXPECT_DOUBLE_EQ(layout.frame[0].Width(), layout.frame[1].Width());
        EXPECT_DOUBLE_EQ(layout.frame[0].Height(), layout.frame[1].Height());
        EXPECT_EQ(layout.deltamax, 30);
        const double across = layout.frame[0].Width() / 180;
        const double up = layout.frame[0].Height() / 60;
        EXPECT_LT(up, 1.15 * across);
        continue;
      }
      // A degree of one length across (at the centre) and up; the answers' field inside the
      // page's, one of its sides the same.
      const Box& b = layout.frame[0];
      const double perHour = 15 * std::cos(s.centreDelta * std::numbers::pi / 180);
      EXPECT_NEAR(b.Width() / (layout.fieldAlpha * perHour), b.Height() / layout.fieldDelta, 1e-9);
      EXPECT_GE(layout.fieldAlpha, s.fieldAlpha);
      EXPECT_GE(layout.fieldDelta, s.fieldDelta);
      EXPECT_TRUE(layout.fieldAlpha == s.fieldAlpha || layout.fieldDelta == s.fieldDelta);
    }
  }
}

TEST(PaperLayout, AFieldThatWouldGrowPastThePoleStopsThereAndIsCentred) {
  ChartSettings s = almanac::YearChart2027(5);
  s.centreAlpha = 6;
  s.centreDelta = 80;
  s.fieldAlpha = 14;  // 14 h at +80 degrees: 36.5 degrees across, to 4 up
  s.fieldDelta = 4;
  PageLayout layout;
  almanac::LayOutPage(s, 297, 210, 640, 480, layout);
  ASSERT_EQ(layout.frames, 1);
  EXPECT_FALSE(layout.turned);
  // Up to the pole: 80 + 20 / 2 = 90.
  EXPECT_DOUBLE_EQ(layout.fieldDelta, 20);
  EXPECT_DOUBLE_EQ(layout.fieldAlpha, 14);
  const Box& b = layout.frame[0];
  EXPECT_NEAR(b.Width() / (14 * 15 * std::cos(80 * std::numbers::pi / 180)), b.Height() / 20, 1e-9);
  // Less high than the room, it stands in the room's middle: as far from the title's room as
  // from the foot, less the scales' rows (1 mm above the frame, 6 below it).
  EXPECT_NEAR((b.top - 1) - (layout.title.bottom + 2), (210 - kMargin - 6) - b.bottom, 1e-9);
}

// The longest run of rows, and of columns, of the page's region inside the margins in which no
// layer put any ink, mm.
void EmptyBands(const almanac::Page& page, double& rows, double& columns) {
  almanac::FlatPage flat;
  almanac::Flatten(page, flat);
  almanac::RenderFilter filter;
  filter.paper = false;
  const double perMm = 2;
  const int w = static_cast<int>((page.width - 2 * kMargin) * perMm);
  const int h = static_cast<int>((page.height - 2 * kMargin) * perMm);
  const std::vector<unsigned char> ink =
      almanac::Rasterise(flat, filter, kMargin, kMargin, perMm, w, h);
  std::vector<bool> rowInked(static_cast<std::size_t>(h)), columnInked(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (ink[static_cast<std::size_t>(y) * w + x] != 0) {
        rowInked[static_cast<std::size_t>(y)] = true;
        columnInked[static_cast<std::size_t>(x)] = true;
      }
  auto longest = [](const std::vector<bool>& inked) {
    int best = 0;
    int run = 0;
    for (bool i : inked) {
      run = i ? 0 : run + 1;
      best = std::max(best, run);
    }
    return best;
  };
  rows = longest(rowInked) / perMm;
  columns = longest(columnInked) / perMm;
}

almanac::Page BuildOn(const ChartSettings& chart, const char* paper) {
  ResizeCanvas(640, 480);
  ChartSettings settings = chart;
  almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
  PaperMm(paper, request.paperWidth, request.paperHeight);
  almanac::Page page;
  almanac::PlacementReport report;
  almanac::BuildAutoLabelledPage(settings, request, page, report);
  return page;
}

TEST(PaperLayout, NoEmptyBandOverTenMillimetresInsideTheMargins) {
  for (const Chart& chart : Charts()) {
    for (const char* paper : kPapers) {
      SCOPED_TRACE(testing::Message() << chart.name << " on " << paper);
      const almanac::Page page = BuildOn(chart.settings, paper);
      double rows = 0, columns = 0;
      EmptyBands(page, rows, columns);
      EXPECT_LE(rows, 10);
      EXPECT_LE(columns, 10);
    }
  }
}

// The sizes of the page's texts, points.
std::vector<double> TextSizes(const almanac::Page& page) {
  std::vector<double> sizes;
  for (const almanac::PageItem& item : page.items)
    if (item.kind == almanac::PageItem::Kind::Text) sizes.push_back(item.size);
  return sizes;
}

TEST(PaperLayout, OnTheSmallPapersNoTextIsUnderFivePointsAndTextsShrinkLessThanTheChart) {
  for (const Chart& chart : Charts()) {
    const almanac::Page a4 = BuildOn(chart.settings, "a4");
    const std::vector<double> a4Sizes = TextSizes(a4);
    ASSERT_FALSE(a4Sizes.empty());
    const double a4Smallest = *std::min_element(a4Sizes.begin(), a4Sizes.end());
    for (const char* paper : {"a5", "a5-portrait", "b5", "b5-portrait", "148x210"}) {
      SCOPED_TRACE(testing::Message() << chart.name << " on " << paper);
      const almanac::Page page = BuildOn(chart.settings, paper);
      const std::vector<double> sizes = TextSizes(page);
      ASSERT_FALSE(sizes.empty());
      for (double size : sizes) EXPECT_GE(size, 5.0);
      // The frame comes down with the paper; the texts less.
      const double chartRatio = page.sky[0].Width() / a4.sky[0].Width();
      const double textRatio = *std::min_element(sizes.begin(), sizes.end()) / a4Smallest;
      EXPECT_LT(chartRatio, 0.95);
      EXPECT_GT(textRatio, chartRatio);
    }
  }
}

}  // namespace
}  // namespace traseu
