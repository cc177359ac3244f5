#pragma once
#include <string>

#include "almanac/page.h"

namespace traseu::almanac {

// Numbers and colours as the SVG writes them.

// Appends v with three decimals, as printf's "%.3f" writes it (the exact value rounded, a tie
// to the even last digit), except that what would read "-0.000" is written "0.000".
void AppendDecimal3(std::string& out, double v);

// Appends c as "#rrggbb", lower-case hex, each channel clamped to 0..1 and rounded to 0..255
// (halves away from zero).
void AppendHexColour(std::string& out, const Colour& c);

}  // namespace traseu::almanac
