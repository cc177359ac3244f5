// The almanac page painted in bands of rows is the page painted whole, pixel for pixel: discs
// and halos, dashed and dotted lines, curves, even-odd fills clipped to the frame and texts with
// halos all cross the bands' edges; and the PNG holds those pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_items.h"
#include "almanac/page_render.h"
#include "almanac/text_face.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using almanac::Colour;
using almanac::Layer;
using almanac::PageItem;
using almanac::PathStep;
using almanac::Point;

constexpr Colour kInk{0.1, 0.2, 0.6};
constexpr Colour kRed{0.8, 0.1, 0.2};
constexpr Colour kGrey{0.85, 0.85, 0.85};
constexpr Colour kPaper{1, 1, 1};

PageItem Disc(Point centre, double diameter, double halo, bool clip) {
  PageItem d;
  d.kind = PageItem::Kind::Disc;
  d.layer = Layer::Stars;
  d.clipToSky = clip;
  d.colour = kInk;
  d.centre = centre;
  d.diameter = diameter;
  d.haloWidth = halo;
  d.haloColour = kPaper;
  return d;
}

// A page of 60 by 40 mm whose frame's edges fall between pixels, with an item of each kind
// across many rows.
almanac::Page TestPage(const almanac::TextFace& face) {
  almanac::Page page;
  page.width = 60;
  page.height = 40;
  page.paper = kPaper;
  page.sky = {{4.3, 5.17, 55.6, 34.71}};
  // Two overlapping rings of the sky, even-odd, out past the frame on every side.
  PageItem milky = almanac::PathItem(Layer::MilkyWay, kGrey, 0, true);
  milky.fill = true;
  for (double r : {30.0, 18.0}) {
    almanac::MoveTo(milky, {30 - r, 21});
    milky.steps.push_back(
        {PathStep::Kind::Curve, {{30 - r, 1 - r / 2}, {30 + r, 1}, {30 + r, 21}}});
    milky.steps.push_back({PathStep::Kind::Curve, {{31 + r, 40}, {31 - r, 44 + r}, {30 - r, 21}}});
  }
  for (int k = 0; k < 9; ++k) almanac::LineTo(milky, {3.0 + 6.1 * k, k % 2 == 0 ? 2.0 : 38.5});
  page.items.push_back(milky);
  // Lines: square-ended dashes, round dots, a solid curve, all across the frame.
  PageItem dashed = almanac::LineItem(Layer::Grid, kInk, 0.25, {2, 3.3}, {58, 37.9}, true);
  dashed.dash = 0.7;
  page.items.push_back(dashed);
  PageItem dotted = almanac::LineItem(Layer::Boundaries, kRed, 0.3, {57, 2.2}, {3.4, 36.6}, false);
  dotted.dashes = {0, 0.9, 1.3, 0.6};
  page.items.push_back(dotted);
  PageItem track = almanac::PathItem(Layer::Track, kRed, 0.45, false);
  almanac::MoveTo(track, {6, 30});
  track.steps.push_back({PathStep::Kind::Curve, {{20, -4}, {40, 50}, {54, 9}}});
  page.items.push_back(track);
  // Dashed curves: square dashes and a pattern of dots and dashes, bending out of the page.
  for (int k = 0; k < 2; ++k) {
    PageItem curve = almanac::PathItem(Layer::Track, k == 0 ? kInk : kRed, 0.35, false);
    almanac::MoveTo(curve, {4, 6.0 + 20 * k});
    for (int step = 0; step < 4; ++step) {
      const double x = 4 + 13.0 * step;
      curve.steps.push_back({PathStep::Kind::Curve,
                             {{x + 4, -30.0 + 90 * (step % 2)},
                              {x + 9, 60.0 - 90 * (step % 2)},
                              {x + 13, 6.0 + 20 * k + 3 * step}}});
    }
    if (k == 0) curve.dash = 0.8;
    if (k == 1) curve.dashes = {0, 0.7, 2.1, 0.5};
    page.items.push_back(curve);
  }
  // Discs of many sizes with halos, some cut by the frame.
  for (int k = 0; k < 40; ++k) {
    const Point c{3.1 + 1.37 * k, 2.9 + 0.83 * k + (k % 3) * 2.1};
    page.items.push_back(Disc(c, 0.2 + 0.09 * (k % 11), 0.15 + 0.05 * (k % 4), k % 2 == 0));
  }
  // Texts with halos, upright, bold and italic.
  PageItem name = almanac::TextItem(face, Layer::Names, "LEO Regulus", 14,
                                    almanac::TextWeight::Bold, 9.2, 17.35, kInk);
  name.haloWidth = 0.4;
  name.haloColour = kPaper;
  page.items.push_back(name);
  PageItem letter =
      almanac::TextItem(face, Layer::StarNames, "\xCE\xB1 Leonis", 9, almanac::TextWeight::Normal,
                        28.4, 26.02, kRed, almanac::TextSlant::Italic);
  letter.haloWidth = 0.3;
  letter.haloColour = kPaper;
  page.items.push_back(letter);
  page.items.push_back(almanac::TextItem(face, Layer::Titles, "MARTE 2027", 20,
                                         almanac::TextWeight::Bold, 14.1, 38.6, kInk));
  return page;
}

// The page painted into bands of rows rows (as the module raises them) by two workers in turn,
// RGB of each pixel.
std::vector<unsigned> Painted(const almanac::FlatPage& flat, double perMm, int width, int height,
                              int& rows) {
  const almanac::AlmanacBackend& module = almanac::AlmanacModule();
  almanac::AlmanacPainting* painting =
      module.openPainting(&flat.drawing, perMm, width, height, 2, &rows);
  std::vector<unsigned> pixels;
  if (painting == nullptr) {
    ADD_FAILURE() << "no painting";
    return pixels;
  }
  for (int top = 0, band = 0; top < height; top += rows, ++band) {
    const int count = std::min(rows, height - top);
    const char* why = nullptr;
    const auto* band_pixels = reinterpret_cast<const std::uint32_t*>(
        module.paintRows(painting, band % 2, top, count, &why));
    if (band_pixels == nullptr) {
      ADD_FAILURE() << "band at " << top << " not painted: " << (why != nullptr ? why : "");
      break;
    }
    for (int i = 0; i < count * width; ++i) pixels.push_back(band_pixels[i] & 0xffffffu);
  }
  module.closePainting(painting);
  return pixels;
}

// The page drawn as it is and turned onto its paper (the bands then cut across the sheet's
// columns).
class BandedPage : public testing::TestWithParam<bool> {};

TEST_P(BandedPage, EveryBandingPaintsThePageAsOneImage) {
  const almanac::TextFace face;
  almanac::Page page = TestPage(face);
  page.turned = GetParam();
  almanac::FlatPage flat;
  almanac::Flatten(page, flat);
  const int dpi = 300;
  const int width = almanac::PngSide(almanac::PaperWidth(page), dpi);  // 709 by 472, or 472 by 709
  const int height = almanac::PngSide(almanac::PaperHeight(page), dpi);
  int wholeRows = height;
  const std::vector<unsigned> whole = Painted(flat, dpi / 25.4, width, height, wholeRows);
  ASSERT_EQ(wholeRows, height);
  ASSERT_EQ(whole.size(), static_cast<std::size_t>(width) * height);
  // Every kind of ink is there: the paper, the grey of the fill, blue and red.
  int paper = 0;
  int grey = 0;
  int blue = 0;
  int red = 0;
  for (unsigned p : whole) {
    const int r = static_cast<int>(p >> 16);
    const int g = static_cast<int>(p >> 8 & 255);
    const int b = static_cast<int>(p & 255);
    paper += p == 0xffffffu;
    grey += r == g && g == b && r > 200 && r < 230;  // 0.85 of white
    blue += b - r > 100;
    red += r - b > 100;
  }
  EXPECT_GT(paper, 1000);
  EXPECT_GT(grey, 1000);
  EXPECT_GT(blue, 100);
  EXPECT_GT(red, 100);
  for (const int asked : {1, 7, 32, 100}) {
    SCOPED_TRACE(testing::Message() << "bands of " << asked << " rows");
    int rows = asked;
    const std::vector<unsigned> banded = Painted(flat, dpi / 25.4, width, height, rows);
    // No band shorter than the longest dash, 2.1 mm: 24.8 pixels at 300 dpi.
    EXPECT_GE(rows, std::max(asked, 25));
    ASSERT_EQ(banded.size(), whole.size());
    int differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (banded[i] == whole[i]) continue;
      if (++differ <= 5)
        ADD_FAILURE() << "pixel " << i % width << ", " << i / width << ": " << std::hex << banded[i]
                      << " against " << whole[i];
    }
    EXPECT_EQ(differ, 0);
  }
}
INSTANTIATE_TEST_SUITE_P(BandedRender, BandedPage, testing::Bool());

TEST(BandedRender, ThePngHoldsTheWholePagesPixels) {
  const test::TempDir dir;
  const almanac::TextFace face;
  const almanac::Page page = TestPage(face);
  almanac::FlatPage flat;
  almanac::Flatten(page, flat);
  for (int dpi : {300, 97}) {
    SCOPED_TRACE(dpi);
    const int width = almanac::PngSide(page.width, dpi);
    const int height = almanac::PngSide(page.height, dpi);
    int rows = height;
    const std::vector<unsigned> whole = Painted(flat, dpi / 25.4, width, height, rows);
    const std::string path = dir.path + "/page.png";
    almanac::WritePagePng(page, path.c_str(), dpi);
    const test::Image read = test::ReadPng(path);
    ASSERT_EQ(read.width, width);
    ASSERT_EQ(read.height, height);
    EXPECT_TRUE(read.rgbPixels == whole);
  }
}

}  // namespace
}  // namespace traseu
