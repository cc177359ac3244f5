/*
 * Gives the program-wide canvas's largest coordinates, read afresh on each call.
 */
#include "classic/canvas_grid.h"

#include "display/graphics.h"

namespace traseu {

PixelGrid CanvasGrid() { return {GetMaxX(), GetMaxY()}; }

}  // namespace traseu
