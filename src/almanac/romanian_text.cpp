/*
 * Turns dates, magnitudes and equinoxes into the page's Romanian wording. Both sentences pass
 * their numbers through DecimalText, so the comma and the minus sign are decided in one place.
 */
#include "almanac/romanian_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace traseu::almanac {

const char* MonthName(int month) {
  static constexpr const char* kMonths[12] = {"ianuarie",   "februarie", "martie",    "aprilie",
                                              "mai",        "iunie",     "iulie",     "august",
                                              "septembrie", "octombrie", "noiembrie", "decembrie"};
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::string DateLabelInWords(int day, int month) {
  // A month outside 1..12 has an empty name: day 5 of month 13 gives "5.13 = 5 ", with the space
  // left at the end.
  return std::to_string(day) + "." + std::to_string(month) + " = " + std::to_string(day) + " " +
         MonthName(month);
}

// Formats the absolute value first and settles the sign from the rounded digits: -0.04 with 1
// decimal becomes "0,0", which holds nothing but zeros and the comma, so it gets no minus.
std::string DecimalText(double value, int decimals) {
  char text[64];
  if (decimals >= 0) {
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value));
  } else {
    // %g keeps six significant digits and drops trailing zeros; from a million up it turns to an
    // exponent, 1234567 giving "1,23457e+06".
    std::snprintf(text, sizeof text, "%g", std::fabs(value));
  }
  std::string out = text;
  for (char& ch : out)
    if (ch == '.') ch = ',';
  // A minus only for a value that does not read as zero.
  if (value < 0 && out.find_first_not_of("0,") != std::string::npos) out = "\u2212" + out;
  return out;
}

std::string StarsSentence(double limitingMagnitude, double starsEquinox) {
  return "Stele până la magnitudinea " + DecimalText(limitingMagnitude, -1) + ", echinocțiul " +
         DecimalText(starsEquinox, 1) + ".";
}

std::string TrackSentence(bool precise, double givenEquinox) {
  std::string frame;
  // A given equinox replaces the frame of either method; precise then chooses only the method's
  // words.
  if (givenEquinox > 0) {
    frame = "echinocțiul " + DecimalText(givenEquinox, 1);
  } else {
    frame = precise ? "echinocțiul 2000,0" : "echinocțiul datei";
  }
  return std::string("Drumul: ") +
         (precise ? "teoria planetară VSOP87 (loc astrometric)"
                  : "elementele medii ale planetei și teoria lui Newcomb a Soarelui") +
         ", " + frame + ".";
}

}  // namespace traseu::almanac
