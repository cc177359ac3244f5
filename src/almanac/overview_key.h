#pragma once
#include "almanac/page.h"
#include "almanac/page_furniture.h"

namespace traseu::almanac {

// The key of the overview: a sample of each planet's line with its Romanian name beside it,
// Mercury to Neptune, and a sample tick with a number as the crowded places write it ("V5")
// telling what the numbers and initials mean.

// The height of the key's row, mm at A4 (times the layout's scale).
constexpr double kOverviewKeyRow = 6;

// Adds the key to c.page in the Key layer, in the track styles (print or screen colours):
// left-aligned in row, its samples on row's middle line; the gaps between the entries close up
// when the row is short, and the tick's sample is left out when they would close up too far.
void AddOverviewKey(const Furnishing& c, const Box& row, bool print);

}  // namespace traseu::almanac
