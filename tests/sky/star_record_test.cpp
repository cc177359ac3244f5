/*
 * Checks the fixed-size binary star record at the level of its bytes: six-byte reals, and texts
 * that start with a length byte. A record goes through encoding and decoding, then length bytes
 * beyond their fields and a real too large to encode are tried. The designation is taken directly
 * from an encoded record.
 */
#include "sky/star_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "classic/stars.h"

namespace traseu {
namespace {

TEST(StarRecord, KeepsItsFieldsAtTheirOffsets) {
  StarRecord in;
  in.alpha = 6.75;
  in.delta = -1.5;
  in.magnitude = 24.0;
  std::strcpy(in.text1, "a");
  in.real1 = 1.0;
  in.real2 = -0.0;
  std::strcpy(in.text2, "HIP123");
  std::strcpy(in.text3, "HD");
  std::strcpy(in.text4, "alf Ori");
  std::uint8_t bytes[kStarRecordSize];
  ASSERT_TRUE(EncodeStarRecord(in, bytes));

  // The first byte is the binary exponent plus 129; the last holds the sign in its top bit and the
  // highest fraction bits below it. 6.75 is 1.6875 * 4, so 129 + 2 = 0x83 and 0.6875 * 128 = 88 =
  // 0x58.
  const std::uint8_t alpha[6] = {0x83, 0, 0, 0, 0, 0x58};
  const std::uint8_t delta[6] = {0x81, 0, 0, 0, 0, 0xC0};
  const std::uint8_t magnitude[6] = {0x85, 0, 0, 0, 0, 0x40};
  const std::uint8_t one[6] = {0x81, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bytes + 0, alpha, 6), 0);
  EXPECT_EQ(std::memcmp(bytes + 6, delta, 6), 0);
  EXPECT_EQ(std::memcmp(bytes + 12, magnitude, 6), 0);
  // A text is its length byte and then a fixed room for characters: one at 19, six at 33 and at
  // 40, eight at 47. A shorter text does not move the fields after it.
  EXPECT_EQ(bytes[18], 1);
  EXPECT_EQ(bytes[19], 'a');
  EXPECT_EQ(std::memcmp(bytes + 20, one, 6), 0);
  // An exponent byte of 0 means zero, and -0.0 is written that way too.
  EXPECT_EQ(bytes[26], 0);
  EXPECT_EQ(bytes[32], 6);
  EXPECT_EQ(std::memcmp(bytes + 33, "HIP123", 6), 0);
  EXPECT_EQ(bytes[39], 2);
  EXPECT_EQ(std::memcmp(bytes + 40, "HD", 2), 0);
  EXPECT_EQ(bytes[46], 7);
  EXPECT_EQ(std::memcmp(bytes + 47, "alf Ori", 7), 0);

  StarRecord out;
  DecodeStarRecord(bytes, out);
  EXPECT_EQ(out.alpha, 6.75);
  EXPECT_EQ(out.delta, -1.5);
  EXPECT_EQ(out.magnitude, 24.0);
  EXPECT_EQ(out.real1, 1.0);
  EXPECT_EQ(out.real2, 0.0);
  EXPECT_STREQ(out.text1, "a");
  EXPECT_STREQ(out.text2, "HIP123");
  EXPECT_STREQ(out.text3, "HD");
  EXPECT_STREQ(out.text4, "alf Ori");
}

TEST(StarRecord, ClampsLengthBytesAndFailsOnOverflow) {
  std::uint8_t bytes[kStarRecordSize];
  // With 'x' in the whole record, the decoded texts show how many characters were taken: length
  // 200 in the one-character field gives "x", and 9 in the last field gives eight.
  std::memset(bytes, 'x', sizeof bytes);
  bytes[0] = 0;  // the three reals read as 0 whatever their fraction bytes
  bytes[6] = 0;
  bytes[12] = 0;
  bytes[20] = 0;
  bytes[26] = 0;
  bytes[18] = 200;  // length bytes past their fields
  bytes[32] = 7;
  bytes[39] = 255;
  bytes[46] = 9;
  StarRecord out;
  DecodeStarRecord(bytes, out);
  EXPECT_STREQ(out.text1, "x");
  EXPECT_STREQ(out.text2, "xxxxxx");
  EXPECT_STREQ(out.text3, "xxxxxx");
  EXPECT_STREQ(out.text4, "xxxxxxxx");
  EXPECT_EQ(out.alpha, 0.0);

  StarRecord huge;
  // The exponent byte ends at 255, a factor of 2^126, so magnitudes from about 1.7e38 upwards do
  // not fit.
  huge.real2 = 1e300;
  std::uint8_t untouched[kStarRecordSize];
  std::memset(untouched, 7, sizeof untouched);
  std::uint8_t target[kStarRecordSize];
  std::memcpy(target, untouched, sizeof target);
  // A refused record must leave the target as it was. The value that does not fit belongs at byte
  // 26, so an encoder that wrote fields as it went could already have changed the bytes before it.
  EXPECT_FALSE(EncodeStarRecord(huge, target));
  EXPECT_EQ(std::memcmp(target, untouched, sizeof target), 0);
}

TEST(StarDesignation, IsTheLastTextWithItsLengthClampedAndTrailingBlanksCut) {
  struct Case {
    std::uint8_t length;
    const char* bytes;  // the eight character bytes of the field
    const char* want;
  };
  const Case cases[] = {
      {7, "alf Leo\0", "alf Leo"},  {8, "alf1 Cru", "alf1 Cru"},
      {8, "bet Gem ", "bet Gem"},    // a blank padding the field
      {12, "alf2 Cen", "alf2 Cen"},  // a length past the field reads the field
      {3, "bet Gem ", "bet"},       {0, "alf Leo ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    std::uint8_t bytes[kStarRecordSize] = {};
    bytes[46] = c.length;
    // Copies eight characters and no terminator, so the length byte and the width of the field
    // have to end the text.
    std::memcpy(bytes + 47, c.bytes, 8);
    EXPECT_EQ(StarDesignation(bytes), c.want);
  }
}

}  // namespace
}  // namespace traseu
