#pragma once
#include <cstdint>
#include <vector>

namespace traseu {

// The work buffer of FloodFill: a stack of pixel indices (y * width + x) waiting to be spread
// from, one for each open stretch of a row next to a row already spread. It grows with the
// region being filled (a few entries a row for a margin), never with the canvas, and keeps its
// room from one fill to the next.
struct FloodFillWork {
  std::vector<std::uint32_t> stack;
};

// The one program-wide fill buffer.
extern FloodFillWork floodFillWork;

// Gives the buffer room for the fill of a frame's margin on a canvas of this size (four
// entries a row and a column), so that such a fill does not allocate while it draws.
void ReserveFloodFill(int width, int height);

}  // namespace traseu
