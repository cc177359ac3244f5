#include "classic/current_point.h"

#include "base/round.h"

namespace traseu {

CurrentPoint currentPoint;

void ResetCurrentPoint() { currentPoint = CurrentPoint{}; }

void StoreCurrentPoint(long long x, long long y) {
  currentPoint.x = Saturate16(x);
  currentPoint.y = Saturate16(y);
}

}  // namespace traseu
