#include "base/round.h"

#include <cmath>

namespace traseu {

int Round(double v) {
  if (std::isnan(v)) return -32768;
  if (v <= -32768.0) return -32768;
  if (v >= 32767.0) return 32767;
  // nearbyint follows the current rounding mode, which the program never changes from
  // round-to-nearest-even: 302.5 gives 302, 319.5 gives 320.
  return static_cast<int>(std::nearbyint(v));
}

std::int16_t Saturate16(long long v) {
  if (v < -32768) return -32768;
  if (v > 32767) return 32767;
  return static_cast<std::int16_t>(v);
}

}  // namespace traseu
