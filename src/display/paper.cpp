/*
 * Turns a paper name, or a width and height in millimetres, into a page size in points.
 * PaperByName tries the table of names first, then splits the text at its first x and has ReadSide
 * check each half.
 */
#include "display/paper.h"

#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace traseu {

namespace {

// A side in millimetres written as digits with at most one decimal point between digits, from
// text to end, within the bounds; false otherwise.
bool ReadSide(const char* text, const char* end, double& points) {
  if (text == end) return false;
  double whole = 0;
  double fraction = 0;
  double unit = 1;
  bool point = false;
  for (const char* p = text; p != end; ++p) {
    // A point counts only once and with a character on both sides; otherwise it falls through to
    // the digit test and fails, as in "165." or ".5".
    if (*p == '.' && !point && p != text && p + 1 != end) {
      point = true;
      continue;
    }
    if (*p < '0' || *p > '9') return false;
    if (point) {
      unit /= 10;
      // For "215.9", whole is 215 and the 9 adds 9 * 0.1.
      fraction += (*p - '0') * unit;
    } else {
      whole = whole * 10 + (*p - '0');
      // Stops a long run of digits early; "1000.5" gets past here and is refused by the range test
      // below.
      if (whole > kMostPaperSide) return false;
    }
  }
  const double mm = whole + fraction;
  if (mm < kLeastPaperSide || mm > kMostPaperSide) return false;
  points = mm * 72 / 25.4;
  return true;
}

}  // namespace

bool PaperByName(const char* name, Paper& paper) {
  struct Named {
    const char* name;
    double longSide;  // points
    double shortSide;
  };
  static constexpr Named kPapers[] = {
      {"a4", 297 * 72 / 25.4, 210 * 72 / 25.4},
      {"a3", 420 * 72 / 25.4, 297 * 72 / 25.4},
      {"a5", 210 * 72 / 25.4, 148 * 72 / 25.4},
      {"b5", 250 * 72 / 25.4, 176 * 72 / 25.4},
      {"letter", 792, 612},  // 11 by 8.5 inches
  };
  constexpr const char* kPortrait = "-portrait";
  for (const Named& named : kPapers) {
    const std::size_t length = std::strlen(named.name);
    // Only the start has to match here; a name with anything but the portrait suffix after it goes
    // on to the next entry.
    if (strncasecmp(name, named.name, length) != 0) continue;
    const char* rest = name + length;
    if (rest[0] == '\0') {
      paper = Paper{named.longSide, named.shortSide};
      return true;
    }
    if (strcasecmp(rest, kPortrait) == 0) {
      paper = Paper{named.shortSide, named.longSide};
      return true;
    }
  }
  const char* cross = std::strpbrk(name, "xX");
  if (cross == nullptr) return false;
  // Read into a local, so that a good width followed by a bad height leaves paper unchanged.
  Paper given;
  if (!ReadSide(name, cross, given.width) ||
      !ReadSide(cross + 1, cross + std::strlen(cross), given.height))
    return false;
  // Each side may pass alone and the pair still fail: 150x200 is refused because its longer side
  // is under 210 mm.
  if (std::max(given.width, given.height) < kLeastLongSide * 72 / 25.4) return false;
  paper = given;
  return true;
}

}  // namespace traseu
