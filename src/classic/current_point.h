#pragma once
#include <cstdint>

namespace traseu {

// The projected position handed from the projections to the drawing code, in pixels.
// (-10, -10) means "no position set": whatever is drawn there falls off the screen.
struct CurrentPoint {
  std::int16_t x = -10;
  std::int16_t y = -10;
};

// The one program-wide CurrentPoint. Only BandProject and FieldToScreen store positions
// into it (through StoreCurrentPoint); everyone else resets it or reads it.
extern CurrentPoint currentPoint;

// Sets the CurrentPoint to (-10, -10).
void ResetCurrentPoint();

// Stores a position, each coordinate saturated to the 16-bit range. For the projections only.
void StoreCurrentPoint(long long x, long long y);

}  // namespace traseu
