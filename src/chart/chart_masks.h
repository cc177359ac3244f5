#pragma once
#include <cstdint>
#include <vector>

#include "chart/chart_settings.h"

namespace traseu {

// The parts of a chart that date labels must keep clear of, as pixel masks of the canvas size.
// Label placement and the overlap count draw them alone into the program-wide canvas, which
// serves as scratch: only before a pass opens the graphics screen, or after its exports.
struct ChartMasks {
  int width = 0;
  int height = 0;
  // Per pixel: 0 a frame pixel; 1 outside the frame (every part that reaches the canvas edge);
  // 2, 3, ... each part the frame encloses (the two strips of the band, the field), numbered
  // in the order their first pixel comes row by row. Parts are 4-connected.
  std::vector<std::int16_t> part;
  // Per pixel: 1 inside the box of a scale or title text, or lit by a scale tick.
  std::vector<std::uint8_t> scale;
};

// A canvas pixel.
struct Pixel {
  int x = 0;
  int y = 0;
};

// Draws the frame, then the band or field scale, of the settings' layout alone and fills
// masks. Leaves the canvas and the record cleared.
void DrawChartMasks(const ChartSettings& settings, ChartMasks& masks);

// The part number at a pixel, -1 off the canvas.
int PartAt(const ChartMasks& masks, int x, int y);

// True when the pixel lies on the scale mask (false off the canvas).
bool ScaleAt(const ChartMasks& masks, int x, int y);

// Clears the canvas to black and empties the record, keeping the canvas size.
void ClearScratch();

// Appends to pixels every lit canvas pixel in the box [x1, x2] x [y1, y2] (clipped to the
// canvas), row by row, and blacks them out again.
void TakeLitPixels(int x1, int y1, int x2, int y2, std::vector<Pixel>& pixels);

// The smallest box [x1, x2] x [y1, y2] holding every pixel; pixels must not be empty.
void BoundingBox(const std::vector<Pixel>& pixels, int& x1, int& y1, int& x2, int& y2);

}  // namespace traseu
