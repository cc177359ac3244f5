#include "sky/track_dates.h"

#include <cmath>

#include "ephemeris/julian_day.h"

namespace traseu {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

namespace {

int MonthLength(int month, int leap) {
  switch (month) {
    case 2:
      return 28 + leap;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

}  // namespace

bool TrackDaySpan(int year, double step, double& startDay, double& endDay) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  startDay = JulianDayOfDate(0, 0, 0, 0, 1, 1, year, 0.0);
  endDay = startDay + 365 + leap;
  // Every day of the loop lies below endDay, so a step that moves endDay moves them all; a step
  // of at least one unit in the last place of endDay is safe whatever the rounding.
  return step > 0 && step >= std::nextafter(endDay, INFINITY) - endDay;
}

int WalkTrackDates(int year, double step, TrackDateVisitor visit, void* context) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  double startDay = 0;
  double endDay = 0;
  if (!TrackDaySpan(year, step, startDay, endDay)) return 0;
  const double yearEndDay = startDay + 364 + leap;

  // monthStart[k]: 0h on the 1st of month k; monthStart[13] is 1 January of the next year.
  double monthStart[14] = {};
  monthStart[1] = startDay;
  for (int k = 1; k <= 12; ++k) monthStart[k + 1] = monthStart[k] + MonthLength(k, leap);

  int points = 0;
  int month = 0;  // the calendar month of the previous point, 0 before the first
  bool yearEndDone = false;
  for (double day = startDay; day < endDay; day = day + step) {
    TrackDate date;
    date.day = day;
    date.month = month < 1 ? 1 : month;
    while (date.month < 12 && day >= monthStart[date.month + 1]) ++date.month;
    if (date.month != month) {
      date.firstMark = month + 1;
      date.monthMark = true;
    }
    month = date.month;
    if (!yearEndDone && day >= yearEndDay) {
      date.yearEnd = true;
      yearEndDone = true;
    }
    visit(date, context);
    ++points;
  }
  return points;
}

}  // namespace traseu
