#include "ephemeris/julian_day.h"

#include <cmath>

namespace traseu {

double JulianDay(int day, int month, int year) {
  // January and February count as months 13 and 14 of the year before; the caller's values stay.
  int y = year;
  int m = month;
  if (m <= 2) {
    y = y - 1;
    m = m + 12;
  }
  // Whole parts are taken toward zero, after real products: Int(-365.25) is -365, which puts
  // 1 January of the year 0 on 1721058.5. The month factor is 30.6001, not 30.6.
  const double a = std::trunc(static_cast<double>(y) / 100.0);
  double j = std::trunc(365.25 * static_cast<double>(y)) +
             std::trunc(30.6001 * static_cast<double>(m + 1)) + static_cast<double>(day) +
             1720994.5;
  // The switch looks at the uncorrected value: 5 October 1582 (2299160.5) stays Julian,
  // the 6th (2299161.5) is read as Gregorian.
  if (j >= 2299161.0) j = j + 2.0 - a + std::trunc(a / 4.0);
  return j;
}

double JulianDayOfDate(int hour, int minute, int offsetHours1, int offsetHours2, int day, int month,
                       int year, double second) {
  const double f =
      (static_cast<double>(hour) + static_cast<double>(minute) / 60.0 + second / 3600.0 -
       static_cast<double>(offsetHours1) - static_cast<double>(offsetHours2)) /
      24.0;
  return JulianDay(day, month, year) + f;
}

}  // namespace traseu
