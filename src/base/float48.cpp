#include "base/float48.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace traseu {

namespace {

constexpr int kExponentBias = 129;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 39;  // the leading 1 of the significand

}  // namespace

bool EncodeFloat48(double value, std::uint8_t bytes[6]) {
  if (!std::isfinite(value)) return false;
  if (value == 0.0) {
    std::memset(bytes, 0, 6);
    return true;
  }
  const bool negative = std::signbit(value);
  int binaryExponent = 0;
  // |value| = m * 2^binaryExponent with m in [0.5, 1), so the significand 2m lies in [1, 2).
  const double m = std::frexp(std::fabs(value), &binaryExponent);
  const double scaled = std::ldexp(m, 40);  // 2m * 2^39, in [2^39, 2^40), exact
  std::uint64_t q = static_cast<std::uint64_t>(scaled);
  if (scaled - static_cast<double>(q) >= 0.5) ++q;  // the first dropped bit is 1: round up
  int e = binaryExponent - 1 + kExponentBias;
  if (q == (kHiddenBit << 1)) {  // 1.111...1 rounded up carries into the exponent
    q = kHiddenBit;
    ++e;
  }
  if (e > 255) return false;
  if (e < 1) {
    std::memset(bytes, 0, 6);
    return true;
  }
  std::uint64_t f = q - kHiddenBit;
  if (negative) f |= kHiddenBit;  // the sign takes the place of the hidden bit
  bytes[0] = static_cast<std::uint8_t>(e);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(f & 0xFF);
    f >>= 8;
  }
  return true;
}

bool RoundToFloat48(double value, double& stored) {
  std::uint8_t bytes[6];
  if (!EncodeFloat48(value, bytes)) return false;
  stored = DecodeFloat48(bytes);
  return true;
}

}  // namespace traseu
