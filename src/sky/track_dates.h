#pragma once

namespace traseu {

// One point of the track's date walk.
struct TrackDate {
  double day = 0;  // Julian day of the point
  int month = 0;   // the calendar month the day falls in, 1..12
  // The month marks on this point, months firstMark..month (none when firstMark is 0): each
  // month k gets its tick and "1." on the first stepped date at or after 0h on its 1st, so a
  // step longer than a month can put two marks on one point.
  int firstMark = 0;
  bool monthMark = false;  // firstMark != 0: at least one month mark
  bool yearEnd = false;    // the first stepped date at or after 31 December 0h: tick and "31.12"
};

using TrackDateVisitor = void (*)(const TrackDate& date, void* context);

// Walks the dates of the track of year at step days, from 1 January 0h (day = day + step) up to
// the last stepped date before 1 January of the next year, calling visit for each point in
// order, and gives the number of points. Month k's mark goes on the first stepped date at or
// after 0h on the 1st of month k, by the calendar, so it is less than one step late; the
// year-end mark on the first at or after 31 December 0h (with a step that jumps past the year's
// end from before 31 December there is none). With a step of 1 / 2^n day every mark falls on
// 0h of its day. Visits nothing and gives 0 for a step that cannot advance the day.
int WalkTrackDates(int year, double step, TrackDateVisitor visit, void* context);

// The days of that walk: the first is startDay (1 January 0h), each next one day = day + step,
// the last the last below endDay (1 January 0h of the next year). False for a step that cannot
// advance the day, where the walk visits nothing.
bool TrackDaySpan(int year, double step, double& startDay, double& endDay);

// The text after a mark's day text: k for the mark of month k, 12 for the year-end mark (13).
inline int MarkMonthText(int k) { return k == 13 ? 12 : k; }

// True for a year of the Gregorian calendar with a 29 February (2000 yes, 1900 no).
bool IsLeapYear(int year);

}  // namespace traseu
