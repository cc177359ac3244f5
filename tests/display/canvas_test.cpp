#include "display/canvas.h"

#include <gtest/gtest.h>

#include "display/graphics.h"
#include "display_fixture.h"

namespace traseu {
namespace {

using test::OpenCanvas;

TEST(Canvas, SizeGivesTheLargestCoordinates) {
  OpenCanvas(640, 480);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  OpenCanvas(1024, 300);
  EXPECT_EQ(GetMaxX(), 1023);
  EXPECT_EQ(GetMaxY(), 299);
  EXPECT_EQ(CanvasPixel(1023, 299), 0);
  EXPECT_EQ(CanvasPixel(1024, 0), -1);
  EXPECT_EQ(CanvasPixel(0, -1), -1);
}

TEST(Canvas, InitGraphClearsAndResetsTheSettings) {
  OpenCanvas(40, 30);
  SetColor(4);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetFillStyle(SolidFill, 2);
  MoveTo(20, 20);
  Line(0, 5, 39, 5);
  int driver = 0, mode = 7;
  InitGraph(driver, mode, "bgi");
  EXPECT_EQ(mode, 0);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(CanvasPixel(x, y), 0) << x << "," << y;
  // Colour 15, solid, from (0, 0): LineTo lights every pixel of the row in white.
  LineTo(9, 0);
  for (int x = 0; x <= 9; ++x) EXPECT_EQ(CanvasPixel(x, 0), 15) << x;
  EXPECT_EQ(CanvasPixel(10, 0), 0);
  // Fill colour 15: the whole black canvas but the row just drawn becomes white.
  FloodFill(20, 20, 15);
  EXPECT_EQ(CanvasPixel(39, 29), 15);
}

TEST(Canvas, ColoursAreTakenModulo16) {
  struct Case {
    int given, want;
  };
  const Case cases[] = {{-1, 15}, {16, 0}, {17, 1},     {-16, 0},   {-17, 15},
                        {31, 15}, {7, 7},  {32767, 15}, {-32768, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    OpenCanvas(20, 20);
    SetColor(c.given);
    Line(0, 0, 5, 0);
    EXPECT_EQ(CanvasPixel(3, 0), c.want);
    PutPixel(10, 10, c.given);
    EXPECT_EQ(CanvasPixel(10, 10), c.want);
    // Fill the region left of a wall of colour 9 with the given colour.
    SetColor(9);
    Line(15, 0, 15, 19);
    SetFillStyle(SolidFill, c.given);
    FloodFill(14, 19, 9 + 16);
    EXPECT_EQ(CanvasPixel(14, 19), c.want);
    EXPECT_EQ(CanvasPixel(15, 19), 9);
    EXPECT_EQ(CanvasPixel(16, 19), 0);
  }
}

TEST(Canvas, PaletteIsTheStandardSixteen) {
  const std::uint32_t want[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(PaletteRgb(c), want[c]) << c;
  EXPECT_EQ(PaletteRgb(-1), 0xFFFFFFu);
}

TEST(Canvas, PrintPaletteIsDarkAndDistinctOnWhite) {
  EXPECT_EQ(PrintPaletteRgb(0), 0xFFFFFFu);
  EXPECT_EQ(PrintPaletteRgb(15), 0x000000u);
  for (int c = 1; c < 16; ++c) {
    SCOPED_TRACE(c);
    const std::uint32_t rgb = PrintPaletteRgb(c);
    const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 255),
              b = static_cast<int>(rgb & 255);
    // Dark enough to read on white: no channel near full and a low mean brightness.
    EXPECT_LE(std::max({r, g, b}), 0xD2);
    EXPECT_LE((r + g + b) / 3, 0x80);
    for (int d = 0; d < c; ++d) EXPECT_NE(PrintPaletteRgb(d), rgb) << d;
  }
}

}  // namespace
}  // namespace traseu
