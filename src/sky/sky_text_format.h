#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sky/sky_place.h"

namespace traseu {

// The plain-text sky files of the almanac chart (starnames.txt, boundaries.txt, milkyway.txt),
// shared by the program's readers and the data tool. UTF-8, one record a line, each line ending
// in LF (a CR right before it counts as part of the line end), fields separated by one blank:
//
//   first line  the file's keyword; in the files with positions a blank and the equinox of the
//               positions as a Julian year, 1000 to 3000 ("boundaries 2000", "milkyway 2100.5")
//   ...         the records of the file
//   last line   "end", so that a file cut short anywhere is told from a whole one
//
// A place line is right ascension in hours (0 <= alpha < 24) and declination in degrees with a
// sign, both with the same number of decimals: "22.964353 +35.168200".

constexpr const char* kSkyTextEnd = "end";
constexpr const char* kStarNamesKeyword = "names";
constexpr const char* kBoundariesKeyword = "boundaries";
constexpr const char* kMilkyWayKeyword = "milkyway";
constexpr const char* kMilkyWayRingKeyword = "ring";

// The largest sky text file a reader takes, bytes: the committed ones are under 1 MB, and a
// wrong name (a device, a huge file) is refused instead of read to its end.
constexpr std::size_t kMaxSkyTextBytes = 64u * 1024 * 1024;

// A sky text file read whole. kind is how reports name the file ("fisierul de granite");
// lines hold every line without its line end, the header first and "end" last.
struct SkyText {
  std::string path;
  std::string kind;
  std::vector<std::string> lines;
  double equinox = 0;  // from the header of a file with positions, else 0
};

// Reads path whole and checks its frame: the first line is keyword (followed by an equinox in
// 1000..3000 when withEquinox, and by nothing else), the last line is "end". Throws Failure
// naming kind and path for a missing or unreadable file, one over kMaxSkyTextBytes, and a wrong
// header or a missing "end" (a file cut short).
SkyText ReadSkyText(const std::string& path, const std::string& kind, const char* keyword,
                    bool withEquinox);

// Throws the Failure of line index (0 for the header) of text: kind, path, the line number
// counted from 1, and what.
[[noreturn]] void FailSkyLine(const SkyText& text, std::size_t index, const std::string& what);

// The fields of a line split at single blanks ("a  b" has an empty middle field).
std::vector<std::string_view> SkyFields(std::string_view line);

// A whole positive decimal integer without sign or leading zeros, at most 9 digits; false for
// anything else.
bool ParseSkyCount(std::string_view field, int& value);

// A place line as described above (any number of decimals, the declination's sign optional).
// False when it is not exactly two numbers or when alpha lies outside 0 <= alpha < 24 or delta
// outside -90..90.
bool ParseSkyPlace(std::string_view line, SkyPlace& place);

// The count place lines that follow the record header at line index of text, appended to
// points; index is left on the last of them. what names the record in the reports ("granita",
// "inelul"): a count that runs past the "end" line or a line that is no place throws Failure
// naming the line.
void ReadSkyPoints(const SkyText& text, std::size_t& index, int count, const std::string& what,
                   std::vector<SkyPlace>& points);

// The place line of alpha (hours) and delta (degrees) with decimals decimals, without a line end.
// A right ascension that rounds to 24 is written as 0 (and -0 as +0), so that the line reads back.
std::string SkyPlaceText(double alpha, double delta, int decimals);

// The header line of a file with positions: keyword, a blank, the equinox ("boundaries 2000",
// "milkyway 2100.5"); the year with as few digits as give it back exactly.
std::string SkyHeaderText(const char* keyword, double equinox);

}  // namespace traseu
