#pragma once

namespace traseu {

// What the graphics operations remember between calls: the settings of the BGI-style surface.
// InitGraph sets every field to the values written here.
struct GraphicsState {
  int colour = 15;      // 0..15, for lines, rectangles and text
  int lineStyle = 0;    // SolidLn or DottedLn
  int fillColour = 15;  // 0..15, for FloodFill
  int textSize = 4;     // 1..10; 4 gives digits about 7 pixels high
  int currentX = 0;     // current position for LineTo, pixels
  int currentY = 0;
  bool open = false;  // between InitGraph and CloseGraph
};

// The one program-wide graphics state.
extern GraphicsState graphicsState;

// A colour number taken modulo 16 into 0..15: -1 gives 15, 16 gives 0.
inline int WrapColour(int colour) { return colour & 15; }

}  // namespace traseu
