#pragma once
#include <string>

namespace traseu::almanac {

// The words the almanac page writes, in Romanian of today's spelling: the comma-below letters
// ș ț (U+0219, U+021B; never the cedilla forms ş ţ), â inside a word ("până"), the decimal
// comma in prose ("2000,0"), the true minus sign U+2212.

// Month 1..12 in full, lower case: "ianuarie" ... "decembrie"; "" for any other number.
const char* MonthName(int month);

// A date label's reading: "1.3 = 1 martie" for day 1 of month 3.
std::string DateLabelInWords(int day, int month);

// value with decimals digits after the decimal comma: 2000 with 1 gives "2000,0", -1.5 with 1
// "−1,5". With decimals < 0 as short as it reads: 6 gives "6", 6.5 "6,5", 6.25 "6,25".
std::string DecimalText(double value, int decimals);

// The subtitle's sentence on the stars: "Stele până la magnitudinea 6, echinocțiul 2000,0."
// for a limit of 6 and stars of the Julian year 2000.
std::string StarsSentence(double limitingMagnitude, double starsEquinox);

// The subtitle's sentence on the track: "Drumul: " the method ("teoria planetară VSOP87 (loc
// astrometric)" when precise, else "elementele medii ale planetei și teoria lui Newcomb a
// Soarelui"), then its frame: "echinocțiul 2000,0" (the precise method's own), "echinocțiul
// datei" (the mean one's own), or "echinocțiul 1950,0" for a given equinox (givenEquinox > 0).
std::string TrackSentence(bool precise, double givenEquinox);

// The key's and the chart's other words.
inline constexpr const char* kMagnitudeWord = "magnitudine";
inline constexpr const char* kMonthTickWords = "prima zi a lunii";
inline constexpr const char* kDayTickWords = "zilele 11 și 21";
inline constexpr const char* kEclipticWord = "ecliptica";
inline constexpr const char* kBoundaryWords = "limite de constelații";
inline constexpr const char* kMilkyWayWords = "Calea Lactee";

}  // namespace traseu::almanac
