#pragma once

namespace traseu {

// The fixed-column lines of the constellation figure files ("constm.dat", "const.dat"), shared
// by the program's reader and the data tool. Columns count from 1; only the first 60 characters
// of a line are read.
//
//   columns  1..13  right ascension, hours, right-aligned (ends in column 13)
//   columns 14..15  blank
//   columns 16..29  declination, degrees, right-aligned (ends in column 29)
//   column  30      blank
//   columns 31..45  header lines only: the figure's name, 15 characters, blank-padded
//   columns 46..51  blank
//   columns 52..53  header lines only: the number of point lines that follow, right-aligned
//
// A header line has both coordinates 0. The last header is named "gata!" and its line ends
// right after column 35, with no count:
//   "            0               0 Orion          " + "      " + "12"
//   "            0               0 gata!"
// A point line ends after column 29:
//   "     5.919529        7.407064"

constexpr int kFigureLineColumns = 60;  // characters of a line that are read
constexpr int kFigureLineBuffer = 64;   // room for one formatted line and its NUL
// The longest line the reader goes through, bytes without its line end: a file whose line goes
// on past it (a device that never ends) is refused.
constexpr long kMaxFigureLineBytes = 1024 * 1024;

constexpr int kFigureAlphaFirst = 1, kFigureAlphaLast = 13;
constexpr int kFigureDeltaFirst = 16, kFigureDeltaLast = 29;
constexpr int kFigureNameFirst = 31, kFigureNameLast = 45;
constexpr int kFigureCountFirst = 52, kFigureCountLast = 53;
constexpr int kFigureNameLength = kFigureNameLast - kFigureNameFirst + 1;  // 15

// The real in columns firstColumn..lastColumn of line (a NUL-terminated text; the field is
// shorter when the line ends inside it). Leading blanks are skipped; the rest of the field must
// be exactly one number: optional sign, digits, optionally a point and more digits, optionally
// E or e, an optional sign and digits. Anything else reads as 0: a blank field, a trailing
// blank or other character after the number, "5." or ".5", or a number beyond the double range.
double ParseFigureReal(const char* line, int firstColumn, int lastColumn);

// The integer in columns firstColumn..lastColumn: leading blanks, an optional sign, digits and
// nothing after them; anything else, or a value beyond int, reads as 0.
int ParseFigureCount(const char* line, int firstColumn, int lastColumn);

// Writes a point line (see the layout above), alpha in hours and delta in degrees with six
// decimals, into line (kFigureLineBuffer characters). False when a number does not fit its
// columns or when either coordinate would read back as 0 (the reader would skip the point or
// take it for a header); line then holds no usable text.
bool FormatFigurePoint(double alpha, double delta, char* line);

// Writes a header line: both coordinates 0, name in columns 31..45 and count in 52..53. The name
// "gata!" gives the closing header, which ends after column 35 and has no count. False when the
// name is longer than 15 characters or the count lies outside 0..99.
bool FormatFigureHeader(const char* name, int count, char* line);

}  // namespace traseu
