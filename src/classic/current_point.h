#pragma once
#include <cstdint>

#include "base/round.h"

namespace traseu {

// The projected position handed from the projections to the drawing code, in pixels.
// (-10, -10) means "no position set": whatever is drawn there falls off the screen.
struct CurrentPoint {
  std::int16_t x = -10;
  std::int16_t y = -10;
};

// The one program-wide CurrentPoint. Only the projections store positions into it (through
// StoreCurrentPoint); everyone else resets it or reads it.
extern CurrentPoint currentPoint;

// Sets the CurrentPoint to (-10, -10). Inline, as the star pass does it for every record.
inline void ResetCurrentPoint() { currentPoint = CurrentPoint{}; }

// Stores a position, each coordinate saturated to the 16-bit range. For the projections only.
inline void StoreCurrentPoint(long long x, long long y) {
  currentPoint.x = Saturate16(x);
  currentPoint.y = Saturate16(y);
}

}  // namespace traseu
