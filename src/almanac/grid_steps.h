#pragma once
#include <vector>

namespace traseu::almanac {

// The field grid's round steps and where its lines stand, so that a page has a few lines each
// way whatever the field's size.

// The grid wants about this many lines over a field's span, and never draws more than
// kMostGridLines on an axis.
constexpr int kGridLinesWanted = 6;
constexpr int kMostGridLines = 48;

// The step of the lines across a field span hours wide: the first of 1, 2, 5, 10, 15, 20 and
// 30 minutes, 1, 2 and 3 hours that gives at most kGridLinesWanted lines over span; 3 hours
// for a wider span (or one that is no positive number), 1 minute however narrow it is.
double HourGridStep(double span);

// The step of the lines up a field span degrees high: the first of 10, 15, 20 and 30 minutes
// of arc, 1, 2, 5, 10, 15 and 30 degrees likewise; 30 degrees at most, 10 minutes at least.
double DegreeGridStep(double span);

// The whole multiples of step from from (included) to from + span (excluded), ascending: none
// when there would be more than kMostGridLines of them, or when step or span is not a
// positive finite number.
std::vector<double> GridValuesIn(double from, double span, double step);

}  // namespace traseu::almanac
