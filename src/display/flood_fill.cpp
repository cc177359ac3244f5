#include "display/flood_fill.h"

#include <cstddef>
#include <cstdint>

#include "display/canvas.h"
#include "display/draw_target.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "display/record.h"

namespace traseu {

FloodFillWork floodFillWork;

void ReserveFloodFill(int width, int height) {
  const std::size_t rowsAndColumns = static_cast<std::size_t>(width > 0 ? width : 0) +
                                     static_cast<std::size_t>(height > 0 ? height : 0);
  floodFillWork.stack.reserve(4 * rowsAndColumns + 64);
}

void SetFillStyle(int pattern, int colour) {
  (void)pattern;  // every fill is solid
  graphicsState.fillColour = WrapColour(colour);
}

void FloodFill(int x, int y, int border) {
  Canvas& target = *drawTarget.canvas;
  GraphicsRecord& record = *drawTarget.record;
  const int width = target.width;
  const int height = target.height;
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const std::uint8_t stop = static_cast<std::uint8_t>(WrapColour(border));
  std::uint8_t* pixels = target.pixels.data();
  // Reached pixels are marked 16 while the fill spreads (so pixels already of the fill colour
  // are passed through, not mistaken for reached ones) and painted at the end.
  constexpr std::uint8_t kReached = 16;
  const auto open = [&](std::size_t at) { return pixels[at] != stop && pixels[at] < kReached; };
  const auto seed =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  if (!open(seed)) return;

  std::vector<std::uint32_t>& stack = floodFillWork.stack;
  stack.clear();
  pixels[seed] = kReached;
  stack.push_back(static_cast<std::uint32_t>(seed));
  int top = y, bottom = y;
  while (!stack.empty()) {
    const std::size_t at = stack.back();
    stack.pop_back();
    const int row = static_cast<int>(at / static_cast<std::size_t>(width));
    const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    // Spread along the row from the popped pixel, then queue one pixel of every open stretch
    // of the rows above and below this span. A queued pixel is marked at once, so it is
    // queued only once.
    std::size_t left = at, right = at;
    while (left > rowStart && open(left - 1)) pixels[--left] = kReached;
    while (right + 1 < rowStart + static_cast<std::size_t>(width) && open(right + 1))
      pixels[++right] = kReached;
    if (row < top) top = row;
    if (row > bottom) bottom = row;
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= height) continue;
      const std::size_t shift = static_cast<std::size_t>(next) * static_cast<std::size_t>(width);
      bool inStretch = false;
      for (std::size_t i = left - rowStart; i <= right - rowStart; ++i) {
        const std::size_t n = shift + i;
        if (open(n)) {
          if (!inStretch) {
            pixels[n] = kReached;
            stack.push_back(static_cast<std::uint32_t>(n));
          }
          inStretch = true;
        } else {
          inStretch = false;
        }
      }
    }
  }

  // Paint the reached pixels and keep them, row by row, as runs for the vector exports.
  const auto fill = static_cast<std::uint8_t>(graphicsState.fillColour);
  StartFillRecord(record, fill);
  for (int row = top; row <= bottom; ++row) {
    std::uint8_t* line = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    int runStart = -1;
    for (int i = 0; i <= width; ++i) {
      const bool reached = i < width && line[i] == kReached;
      if (reached) {
        line[i] = fill;
        if (runStart < 0) runStart = i;
      } else if (runStart >= 0) {
        RecordFillRun(record, row, runStart, i - 1);
        runStart = -1;
      }
    }
  }
}

}  // namespace traseu
