#pragma once
#include <string>

namespace traseu::almanac {

// The numbers of the scales and the grid. Values are rounded to whole seconds before they are
// split, so that 59.9 s carries into the minutes instead of showing as 60; a grid's numbers then
// show its own units only (its lines fall on whole minutes or degrees).

// |value| (hours or degrees) as whole units, minutes and seconds.
struct WholeSexagesimal {
  long whole = 0;
  long minutes = 0;
  long seconds = 0;
};
WholeSexagesimal RoundedSexagesimal(double value);

// Whole degrees as "+20°", "−10°", "0°".
std::string DegreeText(int degrees);

// A grid line's hours (taken within 0..24): "9h" when wholeHours, else "4h 20m".
std::string GridHourText(double hours, bool wholeHours);

// A grid line's degrees: "+5°", "−2°30′", "0°" (a true minus sign).
std::string GridDegreeText(double degrees);

}  // namespace traseu::almanac
