#include "classic/track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "classic/chart_screen.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

using test::OpenScreen;

void Collect(const TrackDate& date, void* context) {
  static_cast<std::vector<TrackDate>*>(context)->push_back(date);
}

std::vector<TrackDate> Walk(int year, double step) {
  std::vector<TrackDate> dates;
  const int n = WalkTrackDates(year, step, Collect, &dates);
  EXPECT_EQ(n, static_cast<int>(dates.size()));
  return dates;
}

std::vector<TrackDate> Marks(const std::vector<TrackDate>& dates) {
  std::vector<TrackDate> marks;
  for (const TrackDate& d : dates) {
    if (d.monthMark) marks.push_back(d);
  }
  return marks;
}

std::vector<TrackDate> YearEnds(const std::vector<TrackDate>& dates) {
  std::vector<TrackDate> ends;
  for (const TrackDate& d : dates) {
    if (d.yearEnd) ends.push_back(d);
  }
  return ends;
}

TEST(TrackDates, OnePointADayAtStepOne) {
  struct Case {
    int year, points;
  };
  const Case cases[] = {{1995, 365}, {2000, 366}, {2024, 366},
                        {1900, 365}, {2100, 365}, {2027, 365}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    const auto dates = Walk(c.year, 1);
    ASSERT_EQ(static_cast<int>(dates.size()), c.points);
    EXPECT_EQ(dates.front().day, JulianDay(1, 1, c.year));
    EXPECT_EQ(dates.back().day, JulianDay(31, 12, c.year));
    const auto marks = Marks(dates);
    ASSERT_EQ(marks.size(), 12u);
    for (int k = 1; k <= 12; ++k) {
      EXPECT_EQ(marks[k - 1].month, k);
      EXPECT_EQ(marks[k - 1].day, JulianDay(1, k, c.year)) << "month " << k;
    }
    // The year-end mark lies on the last point, 31 December 0h, with the month text 12.
    const auto ends = YearEnds(dates);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(dates.back().yearEnd);
    EXPECT_EQ(ends[0].month, 12);
  }
}

TEST(TrackDates, HalfADayStep) {
  for (int year : {1995, 2000}) {
    SCOPED_TRACE(year);
    const auto dates = Walk(year, 0.5);
    const int days = year == 2000 ? 366 : 365;
    ASSERT_EQ(static_cast<int>(dates.size()), 2 * days);
    EXPECT_EQ(dates.back().day, JulianDay(31, 12, year) + 0.5);  // 31 December 12h
    const auto ends = YearEnds(dates);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].day, JulianDay(31, 12, year));  // still at 0h
    EXPECT_EQ(ends[0].month, 12);
    const auto marks = Marks(dates);
    ASSERT_EQ(marks.size(), 12u);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(marks[k - 1].day, JulianDay(1, k, year)) << k;
  }
}

// The date loop as the chart walked it before marks followed the calendar: each month's pass
// from its first point, a month's first point being the first of its pass, the year-end mark
// on exactly 31 December 0h with the loop's month as text. For steps of 1 / 2^n day the walk
// must still give these very dates and marks, so those charts keep every pixel.
std::vector<TrackDate> PassWalk(int year, double step) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  const int lengths[13] = {0, 31, 28 + leap, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const double start = JulianDay(1, 1, year);
  std::vector<TrackDate> dates;
  double monthStart = start;
  double day = start;
  int month = 1;
  do {
    do {
      TrackDate d;
      d.day = day;
      d.month = month;
      d.monthMark = day == monthStart;
      d.firstMark = d.monthMark ? month : 0;
      d.yearEnd = day == start + 364 + leap;
      dates.push_back(d);
      day = day + step;
    } while (day < monthStart + lengths[month]);
    monthStart = day;
    month = month + 1;
  } while (day < start + 365 + leap);
  return dates;
}

TEST(TrackDates, StepsOfADayOverAPowerOfTwoWalkAsBefore) {
  for (int year : {1995, 2000, 2027}) {
    for (double step : {1.0, 0.5, 0.25, 0.125}) {
      SCOPED_TRACE(testing::Message() << year << " step " << step);
      const auto dates = Walk(year, step);
      const auto before = PassWalk(year, step);
      ASSERT_EQ(dates.size(), before.size());
      for (std::size_t i = 0; i < dates.size(); ++i) {
        ASSERT_EQ(dates[i].day, before[i].day) << i;
        ASSERT_EQ(dates[i].month, before[i].month) << i;
        ASSERT_EQ(dates[i].monthMark, before[i].monthMark) << i;
        ASSERT_EQ(dates[i].firstMark, before[i].firstMark) << i;
        ASSERT_EQ(dates[i].yearEnd, before[i].yearEnd) << i;
      }
    }
  }
}

// Every mark on the first stepped date at or after 0h of its day by the calendar, the walk
// ending with the last stepped date before 1 January of the next year.
TEST(TrackDates, MarksStandOnTheFirstStepOnOrAfterTheirDate) {
  for (int year : {1995, 2024, 2027}) {
    for (double step : {2.0, 3.0, 5.0, 7.0, 10.0, 0.3, 1.5}) {
      SCOPED_TRACE(testing::Message() << year << " step " << step);
      const auto dates = Walk(year, step);
      const double next = JulianDay(1, 1, year + 1);
      EXPECT_LT(dates.back().day, next);
      EXPECT_GE(dates.back().day + step, next);
      std::vector<double> markDay(14, -1);
      for (const TrackDate& d : dates) {
        for (int k = d.firstMark; d.monthMark && k <= d.month; ++k) {
          EXPECT_LT(markDay[k], 0) << "month " << k << " marked twice";
          markDay[k] = d.day;
        }
        if (d.yearEnd) {
          EXPECT_LT(markDay[13], 0) << "two year-end marks";
          markDay[13] = d.day;
        }
      }
      for (int k = 1; k <= 13; ++k) {
        const double date = k == 13 ? JulianDay(31, 12, year) : JulianDay(1, k, year);
        // The first stepped date at or after the date; none when the walk ends before it.
        double first = -1;
        for (const TrackDate& d : dates) {
          if (d.day >= date) {
            first = d.day;
            break;
          }
        }
        // For whole steps the same by counting days from 1 January.
        const double counted =
            JulianDay(1, 1, year) + std::ceil((date - JulianDay(1, 1, year)) / step) * step;
        if (step == std::floor(step)) {
          if (first < 0) {
            EXPECT_GE(counted, next) << k;
          } else {
            EXPECT_EQ(first, counted) << k;
          }
        }
        EXPECT_EQ(markDay[k], first) << "mark " << k;
      }
    }
  }
}

TEST(TrackDates, FiveAndSevenDayStepsOnTheirCalendarDates) {
  // Step 5 in 1995: 1 August is day 212 of the year, 1 December day 334; 31 December (day 364)
  // is no multiple of 5 and the next step, day 365, is 1 January: no year-end mark.
  auto dates = Walk(1995, 5);
  auto marks = Marks(dates);
  ASSERT_EQ(marks.size(), 12u);
  EXPECT_EQ(marks[7].day, JulianDay(4, 8, 1995));
  EXPECT_EQ(marks[11].day, JulianDay(2, 12, 1995));
  EXPECT_TRUE(YearEnds(dates).empty());
  EXPECT_EQ(dates.back().day, JulianDay(31, 12, 1995) - 4);  // day 360, 27 December
  EXPECT_EQ(dates.size(), 73u);
  // In the leap year 2024 day 365 is 31 December and carries the year-end mark.
  dates = Walk(2024, 5);
  ASSERT_EQ(YearEnds(dates).size(), 1u);
  EXPECT_EQ(YearEnds(dates)[0].day, JulianDay(31, 12, 2024));
  EXPECT_EQ(dates.back().day, JulianDay(31, 12, 2024));

  // Step 7 in 1995: 5 February, 5 March, 2 April ... 3 December (day 336); 31 December is
  // 52 steps on, carries the year-end mark and is the last point.
  dates = Walk(1995, 7);
  EXPECT_EQ(dates.size(), 53u);
  EXPECT_EQ(dates.back().day, JulianDay(31, 12, 1995));
  marks = Marks(dates);
  ASSERT_EQ(marks.size(), 12u);
  EXPECT_EQ(marks[0].day, JulianDay(1, 1, 1995));
  EXPECT_EQ(marks[1].day, JulianDay(5, 2, 1995));
  EXPECT_EQ(marks[3].day, JulianDay(2, 4, 1995));
  EXPECT_EQ(marks[11].day, JulianDay(3, 12, 1995));
  for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i].month, static_cast<int>(i) + 1);
  const auto ends = YearEnds(dates);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].day, JulianDay(31, 12, 1995));
  EXPECT_EQ(ends[0].month, 12);
}

TEST(TrackDates, AStepLongerThanAMonthPutsTwoMarksOnOnePoint) {
  // Step 40 in 1995: days 0, 40, 80, 120 ...; day 120 is 1 May, the first step on or after
  // both 1 April (day 90) and 1 May.
  const auto dates = Walk(1995, 40);
  ASSERT_GE(dates.size(), 4u);
  EXPECT_EQ(dates[3].day, JulianDay(1, 5, 1995));
  EXPECT_EQ(dates[3].firstMark, 4);
  EXPECT_EQ(dates[3].month, 5);
  EXPECT_EQ(dates[2].firstMark, 3);  // 22 March
  EXPECT_EQ(dates[2].month, 3);
}

TEST(TrackDates, AStepThatMissesTheYearEndPutsTheMarkOnTheNextPoint) {
  const auto dates = Walk(1995, 0.3);
  const auto ends = YearEnds(dates);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_GT(ends[0].day, JulianDay(31, 12, 1995));
  EXPECT_LT(ends[0].day, JulianDay(31, 12, 1995) + 0.3);
  EXPECT_EQ(ends[0].month, 12);
  EXPECT_GT(dates.size(), 1200u);
}

TEST(TrackDates, AStepThatCannotAdvanceVisitsNothing) {
  const double steps[] = {0,
                          -1,
                          std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::infinity(),
                          1e-12,
                          1e-10};
  for (double step : steps) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(Walk(2027, step).empty());
  }
  // A huge step still ends: one point.
  EXPECT_EQ(Walk(2027, 1000).size(), 1u);
  EXPECT_EQ(Walk(2027, std::numeric_limits<double>::infinity()).size(), 1u);
}

// --- The track on the screen -----------------------------------------------------------

constexpr int kPlanetColour = 12;
constexpr int kMarginColour = 14;

ChartSettings BandTrack() {
  ChartSettings s;
  s.year = 2027;
  SetPlanet(s, 3);
  s.margin = 17;
  s.deltamax = 30;
  s.step = 1;
  s.planetColour = kPlanetColour;
  s.marginColour = kMarginColour;
  return s;
}

struct Pixel {
  int x, y;
};

// Where the band puts Mars at 0h of a date, on 640 by 480 with margin 17 and deltamax 30,
// written out here from the projection's rule: W = 605, the strip chosen after rounding.
Pixel BandPixel(int day, int month, int year) {
  double alpha = 0, delta = 0;
  EXPECT_TRUE(ApparentPlace(JulianDay(day, month, year), 3, alpha, delta));
  int x = 17 + static_cast<int>(std::nearbyint((24 - alpha) * 605 / 12));
  int y = 17 + static_cast<int>(std::nearbyint((479 / 2.0 - 17 - 15) * (30 - delta) / 60));
  if (x >= 622) {
    x -= 605;
    y += 240 - 17 + 15;
  }
  return {x, y};
}

std::string Two(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%2d", v);
  return t;
}

bool HasLine(int x1, int y1, int x2, int y2, int colour) {
  for (const auto& l : test::RecordedLines()) {
    if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.colour == colour) return true;
  }
  return false;
}

std::vector<Pixel> RecordedDots(int colour) {
  std::vector<Pixel> dots;
  for (const RecordOp& op : graphicsRecord.ops) {
    if (op.kind == RecordKind::Pixel && op.colour == colour) dots.push_back({op.x1, op.y1});
  }
  return dots;
}

// Checks the mark of label k at the point p: the tick towards the label (the record keeps a
// line from its upper end), the two texts moved by the corrections.
void ExpectMark(const ChartSettings& s, int k, Pixel p, const char* dayText, int dayTextLeft,
                int month) {
  SCOPED_TRACE(testing::Message() << "label " << k << " at " << p.x << ',' << p.y);
  const int dx = s.corrections.x[k];
  const int dy = s.corrections.y[k];
  if (dy < 0) {
    EXPECT_TRUE(HasLine(p.x, p.y - 4, p.x, p.y, kMarginColour)) << "tick upwards";
  } else {
    EXPECT_TRUE(HasLine(p.x, p.y, p.x, p.y + 4, kMarginColour)) << "tick downwards";
  }
  const auto texts = test::RecordedTexts();
  EXPECT_EQ(
      test::CountTexts(texts, p.x + dx - dayTextLeft, p.y + dy + 4, 4, kMarginColour, dayText), 1);
  EXPECT_EQ(test::CountTexts(texts, p.x + dx, p.y + dy + 4, 4, kMarginColour, Two(month)), 1);
}

TEST(TrackDrawing, BandMarksFollowTheCorrections) {
  OpenScreen(640, 480);
  ChartSettings s = BandTrack();
  s.corrections.x[3] = 20;  // right and down
  s.corrections.y[3] = 10;
  s.corrections.y[4] = -15;  // up: the tick turns upwards
  s.corrections.x[11] = -7;
  s.corrections.y[11] = -1;
  s.corrections.x[13] = -30;
  s.corrections.y[13] = -20;
  DrawTrack(s);
  for (int k = 1; k <= 12; ++k) {
    // "1." stands 4 pixels left of the point, 5 more before a two-digit month.
    ExpectMark(s, k, BandPixel(1, k, 2027), "1.", k <= 9 ? 4 : 9, k);
  }
  ExpectMark(s, 13, BandPixel(31, 12, 2027), "31.", 14, 12);
  EXPECT_EQ(test::RecordedTexts().size(), 26u);

  // One dot a day and a second one on the pixel of 31 December.
  const auto dots = RecordedDots(kPlanetColour);
  ASSERT_EQ(dots.size(), 366u);
  const Pixel end = BandPixel(31, 12, 2027);
  EXPECT_EQ(dots[364].x, end.x);
  EXPECT_EQ(dots[364].y, end.y);
  EXPECT_EQ(dots[365].x, end.x);
  EXPECT_EQ(dots[365].y, end.y);
  const Pixel mid = BandPixel(15, 8, 2027);
  EXPECT_EQ(dots[31 + 28 + 31 + 30 + 31 + 30 + 31 + 14].x, mid.x);
  EXPECT_EQ(dots[31 + 28 + 31 + 30 + 31 + 30 + 31 + 14].y, mid.y);
}

TEST(TrackDrawing, BandLabelsStandOnTheCanvas) {
  OpenScreen(640, 480);
  ChartSettings s = BandTrack();
  s.corrections.y[4] = -15;
  DrawTrack(s);
  const std::vector<std::uint8_t> picture = canvas.pixels;
  // Later dots may cover a pixel of an earlier label: each pixel of the expected text must be
  // of the label's colour or of the dots'.
  const Pixel p = BandPixel(1, 4, 2027);
  for (const auto& [x, text] :
       {std::pair<int, const char*>{p.x - 4, "1."}, std::pair<int, const char*>{p.x, " 4"}}) {
    SCOPED_TRACE(text);
    canvas.pixels.assign(canvas.pixels.size(), 0);
    SetColor(kMarginColour);
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(x, p.y - 15 + 4, text);
    int lit = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
      if (canvas.pixels[i] == 0) continue;
      ++lit;
      EXPECT_TRUE(picture[i] == kMarginColour || picture[i] == kPlanetColour)
          << i % 640 << ',' << i / 640;
    }
    EXPECT_GT(lit, 5);
  }
  // The tick runs up from the point: its upper end is of the label colour (or a later dot).
  const int top = picture[static_cast<std::size_t>(p.y - 4) * 640 + p.x];
  EXPECT_TRUE(top == kMarginColour || top == kPlanetColour);
}

TEST(TrackDrawing, SevenDayStepWrites12After31) {
  OpenScreen(640, 480);
  ChartSettings s = BandTrack();
  s.year = 1995;
  s.step = 7;
  DrawTrack(s);
  const auto texts = test::RecordedTexts();
  int yearEnds = 0;
  int firsts = 0;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i].text == "1.") ++firsts;
    if (texts[i].text != "31.") continue;
    ++yearEnds;
    EXPECT_EQ(texts[i + 1].text, "12");
    EXPECT_EQ(texts[i + 1].x, texts[i].x + 14);
  }
  EXPECT_EQ(yearEnds, 1);
  EXPECT_EQ(firsts, 12);
  EXPECT_EQ(RecordedDots(kPlanetColour).size(), 54u);  // 53 points and the year-end dot
  const Pixel december = BandPixel(3, 12, 1995);
  ExpectMark(s, 12, december, "1.", 9, 12);
}

TEST(TrackDrawing, TwoMarksOnOnePointDrawBoth) {
  OpenScreen(640, 480);
  ChartSettings s = BandTrack();
  s.year = 1995;
  s.step = 40;
  s.corrections.y[4] = 12;
  DrawTrack(s);
  const Pixel may = BandPixel(1, 5, 1995);
  ExpectMark(s, 4, may, "1.", 4, 4);
  ExpectMark(s, 5, may, "1.", 4, 5);
}

ChartSettings FieldTrack() {
  ChartSettings s = BandTrack();
  SetPlanet(s, 5);
  s.margin = 23;
  s.fieldAlpha = 3;
  s.fieldDelta = 30;
  double alpha = 0, delta = 0;
  EXPECT_TRUE(ApparentPlace(JulianDay(1, 7, 2027), 5, alpha, delta));
  s.centreAlpha = alpha;
  s.centreDelta = delta;
  return s;
}

TEST(TrackDrawing, FieldPointsInsideTheField) {
  OpenScreen(640, 480);
  const ChartSettings s = FieldTrack();
  DrawTrack(s);
  const auto dots = RecordedDots(kPlanetColour);
  ASSERT_EQ(dots.size(), 366u);
  // 15 March 2027, by the field's rule: 593 pixels for 3 hours, 393 for 30 degrees.
  double alpha = 0, delta = 0;
  ASSERT_TRUE(ApparentPlace(JulianDay(15, 3, 2027), 5, alpha, delta));
  const double px = s.centreAlpha - alpha;
  const double py = s.centreDelta - delta;
  ASSERT_LT(std::fabs(px), 1.5);
  const int x = static_cast<int>(std::nearbyint(639 / 2.0 + px * 593 / 3));
  const int y = static_cast<int>(std::nearbyint(479 / 2.0 + py * 393 / 30));
  EXPECT_EQ(dots[31 + 28 + 14].x, x);
  EXPECT_EQ(dots[31 + 28 + 14].y, y);
}

TEST(TrackDrawing, FieldPointsOutsideKeepTheCornerAndTheirTextsStillShow) {
  OpenScreen(640, 480);
  ChartSettings s = FieldTrack();
  s.centreAlpha = std::fmod(s.centreAlpha + 12, 24);  // the planet is far outside the field
  for (int k = 1; k <= 13; ++k) {
    s.corrections.x[k] = static_cast<std::int16_t>(40 * k);
    s.corrections.y[k] = 100;
  }
  DrawTrack(s);
  // Every dot and tick lies at (-10, -10), off the screen: nothing of them is drawn.
  EXPECT_TRUE(RecordedDots(kPlanetColour).empty());
  EXPECT_TRUE(test::RecordedLines().empty());
  // The texts are placed from the corner: y = -10 + 100 + 4.
  const auto texts = test::RecordedTexts();
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(test::CountTexts(texts, -10 + 40 * k - (k <= 9 ? 4 : 9), 94, 4, kMarginColour, "1."),
              1);
    EXPECT_EQ(test::CountTexts(texts, -10 + 40 * k, 94, 4, kMarginColour, Two(k)), 1);
  }
  EXPECT_EQ(test::CountTexts(texts, -10 + 520 - 14, 94, 4, kMarginColour, "31."), 1);
  EXPECT_EQ(test::CountTexts(texts, -10 + 520, 94, 4, kMarginColour, "12"), 1);
}

TEST(TrackDrawing, NothingWithoutAStepOrALayout) {
  OpenScreen(640, 480);
  ChartSettings s = BandTrack();
  for (double step : {0.0, -1.0, 1e-12}) {
    s.step = step;
    DrawTrack(s);
    EXPECT_TRUE(graphicsRecord.ops.empty()) << step;
  }
  s.step = 1;
  SetPlanet(s, 9);
  DrawTrack(s);
  EXPECT_TRUE(graphicsRecord.ops.empty());
  EXPECT_EQ(test::LitCount(), 0);
}

}  // namespace
}  // namespace traseu
