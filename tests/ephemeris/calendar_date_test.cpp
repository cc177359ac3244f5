/*
 * Checks the conversion of a Julian day to a calendar date and time rounded to the minute, first
 * on chosen edge cases and then as the inverse of JulianDay.
 */
#include "ephemeris/calendar_date.h"

#include <gtest/gtest.h>

#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

TEST(CalendarMinute, RoundsToTheNearestMinuteAndCarries) {
  struct Case {
    double julianDay;
    int year, month, day, hour, minute;
  };
  // Julian days begin at noon, so midnight falls on a half: 2451544.5 is 0h and 2451545.0 is 12h.
  // Adding 49 days to 1 January gives 19 February.
  const double y2027 = JulianDay(1, 1, 2027);
  const Case cases[] = {
      {2451544.5, 2000, 1, 1, 0, 0},
      {2451545.0, 2000, 1, 1, 12, 0},
      {y2027 + (15 * 60 + 36 + 29.0 / 60) / 1440.0 + 49, 2027, 2, 19, 15, 36},  // 29 s down
      {y2027 + (15 * 60 + 36 + 31.0 / 60) / 1440.0 + 49, 2027, 2, 19, 15, 37},  // 31 s up
      {y2027 - 20.0 / 86400.0, 2027, 1, 1, 0, 0},  // 23:59:40 on 31 December 2026
      {y2027 - 40.0 / 86400.0, 2026, 12, 31, 23, 59},
      {JulianDay(1, 3, 2028) - 10.0 / 86400.0, 2028, 3, 1, 0, 0},  // past the leap day
      {2299160.5, 1582, 10, 15, 0, 0},                             // the first Gregorian day
      {2299159.5, 1582, 10, 4, 0, 0},                              // the last Julian one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::fixed << c.julianDay);
    const CalendarMinute t = CalendarMinuteOf(c.julianDay);
    EXPECT_EQ(t.year, c.year);
    EXPECT_EQ(t.month, c.month);
    EXPECT_EQ(t.day, c.day);
    EXPECT_EQ(t.hour, c.hour);
    EXPECT_EQ(t.minute, c.minute);
  }
}

TEST(CalendarMinute, UndoesJulianDayOverTwoCenturies) {
  for (int year = 1899; year <= 2101; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 15, 28}) {
        // A quarter day past midnight is exactly 06:00. Day 28 exists in every month, and the
        // years include 1900 and 2100, which have no leap day, and 2000, which has one.
        const CalendarMinute t = CalendarMinuteOf(JulianDay(day, month, year) + 0.25);
        ASSERT_EQ(t.year, year);
        ASSERT_EQ(t.month, month);
        ASSERT_EQ(t.day, day);
        ASSERT_EQ(t.hour, 6);
        ASSERT_EQ(t.minute, 0);
      }
    }
  }
}

}  // namespace
}  // namespace traseu
