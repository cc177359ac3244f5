#pragma once
#include <cstdint>
#include <vector>

namespace traseu {

// The work buffer of FloodFill: a stack of pixel indices (y * width + x) waiting to be spread
// from. Every pixel is pushed at most once per fill, so width * height entries always suffice.
struct FloodFillWork {
  std::vector<std::uint32_t> stack;
};

// The one program-wide fill buffer.
extern FloodFillWork floodFillWork;

// Makes the buffer large enough for a canvas of this size; allocates only when it grows.
void ReserveFloodFill(int width, int height);

}  // namespace traseu
