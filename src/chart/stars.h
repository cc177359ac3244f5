#pragma once
#include <cstdint>

#include "chart/chart_settings.h"

namespace traseu {

constexpr int kStarRecordSize = 55;

// One 55-byte record of the star catalogue, decoded. Texts are short strings: a length byte and
// that many characters (the rest undefined).
struct StarRecord {
  double alpha = 0;      // right ascension, hours (bytes 0..5)
  double delta = 0;      // declination, degrees (bytes 6..11)
  double magnitude = 0;  // bytes 12..17
  char text1[2] = {};    // bytes 18..19: at most 1 character
  double real1 = 0;      // bytes 20..25
  double real2 = 0;      // bytes 26..31
  char text2[7] = {};    // bytes 32..38: at most 6 characters
  char text3[7] = {};    // bytes 39..45: at most 6 characters
  char text4[9] = {};    // bytes 46..54: at most 8 characters
};

// Decodes a record. Texts come back NUL-terminated, their length byte clamped to the field.
void DecodeStarRecord(const std::uint8_t bytes[kStarRecordSize], StarRecord& record);

// Encodes a record (texts cut to their field, unused character bytes 0); false, with bytes
// untouched, when a real overflows Float48.
bool EncodeStarRecord(const StarRecord& record, std::uint8_t bytes[kStarRecordSize]);

// Draws the symbol of a star of magnitude m at the CurrentPoint in the current colour: nothing
// below -1.5, then six classes from the brightest, each from its lower bound (2.0 is class 4,
// the four pixels around an unlit centre).
void DrawStarSymbol(double magnitude);

// What the catalogue reader hands on for each record: the three reals the chart uses.
struct CatalogueStar {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
  double magnitude = 0;
};

using CatalogueVisitor = void (*)(const CatalogueStar& star, void* context);

// Reads the catalogue at path from its start in large blocks (nothing kept) and calls visit for
// each record, in the file's order. A missing, unreadable, empty or truncated catalogue throws
// Failure naming the file, after the records before the fault are visited.
void ReadCatalogue(const char* path, CatalogueVisitor visit, void* context);

// The star pass: reads the catalogue at path from its start in large blocks, decoding the records
// from memory in order (a pipe or device is read as the stream it is; nothing is kept between
// passes), and draws every star with m < limitingMagnitude that lies strictly inside the band or
// field in starColour; the CurrentPoint is reset before each record, so a star not placed draws
// off the screen. A missing, unreadable, empty or truncated catalogue throws Failure naming the
// file, after the records before the fault are drawn.
void DrawStars(const ChartSettings& settings, const char* path);

}  // namespace traseu
