#include "ephemeris/calendar_date.h"

#include <cmath>

namespace traseu {

CalendarMinute CalendarMinuteOf(double julianDay) {
  // Minutes since the noon that starts Julian day 0, counted from the midnight before it.
  const long long minutes = std::llround((julianDay + 0.5) * 1440.0);
  long long z = minutes / 1440;
  long long ofDay = minutes % 1440;
  if (ofDay < 0) {
    ofDay += 1440;
    --z;
  }
  // Meeus, Astronomical Algorithms, chapter 7, on the whole day number z.
  long long a = z;
  if (z >= 2299161) {
    const long long alpha = static_cast<long long>(std::floor((z - 1867216.25) / 36524.25));
    a = z + 1 + alpha - alpha / 4;
  }
  const long long b = a + 1524;
  const long long c = static_cast<long long>(std::floor((b - 122.1) / 365.25));
  const long long d = static_cast<long long>(std::floor(365.25 * c));
  const long long e = static_cast<long long>(std::floor((b - d) / 30.6001));
  CalendarMinute date;
  date.day = static_cast<int>(b - d - static_cast<long long>(std::floor(30.6001 * e)));
  date.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  date.year = static_cast<int>(date.month > 2 ? c - 4716 : c - 4715);
  date.hour = static_cast<int>(ofDay / 60);
  date.minute = static_cast<int>(ofDay % 60);
  return date;
}

}  // namespace traseu
