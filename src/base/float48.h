#pragma once
#include <cstdint>

namespace traseu {

// The catalogue's 6-byte real: byte 0 exponent e (0 means the value 0), bytes 1..5 a 39-bit
// fraction f (least significant first) with the sign in bit 7 of byte 5; the value is
// (-1)^sign * (1 + f / 2^39) * 2^(e - 129). 1.0 is 81 00 00 00 00 00.

// Any 6 bytes decode to a finite value.
double DecodeFloat48(const std::uint8_t bytes[6]);

// Rounds to 40 significant bits, upward in magnitude when the first dropped bit is 1; a value
// too small for e = 1 becomes 0. Returns false (bytes untouched) when the value is too large for
// e = 255, or is not finite; the caller turns that into its error report.
bool EncodeFloat48(double value, std::uint8_t bytes[6]);

// The value rounded to Float48 precision, as stored; false on overflow as above.
bool RoundToFloat48(double value, double& stored);

}  // namespace traseu
