#pragma once
#include <cstdint>
#include <vector>

namespace traseu {

// A 16-colour raster that the graphics operations draw into: the program-wide one (what --png
// writes and the window shows), or a scratch one (display/draw_target.h).
// Pixel (x, y) holds a colour number 0..15 at pixels[y * width + x].
struct Canvas {
  int width = 640;
  int height = 480;
  std::vector<std::uint8_t> pixels;
};

// The one program-wide canvas.
extern Canvas canvas;

// Sets the canvas size in pixels and clears it to black; each side is clamped to 1..32767, the
// 16-bit coordinate range. Allocates; called at start-up, never on a drawing path.
void ResizeCanvas(int width, int height);

// Colour number of a pixel, or -1 outside the canvas.
int CanvasPixel(int x, int y);

// The standard 16-colour palette as 0xRRGGBB: 0 black, 1 blue, ... 7 light grey, 8 dark grey,
// ... 15 white.
std::uint32_t PaletteRgb(int colour);

// The print palette as 0xRRGGBB, for charts on white paper: 0 (the background) white, 15 black,
// every other colour a darker tone of its screen colour, distinct from the others on white.
// A colour outside 0..15 is taken modulo 16, as everywhere.
std::uint32_t PrintPaletteRgb(int colour);

}  // namespace traseu
