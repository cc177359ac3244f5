#pragma once
#include <cstdint>

namespace traseu {

// Nearest integer to v, an exact half going to the even neighbour (302.5 gives 302,
// 319.5 gives 320), saturated to the 16-bit range -32768..32767 instead of wrapping.
// A NaN gives -32768, which lies off every canvas. The one place where reals become pixels.
int Round(double v);

// Clamps a pixel sum to the 16-bit range -32768..32767.
std::int16_t Saturate16(long long v);

}  // namespace traseu
