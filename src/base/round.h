#pragma once
#include <cmath>
#include <cstdint>

namespace traseu {

// Nearest integer to v, an exact half going to the even neighbour (302.5 gives 302,
// 319.5 gives 320), saturated to the 16-bit range -32768..32767 instead of wrapping.
// A NaN gives -32768, which lies off every canvas. The one place where reals become pixels;
// inline, as every star of the catalogue passes through it twice.
inline int Round(double v) {
  if (std::isnan(v)) return -32768;
  if (v <= -32768.0) return -32768;
  if (v >= 32767.0) return 32767;
  // rint follows the current rounding mode, which the program never changes from
  // round-to-nearest-even: 302.5 gives 302, 319.5 gives 320. It differs from nearbyint only in
  // the inexact flag, which nothing reads, and the compiler does it in place, without a call.
  return static_cast<int>(std::rint(v));
}

// Clamps a pixel sum to the 16-bit range -32768..32767.
inline std::int16_t Saturate16(long long v) {
  if (v < -32768) return -32768;
  if (v > 32767) return 32767;
  return static_cast<std::int16_t>(v);
}

}  // namespace traseu
