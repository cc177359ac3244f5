/*
 * Formats through std::to_chars, then drops the sign of a negative zero.
 */
#include "ephemeris/fixed_decimal.h"

#include <charconv>

namespace traseu {

std::string FixedDecimal(double value, int decimals) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // With nothing but '-', '0' and '.' the value shows as zero: "-0.00" loses its sign, "-0.01"
  // keeps it.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace traseu
