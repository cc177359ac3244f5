#include "ephemeris/julian_day.h"

#include <gtest/gtest.h>

namespace traseu {
namespace {

TEST(JulianDay, MatchesTheCalendarTable) {
  struct Case {
    int day, month, year;
    double want;
  };
  const Case cases[] = {
      {1, 1, 1900, 2415020.5},
      {1, 1, 1990, 2447892.5},
      {1, 1, 1999, 2451179.5},
      {31, 12, 1999, 2451543.5},
      {1, 1, 2000, 2451544.5},
      {29, 2, 2000, 2451603.5},  // leap day of a century year divisible by 400
      {1, 3, 1999, 2451238.5},
      {1, 1, 2001, 2451910.5},
      {1, 1, 2024, 2460310.5},
      {1, 1, 2100, 2488069.5},
      {17, 11, 1858, 2400000.5},
      {4, 10, 1582, 2299159.5},   // Julian calendar
      {5, 10, 1582, 2299160.5},   // last date read as Julian
      {6, 10, 1582, 2299151.5},   // first date read as Gregorian
      {15, 10, 1582, 2299160.5},  // Gregorian calendar
      {1, 1, 1600, 2305447.5},
      {1, 1, 1, 1721423.5},
      {1, 1, 0, 1721058.5},  // Int(365.25 * -1) is -365: truncation toward zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << '.' << c.month << '.' << c.year);
    EXPECT_DOUBLE_EQ(JulianDay(c.day, c.month, c.year), c.want);
  }
}

TEST(JulianDay, DaysOutsideTheMonthRunOn) {
  EXPECT_DOUBLE_EQ(JulianDay(32, 1, 2000), JulianDay(1, 2, 2000));
  EXPECT_DOUBLE_EQ(JulianDay(0, 3, 2000), JulianDay(29, 2, 2000));
  EXPECT_DOUBLE_EQ(JulianDay(0, 1, 2000), JulianDay(31, 12, 1999));
}

TEST(JulianDayOfDate, AddsTheClockTimeLessBothOffsets) {
  struct Case {
    int hour, minute, offset1, offset2, day, month, year;
    double second, want, tolerance;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1, 1, 2024, 0, 2460310.5, 0},  // the track's own call
      {12, 0, 0, 0, 1, 1, 2000, 0, 2451545.0, 0},
      {9, 30, 2, 1, 1, 1, 2000, 0, 2451544.7708333, 5e-8},           // 6.5 hours after 0h
      {25, 0, 0, 0, 31, 12, 1999, 0, 2451544.5 + 1.0 / 24.0, 1e-9},  // into the next day
      {0, 0, 3, 0, 1, 1, 2000, 0, 2451544.5 - 3.0 / 24.0, 1e-9},     // into the day before
      {0, 0, 0, 0, 1, 1, 2000, 5400, 2451544.5 + 1.5 / 24.0, 1e-9},  // seconds count too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.hour << ':' << c.minute << ' ' << c.day << '.' << c.month << '.' << c.year);
    const double got =
        JulianDayOfDate(c.hour, c.minute, c.offset1, c.offset2, c.day, c.month, c.year, c.second);
    if (c.tolerance == 0) {
      EXPECT_DOUBLE_EQ(got, c.want);
    } else {
      EXPECT_NEAR(got, c.want, c.tolerance);
    }
  }
}

}  // namespace
}  // namespace traseu
