// The catalogue's 55-byte record: its reals at the working precision (Float48), its short texts
// as a length byte and the characters.
#include "sky/star_record.h"

#include <cstring>

#include "base/float48.h"
#include "sky/catalogue.h"

namespace traseu {

namespace {

// A short text of at most n characters: length byte, then n character bytes.
void DecodeShortText(const std::uint8_t* field, int n, char* text) {
  int length = field[0];
  if (length > n) length = n;
  std::memcpy(text, field + 1, static_cast<std::size_t>(length));
  text[length] = '\0';
}

void EncodeShortText(const char* text, int n, std::uint8_t* field) {
  const std::size_t length = strnlen(text, static_cast<std::size_t>(n));
  field[0] = static_cast<std::uint8_t>(length);
  // The text first, then zeros after it: g++ 12 at -O2 drops a zeroing done before the copy
  // when n is 1, which left the spare byte of an empty text1 holding stack garbage.
  std::memcpy(field + 1, text, length);
  std::memset(field + 1 + length, 0, static_cast<std::size_t>(n) - length);
}

}  // namespace

void DecodeStarRecord(const std::uint8_t bytes[kStarRecordSize], StarRecord& record) {
  record.alpha = DecodeFloat48(bytes + 0);
  record.delta = DecodeFloat48(bytes + 6);
  record.magnitude = DecodeFloat48(bytes + 12);
  DecodeShortText(bytes + 18, 1, record.text1);
  record.real1 = DecodeFloat48(bytes + 20);
  record.real2 = DecodeFloat48(bytes + 26);
  DecodeShortText(bytes + 32, 6, record.text2);
  DecodeShortText(bytes + 39, 6, record.text3);
  DecodeShortText(bytes + 46, 8, record.text4);
}

std::string StarDesignation(const std::uint8_t bytes[kStarRecordSize]) {
  char text[9];
  DecodeShortText(bytes + 46, 8, text);
  std::string designation = text;
  while (!designation.empty() && designation.back() == ' ') designation.pop_back();
  return designation;
}

bool EncodeStarRecord(const StarRecord& record, std::uint8_t bytes[kStarRecordSize]) {
  std::uint8_t out[kStarRecordSize];
  if (!EncodeFloat48(record.alpha, out + 0) || !EncodeFloat48(record.delta, out + 6) ||
      !EncodeFloat48(record.magnitude, out + 12) || !EncodeFloat48(record.real1, out + 20) ||
      !EncodeFloat48(record.real2, out + 26)) {
    return false;
  }
  EncodeShortText(record.text1, 1, out + 18);
  EncodeShortText(record.text2, 6, out + 32);
  EncodeShortText(record.text3, 6, out + 39);
  EncodeShortText(record.text4, 8, out + 46);
  std::memcpy(bytes, out, kStarRecordSize);
  return true;
}

}  // namespace traseu
