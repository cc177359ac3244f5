#pragma once
#include <cstdint>
#include <vector>

#include "display/draw_target.h"
#include "sky/chart_settings.h"

namespace traseu {

// The parts of a chart that date labels must keep clear of, as pixel masks of the canvas size.
// Label placement and the overlap count draw them alone into a scratch canvas of their own
// (display/draw_target.h): the program-wide canvas and record are not touched, at any time.
struct ChartMasks {
  int width = 0;
  int height = 0;
  // Per pixel: 0 a frame pixel; 1 outside the frame (every part that reaches the canvas edge);
  // 2, 3, ... each part the frame encloses (the two strips of the band, the field), numbered
  // in the order their first pixel comes row by row. Parts are 4-connected.
  std::vector<std::int16_t> part;
  // Per pixel: 1 inside the box of a scale or title text, or lit by a scale tick.
  std::vector<std::uint8_t> scale;
  // Per pixel, what the sky pass draws there (DrawSkyMasks; all 0 until then): kSkyName for a
  // constellation name's text pixel, kSkyStar for the symbol of a star brighter than
  // magnitude 3, kSkyLine for a figure line's pixel. Only what the settings ask to be drawn.
  std::vector<std::uint8_t> sky;
};

constexpr std::uint8_t kSkyName = 1;
constexpr std::uint8_t kSkyStar = 2;
constexpr std::uint8_t kSkyLine = 4;

// A canvas pixel.
struct Pixel {
  int x = 0;
  int y = 0;
};

// Draws the frame, then the band or field scale, of the settings' layout alone into scratch
// (started here, StartScratch: the size of the program-wide canvas) and fills masks, of that
// size. Leaves scratch cleared, its settings as the drawing left them.
void DrawChartMasks(const ChartSettings& settings, ScratchCanvas& scratch, ChartMasks& masks);

// Draws the names, the stars brighter than magnitude 3 (and than the limiting magnitude) and
// the figure lines of the settings' chart alone into scratch, each from the file at its path (a
// null path draws nothing of its kind), and fills masks.sky; masks and scratch must come from
// DrawChartMasks. Leaves scratch cleared and the CurrentPoint at (-10, -10). Throws Failure as
// the star pass and the figures do.
void DrawSkyMasks(const ChartSettings& settings, const char* catalogue, const char* figures,
                  ScratchCanvas& scratch, ChartMasks& masks);

// The sky flags at a pixel, 0 off the canvas.
std::uint8_t SkyAt(const ChartMasks& masks, int x, int y);

// The part number at a pixel, -1 off the canvas.
int PartAt(const ChartMasks& masks, int x, int y);

// True when the pixel lies on the scale mask (false off the canvas).
bool ScaleAt(const ChartMasks& masks, int x, int y);

// Clears the scratch canvas to black and empties its record, keeping its size and settings.
void ClearScratch(ScratchCanvas& scratch);

// Appends to pixels every lit pixel of the scratch canvas in the box [x1, x2] x [y1, y2]
// (clipped to it), row by row, and blacks them out again.
void TakeLitPixels(ScratchCanvas& scratch, int x1, int y1, int x2, int y2,
                   std::vector<Pixel>& pixels);

// The same on the program-wide canvas and record, for tests and tools that draw there alone:
// ClearScratch clears it to black and empties the record, keeping the canvas size.
void ClearScratch();
void TakeLitPixels(int x1, int y1, int x2, int y2, std::vector<Pixel>& pixels);

// The smallest box [x1, x2] x [y1, y2] holding every pixel; pixels must not be empty.
void BoundingBox(const std::vector<Pixel>& pixels, int& x1, int& y1, int& x2, int& y2);

}  // namespace traseu
