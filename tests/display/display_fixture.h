#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/canvas.h"
#include "display/graphics.h"

namespace traseu::test {

// Opens the graphics screen on a fresh canvas of the given size.
inline void OpenCanvas(int width, int height) {
  ResizeCanvas(width, height);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
}

// The box of the pixels that are not black; count 0 when there are none.
struct LitPixels {
  int minX = 0, minY = 0, maxX = 0, maxY = 0, count = 0;
};

inline LitPixels FindLit() {
  LitPixels lit;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (CanvasPixel(x, y) == 0) continue;
      if (lit.count == 0) {
        lit.minX = lit.maxX = x;
        lit.minY = lit.maxY = y;
      }
      lit.minX = std::min(lit.minX, x);
      lit.maxX = std::max(lit.maxX, x);
      lit.minY = std::min(lit.minY, y);
      lit.maxY = std::max(lit.maxY, y);
      ++lit.count;
    }
  }
  return lit;
}

inline void Clear() { canvas.pixels.assign(canvas.pixels.size(), 0); }

}  // namespace traseu::test
