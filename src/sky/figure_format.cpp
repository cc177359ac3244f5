/*
 * Reads and writes the fixed-column lines of figure files. Both parsers cut out their field with
 * FieldText, check its whole shape by hand and only then let from_chars convert it.
 * FormatFigurePoint reads its own output back through ParseFigureReal, so it accepts no point that
 * the reader would take for zero.
 */
#include "sky/figure_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace traseu {

namespace {

// The text of columns firstColumn..lastColumn of line after its leading blanks, as [begin, end).
void FieldText(const char* line, int firstColumn, int lastColumn, const char*& begin,
               const char*& end) {
  const int length = static_cast<int>(std::strlen(line));
  const int first = firstColumn < 1 ? 0 : firstColumn - 1;
  // A line that ends before the field gives an empty one: for columns 16..29 of a 10-character
  // line, first is 15 and last 10, so begin and end both stand at 10.
  const int last = lastColumn < length ? lastColumn : length;  // one past the field, 0-based
  begin = line + (first < last ? first : last);
  end = line + last;
  if (end < begin) end = begin;
  while (begin < end && *begin == ' ') ++begin;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one or more digits at p; false when there is none.
bool SkipDigits(const char*& p, const char* end) {
  const char* start = p;
  while (p < end && IsDigit(*p)) ++p;
  return p > start;
}

}  // namespace

double ParseFigureReal(const char* line, int firstColumn, int lastColumn) {
  const char* begin = nullptr;
  const char* end = nullptr;
  FieldText(line, firstColumn, lastColumn, begin, end);
  const char* p = begin;
  if (p < end && (*p == '+' || *p == '-')) ++p;
  const char* unsignedStart = p;
  // Digits are demanded here and after the point because from_chars alone would also take "inf",
  // "nan", ".5" and "5.".
  if (!SkipDigits(p, end)) return 0.0;
  if (p < end && *p == '.') {
    ++p;
    if (!SkipDigits(p, end)) return 0.0;
  }
  if (p < end && (*p == 'E' || *p == 'e')) {
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (!SkipDigits(p, end)) return 0.0;
  }
  if (p != end) return 0.0;  // something after the number
  // from_chars reads the C locale's form whatever the program's locale; it takes no '+'.
  double value = 0.0;
  const auto result = std::from_chars(unsignedStart, end, value, std::chars_format::general);
  if (result.ec != std::errc{} || result.ptr != end) return 0.0;
  // begin still points at the sign, and the field cannot be empty here, since a digit was found.
  return *begin == '-' ? -value : value;
}

int ParseFigureCount(const char* line, int firstColumn, int lastColumn) {
  const char* begin = nullptr;
  const char* end = nullptr;
  FieldText(line, firstColumn, lastColumn, begin, end);
  const char* p = begin;
  if (p < end && (*p == '+' || *p == '-')) ++p;
  const char* digits = p;
  if (!SkipDigits(p, end) || p != end) return 0;
  int value = 0;
  // The sign is left out of the conversion, so -2147483648 reads as 0 too: its magnitude does not
  // fit an int.
  const auto result = std::from_chars(digits, end, value);
  if (result.ec != std::errc{} || result.ptr != end) return 0;
  return *begin == '-' ? -value : value;
}

bool FormatFigurePoint(double alpha, double delta, char* line) {
  line[0] = '\0';
  if (!std::isfinite(alpha) || !std::isfinite(delta)) return false;
  const int written = std::snprintf(line, kFigureLineBuffer, "%13.6f  %14.6f", alpha, delta);
  if (written != kFigureDeltaLast) {
    line[0] = '\0';
    return false;
  }
  // Six decimals turn 0.0000004 into 0.000000, which only reading back reveals.
  if (ParseFigureReal(line, kFigureAlphaFirst, kFigureAlphaLast) == 0.0 ||
      ParseFigureReal(line, kFigureDeltaFirst, kFigureDeltaLast) == 0.0) {
    return false;
  }
  return true;
}

bool FormatFigureHeader(const char* name, int count, char* line) {
  line[0] = '\0';
  if (std::strlen(name) > static_cast<std::size_t>(kFigureNameLength)) return false;
  if (std::strcmp(name, "gata!") == 0) {
    std::snprintf(line, kFigureLineBuffer, "%13d  %14d %s", 0, 0, name);
    return true;
  }
  // A third digit would run past column 53, where the reader stops.
  if (count < 0 || count > 99) return false;
  std::snprintf(line, kFigureLineBuffer, "%13d  %14d %-15s      %2d", 0, 0, name, count);
  return true;
}

}  // namespace traseu
