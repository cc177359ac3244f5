#include "classic/current_point.h"

namespace traseu {

CurrentPoint currentPoint;

}  // namespace traseu
