// Automatic placement of the date labels, and the overlap count it is judged by: the count
// catches labels moved onto each other, onto the track, the scale and the frame; placement
// leaves none of these on the year's charts and moves no label that was free already.
#include "classic/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "classic/chart_masks.h"
#include "classic/chart_screen.h"
#include "classic/current_point.h"
#include "classic/figures.h"
#include "classic/stars.h"
#include "classic/track.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/record.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"
#include "measure/label_overlaps.h"
#include "measure/year_chart_settings.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// A band chart as the year's work draws it: step 1, margin 17, deltamax 30.
ChartSettings Band(int planet, int year) { return YearChartSettings(planet, year); }

// A field chart around the year's track (centre and size as the measuring tool fits them).
ChartSettings Field(int planet, int year, double alpha, double delta, double width, double height) {
  ChartSettings s = YearChartSettings(planet, year);
  s.centreAlpha = alpha;
  s.centreDelta = delta;
  s.fieldAlpha = width;
  s.fieldDelta = height;
  return s;
}

struct Point {
  int x = 0;
  int y = 0;
};

// The point of the first of month k (k = 13: 31 December) at 0h.
Point MarkPoint(const ChartSettings& s, int k) {
  const double day = k == 13 ? JulianDay(31, 12, s.year) : JulianDay(1, k, s.year);
  ProjectTrackPoint(s, day);
  const Point p{currentPoint.x, currentPoint.y};
  ResetCurrentPoint();
  return p;
}

// The pixels a text lights at (0, 0), drawn on a cleared canvas here.
std::vector<Point> TextPixels(const char* text) {
  ClearScratch();
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(0, 0, text);
  std::vector<Point> lit;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (CanvasPixel(x, y) != 0) lit.push_back({x, y});
    }
  }
  ClearScratch();
  return lit;
}

bool AllZero(const LabelOverlaps& o) {
  return o.labelPairs == 0 && o.labelPixels == 0 && o.tickPixels == 0 && o.coveredDots == 0 &&
         o.scalePixels == 0 && o.frameCrossings == 0 && o.labelsWithOverlap == 0 &&
         o.dotsInBoxes == 0;
}

std::string Show(const LabelOverlaps& o) {
  return "pairs " + std::to_string(o.labelPairs) + ", pair pixels " +
         std::to_string(o.labelPixels) + ", tick pixels " + std::to_string(o.tickPixels) +
         ", dots " + std::to_string(o.coveredDots) + ", scale " + std::to_string(o.scalePixels) +
         ", frame " + std::to_string(o.frameCrossings) + ", dots in boxes " +
         std::to_string(o.dotsInBoxes);
}

class LabelTest : public testing::Test {
 protected:
  void SetUp() override { ResizeCanvas(640, 480); }
  void TearDown() override { ResizeCanvas(640, 480); }
};

// Mars 2021 has all its labels free where they stand by default.
TEST_F(LabelTest, CountFindsEachKindOfOverlap) {
  const ChartSettings free = Band(3, 2021);
  LabelOverlaps o;
  MeasureLabelOverlaps(free, o);
  ASSERT_TRUE(AllZero(o)) << Show(o);
  EXPECT_EQ(o.labels, 13);

  const Point p1 = MarkPoint(free, 1);
  const Point p2 = MarkPoint(free, 2);
  const Point p3 = MarkPoint(free, 3);

  {  // Label 2 written where label 1 stands: both boxes take the other's pixels.
    ChartSettings s = free;
    s.corrections.x[2] = static_cast<std::int16_t>(p1.x - p2.x);
    s.corrections.y[2] = static_cast<std::int16_t>(p1.y - p2.y);
    MeasureLabelOverlaps(s, o);
    EXPECT_EQ(o.labelPairs, 1) << Show(o);
    const int lit = static_cast<int>(TextPixels("1.").size() + TextPixels(" 1").size());
    EXPECT_GE(o.labelPixels, lit);
    EXPECT_EQ(o.labelsWithOverlap, 2);
  }
  {  // Label 1 across the upper edge of the upper strip (row 17).
    ChartSettings s = free;
    s.corrections.y[1] = static_cast<std::int16_t>(17 - 3 - (p1.y + 4));
    MeasureLabelOverlaps(s, o);
    EXPECT_EQ(o.frameCrossings, 1) << Show(o);
    EXPECT_EQ(o.labelPairs, 0);
  }
  {  // Label 1 on the hour label "24h" above the upper strip at (19, 4): scale and frame.
    ChartSettings s = free;
    s.corrections.x[1] = static_cast<std::int16_t>(19 + 4 - p1.x);
    s.corrections.y[1] = static_cast<std::int16_t>(4 - (p1.y + 4));
    MeasureLabelOverlaps(s, o);
    EXPECT_GT(o.scalePixels, 0) << Show(o);
    EXPECT_EQ(o.frameCrossings, 1);
  }
  {  // A lit pixel of label 3's "1." put on the dot of 15 March.
    ProjectTrackPoint(free, JulianDay(15, 3, free.year));
    const Point dot{currentPoint.x, currentPoint.y};
    ResetCurrentPoint();
    const std::vector<Point> day = TextPixels("1.");
    ASSERT_FALSE(day.empty());
    ChartSettings s = free;
    // "1." stands at x + x[3] - 4, y + y[3] + 4.
    s.corrections.x[3] = static_cast<std::int16_t>(dot.x - day[0].x + 4 - p3.x);
    s.corrections.y[3] = static_cast<std::int16_t>(dot.y - day[0].y - 4 - p3.y);
    MeasureLabelOverlaps(s, o);
    EXPECT_GE(o.coveredDots, 1) << Show(o);
  }
}

// The program keeps no drawing record for a PNG: the measurement keeps its own while it reads.
TEST_F(LabelTest, MeasuresTheSameWhenTheProgramKeepsNoRecord) {
  const ChartSettings free = Band(3, 2021);
  const Point p1 = MarkPoint(free, 1);
  const Point p2 = MarkPoint(free, 2);
  ChartSettings onLabel1 = free;  // label 2 written where label 1 stands
  onLabel1.corrections.x[2] = static_cast<std::int16_t>(p1.x - p2.x);
  onLabel1.corrections.y[2] = static_cast<std::int16_t>(p1.y - p2.y);
  ChartSettings onScale = free;  // label 1 on the hour label "24h"
  onScale.corrections.x[1] = static_cast<std::int16_t>(19 + 4 - p1.x);
  onScale.corrections.y[1] = static_cast<std::int16_t>(4 - (p1.y + 4));
  for (const ChartSettings& s : {free, onLabel1, onScale}) {
    LabelOverlaps kept, notKept;
    MeasureLabelOverlaps(s, kept);
    KeepRecord(false);
    MeasureLabelOverlaps(s, notKept);
    EXPECT_FALSE(graphicsRecord.kept);
    KeepRecord(true);
    EXPECT_EQ(Show(notKept), Show(kept));
    EXPECT_EQ(notKept.labels, 13);
  }
}

TEST_F(LabelTest, FreeDefaultPlacesStayAtZero) {
  const ChartSettings s = Band(3, 2021);
  LabelCorrections c;
  c.x[4] = 7;  // whatever came in is replaced
  LabelPlacement placement;
  PlaceLabels(s, c, placement);
  ASSERT_TRUE(placement.done);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(placement.present[k]);
    EXPECT_TRUE(placement.free[k]);
    EXPECT_EQ(c.x[k], 0);
    EXPECT_EQ(c.y[k], 0);
  }
}

// A handful of the year's charts, the Mars retrograde years and the densest field charts
// among them: after placement nothing overlaps, the placement says every label is free, each
// label lies within reach and on its tick's side, and each moved label had no free default
// place (put back to 0, 0 alone, it overlaps something).
TEST_F(LabelTest, PlacementLeavesNoOverlapOnTheYearsCharts) {
  struct Case {
    const char* name;
    ChartSettings settings;
  };
  const Case cases[] = {
      {"Marte 2020", Band(3, 2020)},
      {"Marte 2022", Band(3, 2022)},
      {"Marte 2029", Band(3, 2029)},
      {"Mercur 2024", Band(1, 2024)},
      {"Venus 2022", Band(2, 2022)},
      {"Jupiter 2021", Field(4, 2021, 21.7514, -14.353, 3.52, 14.2)},
      {"Saturn 2023", Field(5, 2023, 22.3205, -12.090, 1.61, 7.9)},
      {"Uranus 2020", Field(6, 2020, 2.4135, 13.867, 0.77, 4.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartSettings s = c.settings;
    LabelOverlaps before;
    MeasureLabelOverlaps(s, before);
    EXPECT_FALSE(AllZero(before)) << "the defaults already free: a weak case";

    LabelPlacement placement;
    PlaceLabels(s, s.corrections, placement);
    ASSERT_TRUE(placement.done);
    LabelOverlaps after;
    MeasureLabelOverlaps(s, after);
    EXPECT_TRUE(AllZero(after)) << Show(after);
    EXPECT_EQ(after.labels, 13);

    for (int k = 1; k <= 13; ++k) {
      SCOPED_TRACE(k);
      EXPECT_TRUE(placement.present[k]);
      EXPECT_TRUE(placement.free[k]);
      const int dx = s.corrections.x[k];
      const int dy = s.corrections.y[k];
      EXPECT_LE(std::abs(dx), kLabelReach);
      if (dy < 0) {
        // Over the point: the text (8 rows from y + dy + 4) ends above the upward tick.
        EXPECT_LE(dy + 4 + 7, -4);
        EXPECT_GE(dy, -15 - kLabelReach);
      } else {
        EXPECT_LE(dy, kLabelReach);
      }
      if (dx == 0 && dy == 0) continue;
      ChartSettings back = s;
      back.corrections.x[k] = 0;
      back.corrections.y[k] = 0;
      LabelOverlaps o;
      MeasureLabelOverlaps(back, o);
      EXPECT_FALSE(AllZero(o)) << "label " << k << " was moved from a free default place";
    }
  }
}

TEST_F(LabelTest, PlacementIsDeterministicAndFollowsTheCanvasSize) {
  ChartSettings s = Band(3, 2020);
  LabelCorrections first, second;
  LabelPlacement placement;
  PlaceLabels(s, first, placement);
  PlaceLabels(s, second, placement);
  EXPECT_EQ(std::memcmp(first.x, second.x, sizeof first.x), 0);
  EXPECT_EQ(std::memcmp(first.y, second.y, sizeof first.y), 0);

  ResizeCanvas(1024, 768);
  PlaceLabels(s, s.corrections, placement);
  ASSERT_TRUE(placement.done);
  LabelOverlaps o;
  MeasureLabelOverlaps(s, o);
  EXPECT_TRUE(AllZero(o)) << Show(o);
}

TEST_F(LabelTest, LabelsOfPointsOffTheFieldAreLeftAlone) {
  // A field of Jupiter 2022 that holds only the first half of the year's track.
  ChartSettings s = Field(4, 2022, 23.6, -4.5, 2.0, 12.0);
  int inside = 0;
  for (int k = 1; k <= 13; ++k) inside += MarkPoint(s, k).x >= 0;
  ASSERT_GT(inside, 2);
  ASSERT_LT(inside, 13);
  LabelCorrections c;
  LabelPlacement placement;
  PlaceLabels(s, c, placement);
  ASSERT_TRUE(placement.done);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    const bool on = MarkPoint(s, k).x >= 0;
    EXPECT_EQ(placement.present[k], on);
    if (!on) {
      EXPECT_EQ(c.x[k], 0);
      EXPECT_EQ(c.y[k], 0);
    }
  }
  s.corrections = c;
  LabelOverlaps o;
  MeasureLabelOverlaps(s, o);
  EXPECT_EQ(o.labelPairs, 0) << Show(o);
  EXPECT_EQ(o.coveredDots, 0) << Show(o);
}

TEST_F(LabelTest, NothingIsPlacedWithoutALayoutOrAPointOnTheCanvas) {
  LabelCorrections c;
  c.x[1] = 5;
  LabelPlacement placement;
  PlaceLabels(Band(9, 2020), c, placement);
  EXPECT_FALSE(placement.done);
  EXPECT_EQ(c.x[1], 5);

  // On a canvas of 12 by 6 pixels no mark of the band has its point.
  ResizeCanvas(12, 6);
  PlaceLabels(Band(3, 2020), c, placement);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(placement.present[k]);
    EXPECT_EQ(c.x[k], 0);
    EXPECT_EQ(c.y[k], 0);
  }
}

// --- The sky under the labels: names, bright stars, figure lines; the frame ----------------

// The chart these cases draw on: Saturn 2023 in a field 1.61 hours by 7.9 degrees, on which
// the placement without the sky finds every label a free place.
ChartSettings SkyField() { return Field(5, 2023, 22.3205, -12.090, 1.61, 7.9); }

// The sky position that the field of s puts at pixel (x, y), from the projection's rule:
// x = 319.5 + px * 593 / w, y = 239.5 + py * 393 / h on 640 by 480 with margin 23.
void SkyAt(const ChartSettings& s, int x, int y, double& alpha, double& delta) {
  alpha = s.centreAlpha - (x - 319.5) * s.fieldAlpha / 593;
  delta = s.centreDelta - (y - 239.5) * s.fieldDelta / 393;
}

// The canvas pixels lit by what draw puts on a cleared scratch canvas, as a mask.
template <typename Draw>
std::vector<std::uint8_t> Lit(Draw draw) {
  ClearScratch();
  ResetCurrentPoint();
  draw();
  std::vector<std::uint8_t> mask(canvas.pixels.size());
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = canvas.pixels[i] != 0;
  ClearScratch();
  return mask;
}

// The date labels' text pixels with the corrections of s, each text drawn alone.
std::vector<std::uint8_t> LabelText(const ChartSettings& s) {
  ChartSettings t = s;
  t.marginColour = 15;
  ClearScratch();
  DrawTrack(t);
  const std::vector<test::DrawnText> texts = test::RecordedTexts();
  return Lit([&] {
    SetColor(15);
    SetTextStyle(SmallFont, HorizDir, 4);
    for (const auto& text : texts) OutTextXY(text.x, text.y, text.text.c_str());
  });
}

int Shared(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != 0 && b[i] != 0;
  return n;
}

class SkyLabelTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    figures_ = dir_ + "/const.dat";
    catalogue_ = dir_ + "/saostele.dat";
    s_ = SkyField();
    LabelPlacement placement;
    PlaceLabels(s_, free_, placement);
    ASSERT_TRUE(placement.done);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    LabelTest::TearDown();
  }

  // Where label k's day text stands with the sky-blind corrections.
  Point DayText(int k) const {
    const Point p = MarkPoint(s_, k);
    return {p.x + free_.x[k] - (k <= 9 ? 4 : 9), p.y + free_.y[k] + 4};
  }

  std::string dir_, figures_, catalogue_;
  ChartSettings s_;
  LabelCorrections free_;
};

TEST_F(SkyLabelTest, LabelsLeaveNamesAndBrightStars) {
  // "Libra" written over label 7, a magnitude-1 star on label 9's text, a magnitude-4.5 star
  // on label 11's text.
  const Point seven = DayText(7);
  double a = 0, d = 0;
  SkyAt(s_, seven.x - 2, seven.y, a, d);
  test::WriteFile(figures_, test::FigureHeaderLine("Libra", 1) + test::FigurePointLine(a, d) +
                                test::FigureHeaderLine("gata!", 0));
  const Point nine = DayText(9);
  const Point eleven = DayText(11);
  double a9 = 0, d9 = 0, a11 = 0, d11 = 0;
  SkyAt(s_, nine.x + 2, nine.y + 3, a9, d9);
  SkyAt(s_, eleven.x + 2, eleven.y + 3, a11, d11);
  test::WriteFile(catalogue_, test::CatalogueBytes({{a9, d9, 1.0}, {a11, d11, 4.5}}));

  const auto names = Lit([&] { DrawConstellations(s_, figures_.c_str()); });
  ChartSettings bright = s_;
  bright.limitingMagnitude = 3;
  const auto stars = Lit([&] { DrawStars(bright, catalogue_.c_str()); });
  ChartSettings blind = s_;
  blind.corrections = free_;
  ASSERT_GT(Shared(LabelText(blind), names), 0) << "the name is not on a label";
  ASSERT_GT(Shared(LabelText(blind), stars), 0) << "the star is not on a label";

  ChartSettings placed = s_;
  LabelPlacement placement;
  PlaceLabels(placed, catalogue_.c_str(), figures_.c_str(), placed.corrections, placement);
  ASSERT_TRUE(placement.done);
  const auto text = LabelText(placed);
  EXPECT_EQ(Shared(text, names), 0);
  EXPECT_EQ(Shared(text, stars), 0);
  for (int k = 1; k <= 13; ++k) EXPECT_TRUE(placement.free[k]) << k;
  // The faint star is no obstacle: label 11 keeps its place.
  EXPECT_EQ(placed.corrections.x[11], free_.x[11]);
  EXPECT_EQ(placed.corrections.y[11], free_.y[11]);
  LabelOverlaps o;
  MeasureLabelOverlaps(placed, o);
  EXPECT_TRUE(AllZero(o)) << Show(o);
}

TEST_F(SkyLabelTest, LabelsLeaveFigureLinesWhereTheyCan) {
  // A segment along the middle row of label 5's text, 60 pixels long.
  const Point five = DayText(5);
  double a1 = 0, d1 = 0, a2 = 0, d2 = 0;
  SkyAt(s_, five.x - 30, five.y + 3, a1, d1);
  SkyAt(s_, five.x + 30, five.y + 3, a2, d2);
  test::WriteFile(figures_, test::FigureHeaderLine("Lupus", 2) + test::FigurePointLine(a1, d1) +
                                test::FigurePointLine(a2, d2) + test::FigureHeaderLine("gata!", 0));
  ChartSettings linesOnly = s_;
  std::strcpy(linesOnly.namesAnswer, "n");
  const auto lines = Lit([&] { DrawConstellations(linesOnly, figures_.c_str()); });
  ChartSettings blind = linesOnly;
  blind.corrections = free_;
  ASSERT_GT(Shared(LabelText(blind), lines), 0);

  ChartSettings placed = linesOnly;
  LabelPlacement placement;
  PlaceLabels(placed, nullptr, figures_.c_str(), placed.corrections, placement);
  EXPECT_EQ(Shared(LabelText(placed), lines), 0);
  EXPECT_EQ(placement.lines[5], 0);
  // Without lines wanted the segment is not drawn and is no obstacle.
  ChartSettings none = linesOnly;
  std::strcpy(none.figuresAnswer, "n");
  PlaceLabels(none, nullptr, figures_.c_str(), none.corrections, placement);
  EXPECT_EQ(none.corrections.x[5], free_.x[5]);
  EXPECT_EQ(none.corrections.y[5], free_.y[5]);
}

TEST_F(SkyLabelTest, ALabelCoversStarsRatherThanCrossTheFrame) {
  // The field moved up until the point of 1 June stands 8 rows above the bottom edge (436),
  // and bright stars every 3 pixels all around it inside the frame: every place within reach
  // inside covers a star, the places below cross the frame.
  ChartSettings s = s_;
  double alpha = 0, delta = 0;
  ASSERT_TRUE(ApparentPlace(JulianDay(1, 6, s.year), s.planet, alpha, delta));
  s.centreDelta = delta + (428 - 239.5) * s.fieldDelta / 393;
  const Point p = MarkPoint(s, 6);
  ASSERT_EQ(p.y, 428);
  std::vector<test::TestStar> stars;
  for (int y = p.y - 60; y <= 434; y += 3) {
    for (int x = p.x - 50; x <= p.x + 50; x += 3) {
      double a = 0, d = 0;
      SkyAt(s, x, y, a, d);
      stars.push_back({a, d, -1.0});
    }
  }
  test::WriteFile(catalogue_, test::CatalogueBytes(stars));
  LabelPlacement placement;
  PlaceLabels(s, catalogue_.c_str(), nullptr, s.corrections, placement);
  ASSERT_TRUE(placement.present[6]);
  EXPECT_EQ(placement.frame[6], 0);
  EXPECT_GT(placement.sky[6], 0);
  LabelOverlaps o;
  MeasureLabelOverlaps(s, o);
  EXPECT_EQ(o.frameCrossings, 0) << Show(o);
}

// Jupiter 2021 in half the usual field: the placement that weighed the frame like any overlap
// left a label across it; none crosses it now, and no dot stands in a label's box.
TEST_F(LabelTest, NoLabelCrossesTheFrameOrHoldsADotBetweenItsStrokes) {
  ChartSettings s = Field(4, 2021, 21.7514, -14.353, 1.76, 7.1);
  LabelPlacement placement;
  PlaceLabels(s, s.corrections, placement);
  ASSERT_TRUE(placement.done);
  LabelOverlaps o;
  MeasureLabelOverlaps(s, o);
  EXPECT_EQ(o.frameCrossings, 0) << Show(o);
  EXPECT_EQ(o.dotsInBoxes, 0) << Show(o);
  EXPECT_TRUE(AllZero(o)) << Show(o);
}

// The band's track of Mars 2019 starts on the lower strip's right edge, its point on the frame
// line itself: the label of 1 January goes inside the strip, not across the line into the margin.
TEST_F(LabelTest, ALabelOfAPointOnTheFrameLineStaysInsideTheStrip) {
  ChartSettings s = Band(3, 2019);
  LabelPlacement placement;
  PlaceLabels(s, s.corrections, placement);
  ASSERT_TRUE(placement.done);
  ProjectTrackPoint(s, JulianDay(1, 1, 2019));
  const int x = currentPoint.x, y = currentPoint.y;
  ResetCurrentPoint();
  const int right = 639 - s.margin;  // the strips' right edge, 622
  ASSERT_GE(x, right - 1) << "the fixture's point is no longer on the edge";
  const int ax = x + s.corrections.x[1];
  const int ay = y + s.corrections.y[1] + kMarkTextDrop;
  std::vector<Point> lit;
  for (const Point& p : TextPixels("1.")) lit.push_back({ax - MarkDayTextShift(1) + p.x, ay + p.y});
  for (const Point& p : TextPixels(" 1")) lit.push_back({ax + p.x, ay + p.y});
  ASSERT_FALSE(lit.empty());
  const int middle = 240;  // the lower strip starts below the canvas's middle
  for (const Point& p : lit) {
    SCOPED_TRACE(testing::Message() << "text pixel " << p.x << ", " << p.y);
    EXPECT_GT(p.x, s.margin);
    EXPECT_LT(p.x, right);
    EXPECT_GT(p.y, middle);
    EXPECT_LT(p.y, 479 - s.margin);
  }
}

TEST_F(LabelTest, ADotBetweenALabelsStrokesCountsAsCovered) {
  // Label 3 of Mars 2021 moved so that the dot of 15 March lies in its box, on no stroke.
  const ChartSettings free = Band(3, 2021);
  ProjectTrackPoint(free, JulianDay(15, 3, free.year));
  const Point dot{currentPoint.x, currentPoint.y};
  ResetCurrentPoint();
  const Point p3 = MarkPoint(free, 3);
  // "1." and " 3": the blank columns between "." and "3" hold no stroke; the dot goes in the
  // middle row there.
  const std::vector<Point> day = TextPixels("1.");
  const std::vector<Point> month = TextPixels(" 3");
  ASSERT_FALSE(day.empty());
  ASSERT_FALSE(month.empty());
  int dayRight = 0, monthLeft = 100;
  for (const Point& p : day) dayRight = std::max(dayRight, p.x);
  for (const Point& p : month) monthLeft = std::min(monthLeft, p.x);
  // The day text's last column is dayRight - 4 from the month text's corner.
  const int gapColumn = (dayRight - 4 + monthLeft) / 2;
  ASSERT_LT(dayRight - 4, gapColumn);
  ASSERT_LT(gapColumn, monthLeft);
  ChartSettings s = free;
  s.corrections.x[3] = static_cast<std::int16_t>(dot.x - gapColumn - p3.x);
  s.corrections.y[3] = static_cast<std::int16_t>(dot.y - 3 - 4 - p3.y);
  LabelOverlaps o;
  MeasureLabelOverlaps(s, o);
  EXPECT_GE(o.dotsInBoxes, 1) << Show(o);
  EXPECT_GE(o.labelsWithOverlap, 1) << Show(o);
}

}  // namespace
}  // namespace traseu
