/*
 * Both grid texts split their value with RoundedSexagesimal, which drops the sign, so each deals
 * with negative values itself: hours are wrapped, degrees get a sign character.
 */
#include "almanac/scale_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace traseu::almanac {

WholeSexagesimal RoundedSexagesimal(double value) {
  const long total = static_cast<long>(std::nearbyint(std::fabs(value) * 3600));
  return {total / 3600, total % 3600 / 60, total % 60};
}

std::string DegreeText(int degrees) {
  if (degrees == 0) return "0\u00b0";
  return std::string(degrees < 0 ? "\u2212" : "+") + std::to_string(std::abs(degrees)) + "\u00b0";
}

std::string GridHourText(double hours, bool wholeHours) {
  // One turn at most is added or taken off, so hours must lie from -24 to below 48.
  if (hours < 0) hours += 24;
  if (hours >= 24) hours -= 24;
  WholeSexagesimal hm = RoundedSexagesimal(hours);
  // Rounding can reach 24 again: 23.9999 h is 86399.64 s, rounded to 86400, which must read as 0h.
  hm.whole %= 24;
  char text[32];
  if (wholeHours) {
    std::snprintf(text, sizeof text, "%ldh", hm.whole);
  } else {
    std::snprintf(text, sizeof text, "%ldh %ldm", hm.whole, hm.minutes);
  }
  return text;
}

std::string GridDegreeText(double degrees) {
  const WholeSexagesimal dm = RoundedSexagesimal(degrees);
  char text[48];
  const char* minus = degrees < 0 ? "\u2212" : "+";
  // Tested after rounding, so -0.01 degrees, 36 seconds, reads "0°" without a sign.
  if (dm.whole == 0 && dm.minutes == 0) {
    std::snprintf(text, sizeof text, "0\u00b0");
  } else if (dm.minutes == 0) {
    std::snprintf(text, sizeof text, "%s%ld\u00b0", minus, dm.whole);
  } else {
    std::snprintf(text, sizeof text, "%s%ld\u00b0%ld\u2032", minus, dm.whole, dm.minutes);
  }
  return text;
}

}  // namespace traseu::almanac
