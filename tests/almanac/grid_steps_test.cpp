// The field grid's steps and lines: a few round lines each way at any field size, none finer
// than a minute of time or ten minutes of arc, and never a walk that cannot end.
#include "almanac/grid_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace traseu::almanac {
namespace {

TEST(GridSteps, TheFirstRoundStepGivingAtMostSixLines) {
  struct Case {
    double span;
    double hours;    // HourGridStep(span)
    double degrees;  // DegreeGridStep(span)
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1e-9, 1.0 / 60, 1.0 / 6},  // finer than the finest step: the finest
      {0.05, 1.0 / 60, 1.0 / 6},  // 3 minutes: 3 lines of a minute; 3' of arc: 10'
      {0.19, 2.0 / 60, 1.0 / 6},  // 11.4 minutes: 5 lines of 2 minutes
      {0.21, 5.0 / 60, 1.0 / 6},  // just past: 5 minutes
      {4, 1, 1},                  // 4 lines of an hour; 4 lines of a degree
      {25, 3, 5},                 // 25 h past 6 x 3 h: the coarsest; 25 degrees: 5 lines of 5
      {180, 3, 30},               // 6 lines of 30 degrees
      {1e30, 3, 30},              // beyond every step: the coarsest
      {-4, 1.0 / 60, 1.0 / 6},    // a negative span counts no lines
      {nan, 3, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    EXPECT_DOUBLE_EQ(HourGridStep(c.span), c.hours);
    EXPECT_DOUBLE_EQ(DegreeGridStep(c.span), c.degrees);
  }
}

TEST(GridSteps, ValuesAreTheMultiplesInTheSpan) {
  // 20.5 h to 24.5 h by hours; -12.5 to 12.5 degrees by 5; the end excluded.
  EXPECT_EQ(GridValuesIn(20.5, 4, 1), (std::vector<double>{21, 22, 23, 24}));
  EXPECT_EQ(GridValuesIn(-12.5, 25, 5), (std::vector<double>{-10, -5, 0, 5, 10}));
  EXPECT_EQ(GridValuesIn(-10, 20, 5), (std::vector<double>{-10, -5, 0, 5}));
}

TEST(GridSteps, NoLinesWhereThereWouldBeTooManyOrTheNumbersAreNoSpan) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double from, span, step;
  };
  const Case cases[] = {
      {-5e29, 1e30, 3},  // the field of 1e30 hours: its step of 3 h never advances
      {0, 49, 1},        // one more than kMostGridLines
      {0, 1, 0},        {0, 1, -1},  {0, 0, 1},   {0, -5, 1},
      {0, inf, 1},      {nan, 1, 1}, {0, nan, 1}, {0, 1, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.span << " by " << c.step);
    EXPECT_TRUE(GridValuesIn(c.from, c.span, c.step).empty());
  }
  EXPECT_EQ(GridValuesIn(0, 48, 1).size(), 48u);  // kMostGridLines lines are drawn
}

TEST(GridSteps, AFewLinesAtEveryFieldSizeTheAlmanacTakes) {
  // From a billionth of an hour to the whole sky, around a centre near 24h, the values are
  // multiples of the step inside the span and no more than 8 (24 h by 3 h).
  for (double span = 1e-9; span <= 24; span *= 1.7) {
    SCOPED_TRACE(span);
    const double step = HourGridStep(span);
    const std::vector<double> values = GridValuesIn(23.9 - span / 2, span, step);
    EXPECT_LE(values.size(), 8u);
    for (const double v : values) {
      EXPECT_GE(v, 23.9 - span / 2);
      EXPECT_LT(v, 23.9 + span / 2);
      EXPECT_NEAR(v / step, std::round(v / step), 1e-9);
    }
    if (span >= 3 * step) {
      EXPECT_GE(values.size(), 2u);
    }
  }
}

}  // namespace
}  // namespace traseu::almanac
