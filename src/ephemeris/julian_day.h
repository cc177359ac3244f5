#pragma once

namespace traseu {

// Julian day at 0h of a calendar date (days end in .5: 1 January 2000 is 2451544.5). Dates up to
// 5 October 1582 are read in the Julian calendar, from the 6th on in the Gregorian. Months of 2
// or less count as months 13 and 14 of the year before; days beyond the month run on.
double JulianDay(int day, int month, int year);

// Julian day of a clock time on a date: JulianDay + (hour + minute/60 + second/3600
// - offsetHours1 - offsetHours2) / 24, not limited to one day.
double JulianDayOfDate(int hour, int minute, int offsetHours1, int offsetHours2, int day, int month,
                       int year, double second);

}  // namespace traseu
