/*
 * Holds the shared raster as one flat row-by-row array of colour numbers and turns such numbers
 * into RGB for screen or print.
 */
#include "display/canvas.h"

#include <algorithm>
#include <cstddef>

namespace traseu {

Canvas canvas{640, 480, std::vector<std::uint8_t>(640 * 480, 0)};

void ResizeCanvas(int width, int height) {
  // Coordinates are 16-bit, so a side beyond 32767 pixels could never be drawn on.
  canvas.width = std::clamp(width, 1, 32767);
  canvas.height = std::clamp(height, 1, 32767);
  // Uses the clamped sides: asking for 0 by 480 gives 480 pixels. Earlier pointers into pixels may
  // dangle afterwards.
  canvas.pixels.assign(
      static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height), 0);
}

int CanvasPixel(int x, int y) {
  // Without the test on x, pixel (640, 0) of a 640-wide canvas would read index 640, the start of
  // row 1.
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return -1;
  return canvas.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) +
                       static_cast<std::size_t>(x)];
}

std::uint32_t PaletteRgb(int colour) {
  static constexpr std::uint32_t kPalette[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  // Masking keeps the index in range: 17 gives 1, -1 gives 15.
  return kPalette[colour & 15];
}

std::uint32_t PrintPaletteRgb(int colour) {
  static constexpr std::uint32_t kPrint[16] = {
      0xFFFFFF, 0x000080, 0x006400, 0x006B6B, 0x8B0000, 0x7A007A, 0x7A3D00, 0x6E6E6E,
      0x3C3C3C, 0x2846D2, 0x2E8B2E, 0x008CA0, 0xD21E1E, 0xC000C0, 0xA07800, 0x000000,
  };
  return kPrint[colour & 15];
}

}  // namespace traseu
