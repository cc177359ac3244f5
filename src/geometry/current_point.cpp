/*
 * Keeps the one shared pixel position, clamping each coordinate separately so that large values
 * cannot wrap.
 */
#include "geometry/current_point.h"

#include "geometry/round.h"

namespace traseu {

CurrentPoint currentPoint;

void ResetCurrentPoint() { currentPoint = CurrentPoint{}; }

void StoreCurrentPoint(long long x, long long y) {
  currentPoint.x = Saturate16(x);
  currentPoint.y = Saturate16(y);
}

}  // namespace traseu
