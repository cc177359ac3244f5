#include "classic/field_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/float48.h"
#include "classic/chart_screen.h"

namespace traseu {
namespace {

using test::OpenScreen;

constexpr int kMarginColour = 11;

// 640 by 480, margin 23: cx 320, cy 240, top edge T 43, bottom edge B 436, right edge 616.
ChartSettings FieldSettings() {
  ChartSettings s;
  s.year = 2027;
  SetPlanet(s, 5);
  s.margin = 23;
  s.marginColour = kMarginColour;
  s.centreAlpha = 3.5;
  s.fieldAlpha = 2;
  s.centreDelta = 18.25;
  s.fieldDelta = 10;
  return s;
}

struct Scale {
  std::vector<std::uint8_t> picture;
  std::vector<test::DrawnText> texts;
};

Scale Draw(const ChartSettings& s) {
  OpenScreen(640, 480);
  DrawFieldScale(s);
  return {canvas.pixels, test::RecordedTexts()};
}

std::string Two(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%2d", v);
  return t;
}

// The right-ascension group at anchor x0 below B = 436: numbers at row 439, letters at 436.
void ExpectHours(const Scale& scale, int x0, int h, int m, int s) {
  SCOPED_TRACE(testing::Message() << "hours group at " << x0);
  const struct {
    int x, y;
    std::string text;
  } items[] = {{x0 - 30, 439, Two(h)}, {x0 - 16, 436, "h"},    {x0 - 8, 439, Two(m)},
               {x0 + 5, 436, "m"},     {x0 + 13, 439, Two(s)}, {x0 + 26, 436, "s"}};
  for (const auto& i : items) {
    SCOPED_TRACE(testing::Message() << '"' << i.text << "\" at " << i.x << ',' << i.y);
    EXPECT_EQ(test::CountTexts(scale.texts, i.x, i.y, 4, kMarginColour, i.text), 1);
  }
}

// The declination group from row y0 at the right of the frame (x 616).
void ExpectDegrees(const Scale& scale, int y0, int d, int m, int s) {
  SCOPED_TRACE(testing::Message() << "degrees group at " << y0);
  const struct {
    int x, y;
    std::string text;
  } items[] = {
      {624, y0, Two(d)}, {635, y0 - 4, "o"}, {624, y0 + 11, Two(m)}, {624, y0 + 22, Two(s)}};
  for (const auto& i : items) {
    SCOPED_TRACE(testing::Message() << '"' << i.text << "\" at " << i.x << ',' << i.y);
    EXPECT_EQ(test::CountTexts(scale.texts, i.x, i.y, 4, kMarginColour, i.text), 1);
  }
}

bool Lit(const Scale& scale, int x, int y) {
  return scale.picture[static_cast<std::size_t>(y) * 640 + x] == kMarginColour;
}

TEST(FieldScale, TitlesAndLabelsOfTheExample) {
  const Scale scale = Draw(FieldSettings());
  EXPECT_EQ(test::CountTexts(scale.texts, 275, 13, 5, kMarginColour, "SATURN "), 1);
  EXPECT_EQ(test::CountTexts(scale.texts, 319, 13, 5, kMarginColour, " 2027"), 1);
  EXPECT_TRUE(test::TextStandsAt(scale.picture, 275, 13, 5, kMarginColour, "SATURN "));
  // The groups start at x 24, 290 and 552.
  ExpectHours(scale, 54, 4, 30, 0);
  ExpectHours(scale, 320, 3, 30, 0);
  ExpectHours(scale, 582, 2, 30, 0);
  EXPECT_TRUE(test::TextStandsAt(scale.picture, 24, 439, 4, kMarginColour, " 4"));
  // The groups start at y 42, 224 and 403.
  ExpectDegrees(scale, 42, 23, 15, 0);
  ExpectDegrees(scale, 224, 18, 15, 0);
  ExpectDegrees(scale, 403, 13, 15, 0);
  EXPECT_TRUE(test::TextStandsAt(scale.picture, 624, 403, 4, kMarginColour, "13"));
  EXPECT_EQ(scale.texts.size(), 3u * 6 + 3 * 4 + 2);
}

TEST(FieldScale, TicksAndMarks) {
  const Scale scale = Draw(FieldSettings());
  struct Tick {
    int x1, y1, x2, y2;
  };
  const Tick ticks[] = {
      {320, 436, 320, 439}, {23, 436, 23, 439}, {616, 436, 616, 439},  // below the bottom edge
      {320, 40, 320, 43},                                              // above the top edge
      {616, 240, 619, 240}, {616, 43, 619, 43}, {616, 436, 619, 436},  // right of the frame
      {20, 240, 23, 240},                                              // left of the frame
      {637, 236, 637, 238}, {637, 54, 637, 56}, {637, 415, 637, 417},  // minutes marks
      {639, 247, 639, 249}, {639, 65, 639, 67},                        // seconds marks
      {639, 424, 639, 426},  // the bottom group's seconds mark, two rows higher
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(testing::Message() << t.x1 << ',' << t.y1 << " to " << t.x2 << ',' << t.y2);
    for (int y = t.y1; y <= t.y2; ++y) {
      for (int x = t.x1; x <= t.x2; ++x) EXPECT_TRUE(Lit(scale, x, y)) << x << ',' << y;
    }
  }
  EXPECT_FALSE(Lit(scale, 639, 427));
  EXPECT_FALSE(Lit(scale, 639, 428));
  // No minus lines for positive declinations: x 619..622 at y0 + 6.
  for (int y0 : {42, 224, 403}) {
    for (int x = 619; x <= 622; ++x) EXPECT_FALSE(Lit(scale, x, y0 + 6)) << x << ',' << y0 + 6;
  }
}

TEST(FieldScale, MinusLineForANegativeDeclination) {
  ChartSettings s = FieldSettings();
  s.centreDelta = -2;  // top +3, centre -2, bottom -7
  const Scale scale = Draw(s);
  for (int x = 619; x <= 622; ++x) {
    EXPECT_FALSE(Lit(scale, x, 48)) << x;  // top: positive
    EXPECT_TRUE(Lit(scale, x, 230)) << x;
    EXPECT_TRUE(Lit(scale, x, 409)) << x;
  }
  ExpectDegrees(scale, 42, 3, 0, 0);
  ExpectDegrees(scale, 224, 2, 0, 0);  // written without sign
  ExpectDegrees(scale, 403, 7, 0, 0);
}

TEST(FieldScale, EdgeLabelsWrapOnceIntoTheDay) {
  struct Case {
    double centre, width;
    int left[3], mid[3], right[3];
  };
  const Case cases[] = {
      {23.5, 2, {0, 30, 0}, {23, 30, 0}, {22, 30, 0}},  // left edge past 24h
      {23, 2, {0, 0, 0}, {23, 0, 0}, {22, 0, 0}},       // exactly 24h becomes 0h
      {0.5, 2, {1, 30, 0}, {0, 30, 0}, {23, 30, 0}},    // right edge below 0h
      {12, 30, {3, 0, 0}, {12, 0, 0}, {21, 0, 0}},      // wrapped once only on each side
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.centre << " width " << c.width);
    ChartSettings s = FieldSettings();
    s.centreAlpha = c.centre;
    s.fieldAlpha = c.width;
    const Scale scale = Draw(s);
    ExpectHours(scale, 54, c.left[0], c.left[1], c.left[2]);
    ExpectHours(scale, 320, c.mid[0], c.mid[1], c.mid[2]);
    ExpectHours(scale, 582, c.right[0], c.right[1], c.right[2]);
  }
}

// Centres as the dialog stores them, at the working precision: an edge that is 24h by the
// typed answers is 0h, however the sum of the two reals rounds.
TEST(FieldScale, AnEdgeOfExactly24HoursByTheAnswersIsZeroHours) {
  struct Case {
    int h, m;
    double width;
    int left[3], right[3];
  };
  const Case cases[] = {
      {23, 54, 0.2, {0, 0, 0}, {23, 48, 0}},
      {23, 39, 0.7, {0, 0, 0}, {23, 18, 0}},
      {0, 6, 0.2, {0, 12, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.h << "h " << c.m << "m, width " << c.width);
    ChartSettings s = FieldSettings();
    ASSERT_TRUE(RoundToFloat48(c.h + c.m / 60.0, s.centreAlpha));
    ASSERT_TRUE(RoundToFloat48(c.width, s.fieldAlpha));
    const Scale scale = Draw(s);
    ExpectHours(scale, 54, c.left[0], c.left[1], c.left[2]);
    ExpectHours(scale, 582, c.right[0], c.right[1], c.right[2]);
  }
}

TEST(FieldScale, ValuesAreRoundedToWholeNumbersTiesToEven) {
  struct Case {
    double centre;
    int h, m, s;
  };
  const Case cases[] = {
      {3.03125, 3, 1, 52},          // 3h 1m 52.5s: the tie goes to the even 52
      {3.09375, 3, 5, 38},          // 3h 5m 37.5s: to the even 38
      {3 + 59.6 / 3600, 3, 0, 60},  // seconds that round up to 60 stay 60
      {5.9999999999, 5, 60, 0},     // minutes carried up to 60
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.centre);
    ChartSettings s = FieldSettings();
    s.centreAlpha = c.centre;
    s.fieldAlpha = 0.0;
    const Scale scale = Draw(s);
    ExpectHours(scale, 320, c.h, c.m, c.s);
  }
}

TEST(FieldScale, JupiterStandsFurtherLeftAndOtherPlanetsDrawNothing) {
  ChartSettings s = FieldSettings();
  SetPlanet(s, 4);
  Scale scale = Draw(s);
  EXPECT_EQ(test::CountTexts(scale.texts, 257, 13, 5, kMarginColour, "JUPITER "), 1);
  for (int planet : {6, 7}) {
    SetPlanet(s, planet);
    scale = Draw(s);
    EXPECT_EQ(test::CountTexts(scale.texts, 275, 13, 5, kMarginColour,
                               planet == 6 ? "URANUS " : "NEPTUN "),
              1);
  }
  for (int planet : {3, 9}) {
    SetPlanet(s, planet);
    Draw(s);
    EXPECT_TRUE(graphicsRecord.ops.empty()) << planet;
  }
}

}  // namespace
}  // namespace traseu
