/*
 * Draws lines, rectangles and single pixels into the drawing target's canvas, under the settings
 * held in graphicsState. LineTo and Rectangle go through Line, so clipping, recording and the
 * window tick happen there once for all three. Starting and restarting the screen work on the
 * program-wide canvas and record instead, whatever the drawing target is.
 */
#include "display/graphics.h"

#include <cstddef>
#include <cstdint>

#include "display/canvas.h"
#include "display/draw_target.h"
#include "display/flood_fill.h"
#include "display/graphics_state.h"
#include "display/raster_line.h"
#include "display/record.h"
#include "display/window.h"

namespace traseu {

GraphicsState graphicsState;

void RestartGraph() {
  const std::size_t size =
      static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
  // ResizeCanvas runs only when the pixel buffer does not match width times height; a restart at
  // an unchanged size just zeroes the pixels in place.
  if (canvas.pixels.size() != size) ResizeCanvas(canvas.width, canvas.height);
  canvas.pixels.assign(canvas.pixels.size(), 0);
  ReserveRecord(canvas.width, canvas.height);
  ReserveFloodFill(canvas.width, canvas.height);
  ClearRecord();
  // This also resets open to false, so open has to be set after it.
  graphicsState = GraphicsState{};
  graphicsState.open = true;
}

void InitGraph(int& driver, int& mode, const char* path) {
  (void)driver;
  (void)path;
  mode = 0;
  RestartGraph();
  OpenWindow();
}

void CloseGraph() {
  CloseWindow();
  graphicsState.open = false;
}

int GetMaxX() { return drawTarget.canvas->width - 1; }
int GetMaxY() { return drawTarget.canvas->height - 1; }

void SetColor(int colour) { graphicsState.colour = WrapColour(colour); }

void SetLineStyle(int style, unsigned pattern, int thickness) {
  (void)pattern;
  (void)thickness;
  graphicsState.lineStyle = style == DottedLn ? DottedLn : SolidLn;
}

void Line(int x1, int y1, int x2, int y2) {
  VisibleLine visible;
  // A line wholly off the canvas is neither recorded nor ticked. A dotted line counts as visible
  // even if its only pixel on the canvas has an odd coordinate and stays unlit.
  if (!RasterLine(*drawTarget.canvas, x1, y1, x2, y2, graphicsState.colour,
                  graphicsState.lineStyle == DottedLn, visible))
    return;
  RecordLine(*drawTarget.record, visible.x1, visible.y1, visible.x2, visible.y2,
             graphicsState.colour, graphicsState.lineStyle, visible.yMajor);
  WindowTick();
}

void MoveTo(int x, int y) {
  graphicsState.currentX = x;
  graphicsState.currentY = y;
}

void LineTo(int x, int y) {
  // Line clips only what it draws; the position then moves to the unclipped (x, y), so a path that
  // leaves the canvas comes back at the right slope.
  Line(graphicsState.currentX, graphicsState.currentY, x, y);
  MoveTo(x, y);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void PutPixel(int x, int y, int colour) {
  Canvas& target = *drawTarget.canvas;
  if (x < 0 || y < 0 || x >= target.width || y >= target.height) return;
  // Wrapped once, so that the canvas and the record get the same number: 17 is stored as 1 in
  // both.
  const int c = WrapColour(colour);
  target.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) +
                static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(c);
  RecordPixel(*drawTarget.record, x, y, c);
  WindowTick();
}

void SetTextStyle(int font, int direction, int size) {
  (void)font;
  (void)direction;
  graphicsState.textSize = size < 1 ? 1 : (size > 10 ? 10 : size);
}

}  // namespace traseu
