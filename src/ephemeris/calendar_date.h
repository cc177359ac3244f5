#pragma once

namespace traseu {

// A calendar date and a clock time to the minute.
struct CalendarMinute {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
};

// The date and time of a Julian day rounded to the nearest minute, half a minute up, the carry
// running into the hour, the day, the month and the year (23:59:40 on 31 December gives 0:00
// on 1 January of the next year). The inverse of JulianDay: the Julian calendar before 15
// October 1582 (Julian day 2299160.5), the Gregorian from then on.
CalendarMinute CalendarMinuteOf(double julianDay);

}  // namespace traseu
