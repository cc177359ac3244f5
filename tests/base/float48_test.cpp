/*
 * Checks the six-byte float format through encoding, decoding and rounding. The first byte is the
 * exponent e with a bias of 129, the other five hold a 39-bit fraction with its low byte first,
 * and the top bit of the last byte is the sign. One table drives the three functions, each row's
 * direction choosing the checks that run; a second test walks through all exponent bytes.
 */
#include "base/float48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace traseu {
namespace {

using Bytes = std::uint8_t[6];

enum Direction {
  kBoth,        // value encodes to bytes and bytes decode to value
  kEncodeOnly,  // value is rounded on the way in: encodes to bytes, which decode to stored
  kDecodeOnly,  // bytes decode to stored
  kOverflow,    // value does not fit: encoding fails and leaves the bytes alone
};

// For a row that fits, bytes is what encoding must give or decoding is fed, and stored is what
// those bytes decode to. Overflow rows use neither.
struct Case {
  const char* label;
  Direction direction;
  double value;
  std::uint8_t bytes[6];
  double stored;
};

const double kBig = std::ldexp(1.0, 126);     // 2^(255 - 129)
const double kSmall = std::ldexp(1.0, -128);  // 2^(1 - 129)

TEST(Float48, EncodesDecodesAndRoundsAsTheCatalogueStoresThem) {
  // 6.75 is 1.6875 * 2^2, so e is 129 + 2 = 0x83, and 0.6875 * 128 = 0x58 fills the last byte.
  // Rounding comes before the range check: just under 2^-128 rounds up into e = 1, while 0.75 *
  // 2^-128 becomes 0.
  const Case cases[] = {
      {"1.0", kBoth, 1.0, {0x81, 0, 0, 0, 0, 0}, 1.0},
      {"24.0", kBoth, 24.0, {0x85, 0, 0, 0, 0, 0x40}, 24.0},
      {"-1.5", kBoth, -1.5, {0x81, 0, 0, 0, 0, 0xC0}, -1.5},
      {"6.75", kBoth, 6.75, {0x83, 0, 0, 0, 0, 0x58}, 6.75},
      {"zero", kBoth, 0.0, {0, 0, 0, 0, 0, 0}, 0.0},
      {"negative zero stores as zero", kEncodeOnly, -0.0, {0, 0, 0, 0, 0, 0}, 0.0},
      {"e = 0 is zero whatever the fraction",
       kDecodeOnly,
       0,
       {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       0.0},
      {"e = 0 is zero with the sign set", kDecodeOnly, 0, {0, 0x12, 0x34, 0, 0, 0x80}, 0.0},
      {"lowest fraction bit",
       kBoth,
       1.0 + std::ldexp(1.0, -39),
       {0x81, 1, 0, 0, 0, 0},
       1.0 + std::ldexp(1.0, -39)},
      {"first dropped bit 1 rounds up",
       kEncodeOnly,
       1.0 + std::ldexp(1.0, -40),
       {0x81, 1, 0, 0, 0, 0},
       1.0 + std::ldexp(1.0, -39)},
      {"upward in magnitude when negative",
       kEncodeOnly,
       -(1.0 + std::ldexp(1.0, -40)),
       {0x81, 1, 0, 0, 0, 0x80},
       -(1.0 + std::ldexp(1.0, -39))},
      {"first dropped bit 0 rounds down",
       kEncodeOnly,
       1.0 + std::ldexp(1.0, -41) + std::ldexp(1.0, -52),
       {0x81, 0, 0, 0, 0, 0},
       1.0},
      {"carry into the exponent",
       kEncodeOnly,
       2.0 - std::ldexp(1.0, -40),
       {0x82, 0, 0, 0, 0, 0},
       2.0},
      {"largest value, e = 255",
       kBoth,
       (2.0 - std::ldexp(1.0, -39)) * kBig,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
       (2.0 - std::ldexp(1.0, -39)) * kBig},
      {"e = 255 negative decodes finite",
       kDecodeOnly,
       0,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       -(2.0 - std::ldexp(1.0, -39)) * kBig},
      {"too large for e = 255", kOverflow, 2.0 * kBig, {}, 0},
      {"rounds up past e = 255", kOverflow, -(2.0 - std::ldexp(1.0, -40)) * kBig, {}, 0},
      {"infinity", kOverflow, std::numeric_limits<double>::infinity(), {}, 0},
      {"NaN", kOverflow, std::numeric_limits<double>::quiet_NaN(), {}, 0},
      {"smallest value, e = 1", kBoth, kSmall, {0x01, 0, 0, 0, 0, 0}, kSmall},
      {"too small for e = 1 becomes 0", kEncodeOnly, kSmall / 2 * 1.5, {0, 0, 0, 0, 0, 0}, 0.0},
      {"rounds up into e = 1",
       kEncodeOnly,
       (2.0 - std::ldexp(1.0, -40)) * kSmall / 2,
       {0x01, 0, 0, 0, 0, 0},
       kSmall},
      {"subnormal double becomes 0",
       kEncodeOnly,
       std::numeric_limits<double>::denorm_min(),
       {0, 0, 0, 0, 0, 0},
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.direction == kOverflow) {
      // Distinct nonzero bytes, so that a write made before the failure would show.
      std::uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
      EXPECT_FALSE(EncodeFloat48(c.value, bytes));
      const std::uint8_t untouched[6] = {1, 2, 3, 4, 5, 6};
      EXPECT_EQ(std::memcmp(bytes, untouched, 6), 0);
      double stored = 42;
      EXPECT_FALSE(RoundToFloat48(c.value, stored));
      continue;
    }
    if (c.direction != kDecodeOnly) {
      // Filled with a nonzero pattern, so that a zero byte in the result must really have been
      // written.
      std::uint8_t bytes[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
      ASSERT_TRUE(EncodeFloat48(c.value, bytes));
      for (int i = 0; i < 6; ++i) EXPECT_EQ(bytes[i], c.bytes[i]) << "byte " << i;
      double stored = 42;
      ASSERT_TRUE(RoundToFloat48(c.value, stored));
      // Exact comparison works because a stored value has at most 40 significant bits, which a
      // double holds without loss.
      EXPECT_EQ(stored, c.stored);
    }
    // Encode-only rows are decoded too, which ties the expected bytes to the rounded value.
    const double decoded = DecodeFloat48(c.bytes);
    EXPECT_EQ(decoded, c.stored);
    if (c.direction == kBoth) {
      EXPECT_EQ(decoded, c.value);
    }
  }
}

// With the sign and all fraction bits set, each exponent gives its largest magnitude. Even e = 255
// is an ordinary number here, not an infinity or NaN.
TEST(Float48, EveryExponentDecodesToAFiniteValue) {
  for (int e = 0; e <= 255; ++e) {
    const std::uint8_t bytes[6] = {static_cast<std::uint8_t>(e), 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const double v = DecodeFloat48(bytes);
    ASSERT_TRUE(std::isfinite(v)) << "e = " << e;
    // e = 0 stands for zero whatever the other bytes hold, so the formula starts at e = 1.
    if (e > 0) {
      EXPECT_EQ(v, -(2.0 - std::ldexp(1.0, -39)) * std::ldexp(1.0, e - 129));
    }
  }
}

}  // namespace
}  // namespace traseu
