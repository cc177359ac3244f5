#include "almanac/svg_number.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace traseu::almanac {

void AppendDecimal3(std::string& out, double v) {
  // Thousandths: p is v x 1000 rounded once, within 2^-22 of the exact product while below
  // 2^31. Unless p lies within a millionth of a half, the exact product rounds to the same
  // whole number as p; the few others (and NaN, infinities, huge values) go through printf.
  const double p = v * 1000;
  if (std::fabs(p) < 2147483648.0) {
    const double n = std::nearbyint(p);
    if (std::fabs(std::fabs(p - n) - 0.5) > 1e-6) {
      long long k = static_cast<long long>(n);
      char text[32];
      char* end = text + sizeof text;
      char* at = end;
      const bool negative = k < 0;
      if (negative) k = -k;
      for (int d = 0; d < 3; ++d, k /= 10) *--at = static_cast<char>('0' + k % 10);
      *--at = '.';
      do {
        *--at = static_cast<char>('0' + k % 10);
        k /= 10;
      } while (k > 0);
      if (negative) *--at = '-';  // n is not 0 here, so the number reads below zero
      out.append(at, end);
      return;
    }
  }
  char text[400];
  std::snprintf(text, sizeof text, "%.3f", v);
  if (std::strcmp(text, "-0.000") == 0) std::snprintf(text, sizeof text, "0.000");
  out += text;
}

void AppendHexColour(std::string& out, const Colour& c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += '#';
  for (const double v : {c.r, c.g, c.b}) {
    const long channel = std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255);
    out += kDigits[channel >> 4];
    out += kDigits[channel & 15];
  }
}

}  // namespace traseu::almanac
