#pragma once
#include "sky/pixel_grid.h"

namespace traseu {

// The pixel grid of the program-wide canvas: GetMaxX and GetMaxY.
PixelGrid CanvasGrid();

}  // namespace traseu
