#pragma once
#include <cstdint>
#include <string>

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

// The star's designation, the text at bytes 46..54 of its record ("alf Leo", "bet Gem"), its
// length byte clamped to 8 and trailing blanks cut; empty when the record has none.
std::string StarDesignation(const std::uint8_t bytes[kStarRecordSize]);

// Encodes a record (texts cut to their field, unused character bytes 0); false, with bytes
// untouched, when a real overflows Float48.
bool EncodeStarRecord(const StarRecord& record, std::uint8_t bytes[kStarRecordSize]);

}  // namespace traseu
