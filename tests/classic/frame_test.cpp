#include "classic/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "classic/chart_screen.h"

namespace traseu {
namespace {

using test::OpenScreen;

constexpr int kMarginColour = 14;

ChartSettings BandSettings(int margin = 17) {
  ChartSettings s;
  s.year = 2027;
  SetPlanet(s, 3);
  s.margin = static_cast<std::int16_t>(margin);
  s.marginColour = kMarginColour;
  s.deltamax = 30;
  return s;
}

bool OnOutline(int x, int y, int x1, int y1, int x2, int y2) {
  const bool inX = x >= x1 && x <= x2;
  const bool inY = y >= y1 && y <= y2;
  return (inX && (y == y1 || y == y2)) || (inY && (x == x1 || x == x2));
}

TEST(ChartFrame, LightsExactlyTheOutlinesOfTheLayout) {
  struct Case {
    int planet, margin;
    int rects[2][4];
    int count;
  };
  const Case cases[] = {
      // 640 by 480: the strips end at Round(239.5) - 15 = 225 and start at 240 + 15 = 255.
      {3, 17, {{17, 17, 622, 225}, {17, 255, 622, 462}}, 2},
      {1, 17, {{17, 17, 622, 225}, {17, 255, 622, 462}}, 2},
      {5, 23, {{23, 43, 616, 436}, {}}, 1},
      {7, 0, {{0, 20, 639, 459}, {}}, 1},
      {9, 17, {}, 0},  // neither layout: nothing
      {0, 17, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " margin " << c.margin);
    OpenScreen(640, 480);
    ChartSettings s = BandSettings(c.margin);
    SetPlanet(s, c.planet);
    SetColor(kMarginColour);
    DrawFrame(s);
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        bool want = false;
        for (int r = 0; r < c.count; ++r) {
          const int* q = c.rects[r];
          want = want || OnOutline(x, y, q[0], q[1], q[2], q[3]);
        }
        if ((CanvasPixel(x, y) == kMarginColour) != want || (!want && CanvasPixel(x, y) != 0)) {
          if (++wrong < 5) ADD_FAILURE() << "pixel " << x << ',' << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Stray pixels of star colour 2 at places inside and outside the frame, the frame drawn over
// them, then the fill; gives which of them survived.
struct Stray {
  int x, y;
  bool survives;
};

void ExpectFill(const ChartSettings& s, const std::vector<Stray>& strays) {
  OpenScreen(640, 480);
  for (const Stray& p : strays) PutPixel(p.x, p.y, 2);
  SetColor(kMarginColour);
  DrawFrame(s);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetColor(3);
  FillMargin(s);
  for (const Stray& p : strays) {
    SCOPED_TRACE(testing::Message() << "pixel " << p.x << ',' << p.y);
    EXPECT_EQ(CanvasPixel(p.x, p.y), p.survives ? 2 : 0);
  }
  // It leaves marginColour and a solid line: a line drawn now is whole and in that colour.
  Line(100, 300, 110, 300);
  for (int x = 100; x <= 110; ++x) EXPECT_EQ(CanvasPixel(x, 300), kMarginColour) << x;
}

TEST(MarginFill, BlacksOutTheMarginAndTheGapOnly) {
  ExpectFill(BandSettings(), {
                                 {0, 0, false},
                                 {639, 479, false},
                                 {16, 100, false},   // left margin
                                 {300, 240, false},  // the gap between the strips
                                 {630, 240, false},
                                 {300, 100, true},  // inside the upper strip
                                 {300, 400, true},  // inside the lower strip
                                 {18, 18, true},
                             });
}

TEST(MarginFill, FieldLayoutFillsAroundItsOneFrame) {
  ChartSettings s = BandSettings(23);
  SetPlanet(s, 5);
  ExpectFill(s, {{0, 0, false}, {300, 30, false}, {300, 450, false}, {300, 240, true}});
  // With a margin of 1 the seed (2, 2) is still above the frame, whose top edge is at 21.
  s.margin = 1;
  ExpectFill(s, {{0, 0, false}, {300, 10, false}, {0, 300, false}, {300, 240, true}});
}

TEST(MarginFill, SeedInsideTheFrameWhenTheBandMarginIsTwoOrLess) {
  // Margin 2: (2, 2) is the frame's corner, a pixel of marginColour: nothing is filled.
  ExpectFill(BandSettings(2), {{0, 0, true}, {300, 240, true}, {300, 100, true}});
  // Margin 1: the seed lies inside the upper strip, which is blacked out instead.
  ExpectFill(BandSettings(1),
             {{0, 0, true}, {300, 240, true}, {300, 100, false}, {300, 400, true}});
}

TEST(MarginFill, PixelsOfTheMarginColourSurviveAndShield) {
  OpenScreen(640, 480);
  const ChartSettings s = BandSettings();
  // A little box of marginColour in the left margin, with a star pixel inside it.
  SetColor(kMarginColour);
  Rectangle(4, 100, 10, 106);
  PutPixel(7, 103, 2);
  PutPixel(12, 103, 2);
  DrawFrame(s);
  FillMargin(s);
  EXPECT_EQ(CanvasPixel(4, 100), kMarginColour);
  EXPECT_EQ(CanvasPixel(7, 103), 2);
  EXPECT_EQ(CanvasPixel(12, 103), 0);
}

TEST(MarginFill, WithoutALayoutFillsAllThatIsConnected) {
  OpenScreen(640, 480);
  ChartSettings s = BandSettings();
  SetPlanet(s, 9);
  PutPixel(300, 100, 2);
  PutPixel(300, 400, 2);
  DrawFrame(s);
  FillMargin(s);
  EXPECT_EQ(test::LitCount(), 0);
}

// The pixels of a line, for checking the ticks on the canvas.
void ExpectLit(int x1, int y1, int x2, int y2) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      EXPECT_EQ(CanvasPixel(x, y), kMarginColour) << "pixel " << x << ',' << y;
    }
  }
}

class BandScale : public testing::Test {
 protected:
  void SetUp() override {
    OpenScreen(640, 480);
    settings = BandSettings();
    DrawBandScale(settings);
    picture = canvas.pixels;
    texts = test::RecordedTexts();
  }

  // The text was written once at (x, y) and its strokes stand there on the canvas.
  void ExpectText(int x, int y, int size, const std::string& text) {
    SCOPED_TRACE(testing::Message() << '"' << text << "\" at " << x << ',' << y);
    EXPECT_EQ(test::CountTexts(texts, x, y, size, kMarginColour, text), 1);
    EXPECT_TRUE(test::TextStandsAt(picture, x, y, size, kMarginColour, text.c_str()));
  }

  ChartSettings settings;
  std::vector<std::uint8_t> picture;
  std::vector<test::DrawnText> texts;
};

// The hour ticks of 640 by 480 with margin 17: Round(17 + (i - 1) * 605 / 12).
constexpr int kHourX[13] = {17, 67, 118, 168, 219, 269, 320, 370, 420, 471, 521, 572, 622};

TEST_F(BandScale, HourTicksOnTheFourStripEdges) {
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(testing::Message() << "tick " << i + 1);
    const int x = kHourX[i];
    ExpectLit(x, 14, x, 17);    // up from the upper strip's top edge
    ExpectLit(x, 224, x, 227);  // Round(239.5 - 15) = 224: one row inside the frame edge 225
    ExpectLit(x, 251, x, 254);  // ends one row short of the lower frame edge 255
    ExpectLit(x, 462, x, 465);
    EXPECT_EQ(CanvasPixel(x, 228), 0);
    EXPECT_EQ(CanvasPixel(x, 250), 0);
  }
}

TEST_F(BandScale, HourLabels) {
  ExpectText(270, 233, 5, "MARTE ");
  ExpectText(314, 233, 5, " 2027");
  for (int i = 1; i <= 12; ++i) {
    const int x = kHourX[i - 1];
    ExpectText(x + 2, 4, 4, std::to_string(25 - i));
    ExpectText(x + 16, 4, 4, "h");
    char lower[8];
    std::snprintf(lower, sizeof lower, "%2d", 13 - i);
    ExpectText(x + 2, 463, 4, lower);
    ExpectText(x + 16, 463, 4, "h");
  }
  ExpectText(602, 4, 4, "12h");
  ExpectText(607, 463, 4, "0h");
}

TEST_F(BandScale, DeclinationTicksAndLabels) {
  // yc1 = 17 + Round(207.5 / 2) = 121, yc2 = 479 - 17 - 104 = 358, yb = 224, yt = 254.
  struct Row {
    int y;  // the tick's row at the right edge
    const char* text;
    int textX, textY, degreeX, degreeY;
  };
  const Row rows[] = {
      {17, "30", 624, 17, 635, 13},    {121, "0", 625, 121, 632, 117},
      {224, "30", 624, 212, 635, 208}, {254, "30", 624, 254, 635, 250},
      {358, "0", 625, 358, 632, 354},  {462, "30", 624, 450, 635, 448},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row " << r.y);
    ExpectLit(622, r.y, 625, r.y);
    ExpectText(r.textX, r.textY, 4, r.text);
    ExpectText(r.degreeX, r.degreeY, 4, "o");
  }
  ExpectLit(14, 121, 17, 121);  // the zero lines at the left edge too
  ExpectLit(14, 358, 17, 358);
  ExpectLit(616, 218, 619, 218);  // the minus signs of -deltamax, inside the frame
  ExpectLit(616, 456, 619, 456);
  EXPECT_EQ(CanvasPixel(615, 218), 0);
  EXPECT_EQ(CanvasPixel(620, 218), 0);
}

TEST(BandScaleText, NameOfEachPlanetAndTheWidthOfDeltamax) {
  struct Case {
    int planet, deltamax;
    const char* name;
    int nameX;
    const char* d;
  };
  const Case cases[] = {
      {1, 30, "MERCUR ", 260, "30"},
      {2, 5, "VENUS ", 270, " 5"},     // one digit: a blank in front
      {3, 100, "MARTE ", 270, "100"},  // three digits keep all of them
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenScreen(640, 480);
    ChartSettings s = BandSettings();
    SetPlanet(s, c.planet);
    s.deltamax = static_cast<std::int16_t>(c.deltamax);
    DrawBandScale(s);
    const auto texts = test::RecordedTexts();
    EXPECT_EQ(test::CountTexts(texts, c.nameX, 233, 5, kMarginColour, c.name), 1);
    EXPECT_EQ(test::CountTexts(texts, 624, 17, 4, kMarginColour, c.d), 1);
    EXPECT_EQ(test::CountTexts(texts, 624, 450, 4, kMarginColour, c.d), 1);
  }
}

TEST(BandScaleText, NothingForTheFieldLayout) {
  OpenScreen(640, 480);
  ChartSettings s = BandSettings();
  SetPlanet(s, 5);
  DrawBandScale(s);
  EXPECT_TRUE(graphicsRecord.ops.empty());
}

}  // namespace
}  // namespace traseu
