#pragma once
#include <bit>
#include <cstdint>

namespace traseu {

// The catalogue's 6-byte real: byte 0 exponent e (0 means the value 0), bytes 1..5 a 39-bit
// fraction f (least significant first) with the sign in bit 7 of byte 5; the value is
// (-1)^sign * (1 + f / 2^39) * 2^(e - 129). 1.0 is 81 00 00 00 00 00.

// Any 6 bytes decode to a finite value. Inline: the star pass decodes three a record.
inline double DecodeFloat48(const std::uint8_t bytes[6]) {
  // The 40 bits after the exponent byte, least significant byte first: the sign on top, then
  // the 39 fraction bits. Written out byte by byte, the compiler reads them in one go.
  const std::uint64_t f = std::uint64_t{bytes[1]} | std::uint64_t{bytes[2]} << 8 |
                          std::uint64_t{bytes[3]} << 16 | std::uint64_t{bytes[4]} << 24 |
                          std::uint64_t{bytes[5]} << 32;
  const std::uint64_t e = bytes[0];
  // The same value as a double, built from its fields: e - 129 lies in -128..126, well inside
  // the double's normal range, and the 39 fraction bits fill the top of its 52, so every pattern
  // gives a finite value exactly. e = 0 is the value 0 whatever the other bytes.
  const std::uint64_t sign = f >> 39;
  const std::uint64_t fraction = f & ((std::uint64_t{1} << 39) - 1);
  const std::uint64_t bits = sign << 63 | (e - 129 + 1023) << 52 | fraction << 13;
  return e == 0 ? 0.0 : std::bit_cast<double>(bits);
}

// Rounds to 40 significant bits, upward in magnitude when the first dropped bit is 1; a value
// too small for e = 1 becomes 0. Returns false (bytes untouched) when the value is too large for
// e = 255, or is not finite; the caller turns that into its error report.
bool EncodeFloat48(double value, std::uint8_t bytes[6]);

// The value rounded to Float48 precision, as stored; false on overflow as above.
bool RoundToFloat48(double value, double& stored);

}  // namespace traseu
