#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/record.h"
#include "display_fixture.h"

namespace traseu {
namespace {

using test::Clear;
using test::FindLit;
using test::OpenCanvas;

// Digits and capitals hang from the corner's row and start at (or a pixel or two right of)
// its column, at both sizes, wherever the corner is.
TEST(Text, LitPixelsStartAtTheTopLeftCorner) {
  struct Case {
    const char* text;
    int size, x, y;
  };
  const Case cases[] = {
      {"0123456789", 4, 100, 50}, {"1990", 5, 314, 233}, {"MERCUR ", 5, 260, 233},
      {"24", 4, 19, 4},           {"HBE", 4, 7, 300},    {"0", 4, 0, 0},
      {"12h", 4, 601, 461},       {"NORD", 5, 33, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" size " << c.size);
    OpenCanvas(640, 480);
    SetTextStyle(SmallFont, HorizDir, c.size);
    OutTextXY(c.x, c.y, c.text);
    const auto lit = FindLit();
    ASSERT_GT(lit.count, 0);
    EXPECT_EQ(lit.minY, c.y);
    EXPECT_GE(lit.minX, c.x);
    EXPECT_LE(lit.minX, c.x + 2);
  }
}

// Size 4: digits about 7 pixels high and 5 apart; size 5 about a quarter larger.
TEST(Text, SizesGiveTheChartsCharacterPitch) {
  struct Case {
    int size;
    double lowHeight, highHeight, lowPitch, highPitch;
  };
  // Size 4 sets two digits in 10 columns (the layout's numbers stand that close to their
  // letters and marks); size 5 is a quarter larger.
  const Case cases[] = {{4, 7, 8, 4.5, 5.0}, {5, 8.75, 10, 5.6, 6.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    OpenCanvas(640, 480);
    SetTextStyle(SmallFont, HorizDir, c.size);
    OutTextXY(10, 10, "0000000000");
    const auto ten = FindLit();
    Clear();
    OutTextXY(10, 10, "0");
    const auto one = FindLit();
    const int rows = ten.maxY - ten.minY + 1;
    EXPECT_GE(rows, c.lowHeight);
    EXPECT_LE(rows, c.highHeight);
    const double pitch = (ten.maxX - one.maxX) / 9.0;
    EXPECT_GE(pitch, c.lowPitch);
    EXPECT_LE(pitch, c.highPitch);
  }
}

TEST(Text, EveryPrintableCharacterDrawsAndTextExtentIsItsLitBox) {
  for (int size : {4, 5}) {
    for (int code = 33; code <= 126; ++code) {
      const char text[2] = {static_cast<char>(code), '\0'};
      SCOPED_TRACE(testing::Message() << "'" << text << "' size " << size);
      OpenCanvas(80, 60);
      SetTextStyle(SmallFont, HorizDir, size);
      SetColor(10);
      OutTextXY(20, 20, text);
      const auto lit = FindLit();
      ASSERT_GT(lit.count, 0);
      const TextBox box = TextExtent(text, size);
      EXPECT_GE(lit.minX, 20);
      EXPECT_EQ(lit.maxX, 20 + box.width - 1);
      EXPECT_EQ(lit.minY, 20 + box.top);
      EXPECT_EQ(lit.maxY, 20 + box.height - 1);
    }
  }
}

TEST(Text, TextExtentMatchesTheLitPixelsOfWholeTexts) {
  const char* texts[] = {"MERCUR ", " 9h", "31.12", "Ursa Major", "(gata!)",
                         "o",       "-30", "#{|}~", "  5"};
  for (int size : {4, 5}) {
    for (const char* text : texts) {
      SCOPED_TRACE(testing::Message() << '"' << text << "\" size " << size);
      OpenCanvas(200, 60);
      SetTextStyle(SmallFont, HorizDir, size);
      OutTextXY(30, 20, text);
      const auto lit = FindLit();
      const TextBox box = TextExtent(text, size);
      EXPECT_GE(lit.minX, 30);
      EXPECT_EQ(lit.maxX, 30 + box.width - 1);
      EXPECT_EQ(lit.minY, 20 + box.top);
      EXPECT_EQ(lit.maxY, 20 + box.height - 1);
    }
  }
  const TextBox blank = TextExtent("   ", 4);
  EXPECT_EQ(blank.width, 0);
  EXPECT_EQ(blank.height, 0);
  EXPECT_EQ(TextExtent("", 5).width, 0);
}

TEST(Text, StrokesAreSolidInTheCurrentColourWhateverTheLineStyle) {
  OpenCanvas(120, 40);
  SetColor(5);
  SetTextStyle(SmallFont, HorizDir, 5);
  OutTextXY(4, 4, "VENUS 1990");
  const std::vector<std::uint8_t> solid = canvas.pixels;
  Clear();
  SetLineStyle(DottedLn, 0, NormWidth);
  OutTextXY(4, 4, "VENUS 1990");
  EXPECT_EQ(canvas.pixels, solid);
  for (std::uint8_t p : canvas.pixels) ASSERT_TRUE(p == 0 || p == 5);
  // A dotted line afterwards is still dotted: the text left the style alone.
  Clear();
  Line(0, 0, 9, 0);
  EXPECT_EQ(CanvasPixel(1, 0), 0);
  EXPECT_EQ(CanvasPixel(2, 0), 5);
}

TEST(Text, ClippedAtTheEdgesAndHarmlessFarOff) {
  OpenCanvas(60, 30);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(55, 25, "0h");  // runs over the right and bottom edges
  OutTextXY(-4, -3, "24");  // and over the left and top ones
  const auto lit = FindLit();
  EXPECT_GT(lit.count, 0);
  EXPECT_EQ(lit.minX, 0);
  EXPECT_EQ(lit.minY, 0);
  EXPECT_EQ(lit.maxX, 59);
  EXPECT_EQ(lit.maxY, 29);
  Clear();
  const int far[][2] = {{INT_MAX, INT_MAX},
                        {INT_MIN, INT_MIN},
                        {INT_MAX - 3, 10},
                        {10, INT_MIN + 1},
                        {-32768, 32767}};
  for (const auto& p : far) OutTextXY(p[0], p[1], "MERCUR 1990");
  EXPECT_EQ(FindLit().count, 0);
}

TEST(Text, TheSamePixelsWithTheRecordOffAsOn) {
  // With the record off the strokes are drawn without the text's box first: the same pixels
  // on the canvas, over its edges and far off, at every size.
  struct Case {
    int x, y, size;
    const char* text;
  };
  const Case cases[] = {
      {3, 4, 4, "24h"},
      {55, 25, 4, "0h"},
      {-4, -3, 5, "MARTE 2027"},
      {-30, 10, 4, "Cassiop"},
      {10, -9, 4, "(o)"},
      {59, 0, 10, "W"},
      {-1000, 5, 4, "12"},
      {5, 100000, 4, "31."},
      {(1 << 29) - 1, 3, 4, "x"},
      {INT_MAX - 3, 10, 4, "1"},
      {10, INT_MIN + 1, 4, "2"},
      {-32768, 32767, 4, "MERCUR 1990"},
      {7, 7, 1, ""},
      {7, 7, 4, "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " \"" << c.text << '"');
    OpenCanvas(60, 30);
    SetColor(9);
    SetTextStyle(SmallFont, HorizDir, c.size);
    OutTextXY(c.x, c.y, c.text);
    const std::vector<std::uint8_t> kept = canvas.pixels;
    OpenCanvas(60, 30);
    KeepRecord(false);
    SetColor(9);
    SetTextStyle(SmallFont, HorizDir, c.size);
    OutTextXY(c.x, c.y, c.text);
    KeepRecord(true);
    EXPECT_EQ(canvas.pixels, kept);
  }
}

}  // namespace
}  // namespace traseu
