// The SVG and PDF exports rendered back to a raster (rsvg-convert, pdftoppm) and laid over the
// canvas of the same pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/vector_export.h"
#include "display_fixture.h"
#include "render_back.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::OpenCanvas;
using test::Sampled;
using test::TempDir;

constexpr int kWidth = 96, kHeight = 72;

// A chart in small, in the order of a pass: a frame with ticks, star symbols inside, in the
// margin and across the frame, dotted figure lines (one crossing the frame), a solid slanted
// line, a name in the margin, the frame again, the margin blacked out by the flood fill, then a
// date label, track dots and one mark in the margin drawn after the fill.
void DrawMiniChart() {
  OpenCanvas(kWidth, kHeight);
  SetColor(14);
  Rectangle(8, 8, 87, 63);
  Line(20, 8, 20, 5);
  Line(40, 63, 40, 66);
  PutPixel(30, 30, 15);
  PutPixel(3, 3, 15);  // in the margin: the fill hides it
  SetColor(15);
  Line(50, 20, 52, 20);
  Line(51, 19, 51, 21);
  Line(6, 40, 10, 40);  // across the frame: the fill hides its left end
  SetColor(11);
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(2, 50, 60, 30);
  Line(12, 45, 40, 45);
  Line(70, 13, 70, 40);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(12);
  Line(62, 60, 84, 44);
  SetColor(14);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(30, 0, "24h");  // the border colour: the fill goes around it
  SetColor(9);
  OutTextXY(60, 66, "Leo");  // another colour in the margin: hidden
  SetColor(14);
  Rectangle(8, 8, 87, 63);  // again, closing the gaps the figure and the star made
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  FloodFill(2, 2, 14);
  SetColor(14);
  OutTextXY(12, 12, "1.12");
  for (int x = 20; x < 80; x += 3) PutPixel(x, 55 - x / 8, 10);
  PutPixel(4, 60, 13);
}

TEST(VectorExport, SvgCoincidesWithTheRasterAndHasTheCanvasAsViewBox) {
  DrawMiniChart();
  const TempDir dir;
  const std::string svg = dir.path + "/chart.svg";
  WriteSvg(svg.c_str(), false);
  const std::string text = test::ReadFile(svg);
  EXPECT_NE(text.find("viewBox=\"0 0 96 72\""), std::string::npos) << text.substr(0, 300);
  // Strokes, not a font: no text element.
  EXPECT_EQ(text.find("<text"), std::string::npos);
  const Sampled sampled = test::RenderSvg(svg, kWidth, kHeight);
  test::ExpectCoincides(sampled, test::CanvasColours(false), PaletteRgb(0));
}

TEST(VectorExport, PdfCoincidesWithTheRasterOnEveryPaper) {
  struct Case {
    const char* paper;
    double width, height;  // points
    bool printColours;
  };
  const Case cases[] = {
      {"a4", 841.8898, 595.2756, false},
      {"a3-portrait", 841.8898, 1190.5512, true},
      {"letter", 792, 612, true},
  };
  DrawMiniChart();
  const TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    Paper paper;
    ASSERT_TRUE(PaperByName(c.paper, paper));
    EXPECT_NEAR(paper.width, c.width, 5e-5);
    EXPECT_NEAR(paper.height, c.height, 5e-5);
    const std::string pdf = dir.path + "/" + c.paper + ".pdf";
    WritePdf(pdf.c_str(), paper, c.printColours);
    // pdfinfo gives the page to six digits.
    const test::RunResult info = test::RunCommand({"pdfinfo", pdf}, "");
    int pages = 0;
    double width = 0, height = 0;
    const std::size_t pagesAt = info.out.find("Pages:");
    const std::size_t sizeAt = info.out.find("Page size:");
    ASSERT_TRUE(pagesAt != std::string::npos && sizeAt != std::string::npos) << info.out;
    EXPECT_EQ(std::sscanf(info.out.c_str() + pagesAt, "Pages: %d", &pages), 1);
    EXPECT_EQ(std::sscanf(info.out.c_str() + sizeAt, "Page size: %lf x %lf", &width, &height), 2);
    EXPECT_EQ(pages, 1);
    EXPECT_NEAR(width, c.width, 5e-3);
    EXPECT_NEAR(height, c.height, 5e-3);
    const Sampled sampled = test::RenderPdf(pdf, c.width, c.height, kWidth, kHeight);
    test::ExpectCoincides(sampled, test::CanvasColours(c.printColours),
                          c.printColours ? PrintPaletteRgb(0) : PaletteRgb(0));
  }
}

// Level and upright shapes land on whole pixels: there the rendering is the raster itself.
TEST(VectorExport, DotsFallOnTheLitPixelsAndTheFillHidesExactlyWhatItPainted) {
  DrawMiniChart();
  const TempDir dir;
  const std::string svg = dir.path + "/chart.svg";
  WriteSvg(svg.c_str(), true);
  const Sampled sampled = test::RenderSvg(svg, kWidth, kHeight);
  struct Stretch {
    const char* what;
    int x1, y1, x2, y2;
  };
  const Stretch stretches[] = {
      {"level dotted line", 11, 45, 41, 45},
      {"upright dotted line from an odd row", 70, 12, 70, 41},
      {"slanted dotted line", 12, 25, 58, 47},
      {"frame", 8, 8, 87, 9},
      {"tick", 19, 4, 21, 8},
      {"star symbol", 49, 18, 53, 22},
      {"star across the frame", 4, 39, 11, 41},
      {"margin rows", 0, 0, 25, 7},
      {"margin rows right of the hours", 60, 0, 95, 7},
      {"margin columns", 0, 8, 7, 63},
      {"lower margin", 0, 64, 95, 71},
  };
  for (const Stretch& s : stretches) {
    SCOPED_TRACE(s.what);
    int wrong = 0;
    for (int y = s.y1; y <= s.y2; ++y)
      for (int x = s.x1; x <= s.x2; ++x)
        if (test::ChannelDistance(sampled.At(x, y), test::CanvasRgb(x, y, true)) >
                test::kColourSlack &&
            ++wrong <= 3)
          ADD_FAILURE() << x << "," << y << ": " << std::hex << sampled.At(x, y) << " for "
                        << test::CanvasRgb(x, y, true);
    EXPECT_EQ(wrong, 0);
  }
  // The fixture means what it says: the hidden star and name are gone from the raster, the late
  // mark is there.
  EXPECT_EQ(CanvasPixel(3, 3), 0);
  EXPECT_EQ(CanvasPixel(6, 40), 0);
  EXPECT_EQ(CanvasPixel(4, 60), 13);
  EXPECT_EQ(CanvasPixel(51, 19), 15);
  EXPECT_EQ(CanvasPixel(60, 66), 0);
  EXPECT_EQ(test::ChannelDistance(sampled.At(4, 60), PrintPaletteRgb(13)), 0);
}

// Lit pixels side by side in a row are one run in the file, not a square each.
TEST(VectorExport, NeighbouringPixelsOfARowAreOneRun) {
  constexpr int kW = 32, kH = 12;
  OpenCanvas(kW, kH);
  for (int x = 10; x <= 15; ++x) PutPixel(x, 5, 15);  // one run of six
  PutPixel(12, 5, 15);                                // lit again: still the same run
  PutPixel(20, 5, 15);                                // alone
  PutPixel(11, 6, 15);                                // a run of two in the next row
  PutPixel(10, 6, 15);
  const TempDir dir;
  const std::string svg = dir.path + "/runs.svg";
  WriteSvg(svg.c_str(), false);
  const std::string text = test::ReadFile(svg);
  std::size_t moves = 0;
  for (std::size_t at = text.find(" d=\""); at != std::string::npos;
       at = text.find(" d=\"", at + 1)) {
    const std::size_t end = text.find('"', at + 4);
    for (std::size_t i = at + 4; i < end; ++i) moves += text[i] == 'M';
  }
  EXPECT_EQ(moves, 3U) << text;
  const Sampled sampled = test::RenderSvg(svg, kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      EXPECT_LE(test::ChannelDistance(sampled.At(x, y), test::CanvasRgb(x, y, false)),
                test::kColourSlack)
          << x << "," << y;
}

TEST(VectorExport, UnwritableFileIsAFailureNamingIt) {
  OpenCanvas(8, 4);
  const TempDir dir;
  const std::string path = dir.path + "/lipsă/chart";
  // The report escapes every byte outside printable ASCII: the two bytes of "ă" among them.
  const std::string shown = dir.path + "/lips\\xC4\\x83/chart";
  for (const bool pdf : {false, true}) {
    SCOPED_TRACE(pdf ? "pdf" : "svg");
    try {
      if (pdf) {
        WritePdf(path.c_str(), Paper{}, false);
      } else {
        WriteSvg(path.c_str(), false);
      }
      ADD_FAILURE() << "no Failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      EXPECT_NE(report.find(shown), std::string::npos) << report;
      EXPECT_EQ(report.find('\n'), std::string::npos) << report;
    }
  }
}

TEST(VectorExport, PaperNames) {
  struct Case {
    const char* name;
    bool known;
    double width, height;
  };
  const Case cases[] = {
      {"a4", true, 841.8898, 595.2756},
      {"a4-portrait", true, 595.2756, 841.8898},
      {"a3", true, 1190.5512, 841.8898},
      {"letter", true, 792, 612},
      {"letter-portrait", true, 612, 792},
      // The names in any case.
      {"A4", true, 841.8898, 595.2756},
      {"Letter", true, 792, 612},
      {"A3-Portrait", true, 841.8898, 1190.5512},
      {"LETTER-PORTRAIT", true, 612, 792},
      {"a4-PoRtRaIt", true, 595.2756, 841.8898},
      // A5 is 148 by 210 mm, B5 176 by 250 mm.
      {"a5", true, 595.2756, 419.5276},
      {"A5-Portrait", true, 419.5276, 595.2756},
      {"b5", true, 708.6614, 498.8976},
      {"b5-portrait", true, 498.8976, 708.6614},
      // Millimetres, width across: upright when the width is the less.
      {"165x235", true, 467.7165, 666.1417},
      {"235X165", true, 666.1417, 467.7165},
      {"215.9x279.4", true, 612, 792},
      // The ends of the range: no side under 148 mm, the longer one no less than 210.
      {"148x1000", true, 419.5276, 2834.6457},
      {"210x148", true, 595.2756, 419.5276},
      {"147.9x300", false, 0, 0},
      {"148x209.9", false, 0, 0},
      {"209x209", false, 0, 0},
      {"200x1000.5", false, 0, 0},
      {"0x0", false, 0, 0},
      {"165x", false, 0, 0},
      {"x235", false, 0, 0},
      {"165x235x1", false, 0, 0},
      {"165.x235", false, 0, 0},
      {"1.6.5x235", false, 0, 0},
      {"-165x235", false, 0, 0},
      {"165 x 235", false, 0, 0},
      {"a6", false, 0, 0},
      {"b4", false, 0, 0},
      {"A4-PORTRAITX", false, 0, 0},
      {"a4-", false, 0, 0},
      {"a4-portraitx", false, 0, 0},
      {"a4portrait", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paper paper{1, 2};
    EXPECT_EQ(PaperByName(c.name, paper), c.known);
    EXPECT_NEAR(paper.width, c.known ? c.width : 1, 5e-5);
    EXPECT_NEAR(paper.height, c.known ? c.height : 2, 5e-5);
  }
}

}  // namespace
}  // namespace traseu
