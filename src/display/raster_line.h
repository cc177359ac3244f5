#pragma once

namespace traseu {

struct Canvas;

// The part of a line that lies on its canvas: its first and last canvas pixel, and the axis
// along which it was stepped (the dots of a dotted line follow that coordinate's parity).
struct VisibleLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool yMajor = false;
};

// Draws a line into target in colour 0..15, both end points included, clipped to target for any
// int coordinates; records nothing. The pixels do not depend on which end comes
// first: stepping always starts at the end with the smaller major coordinate (x, or y when
// |dy| > |dx|), and the minor coordinate is rounded exactly, a half going away from that end.
// Dotted lights only the pixels whose major coordinate is even. Gives false when no pixel of
// the line lies on target; otherwise fills visible.
bool RasterLine(Canvas& target, int x1, int y1, int x2, int y2, int colour, bool dotted,
                VisibleLine& visible);

}  // namespace traseu
