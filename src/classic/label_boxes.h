#pragma once
#include <vector>

#include "classic/chart_masks.h"
#include "sky/chart_settings.h"

namespace traseu {

// The points of a chart's thirteen date marks, index k = 1..13 as in LabelCorrections.
struct MarkPoints {
  bool seen[14] = {};  // the track has mark k (with some steps the last ones have none)
  int x[14] = {};      // its point, pixels; (-10, -10) for a point outside the field
  int y[14] = {};
};

// Walks the track of the settings once, as DrawTrack does, and notes the point of each mark;
// when dots is not null it gets every point's pixel in order. Draws nothing and leaves the
// CurrentPoint at (-10, -10). The points do not depend on the corrections.
void FindMarkPoints(const ChartSettings& settings, MarkPoints& marks,
                    std::vector<Pixel>* dots = nullptr);

// A box of pixels, both corners included.
struct PixelBox {
  int x1 = 0;
  int y1 = 0;
  int x2 = -1;
  int y2 = -1;
};

// What date label k lights when its point is (x, y) and its corrections (dx, dy), in pixels:
// the box of its two texts (the day text and the month number) and the box of its tick (one
// column), as DrawTrack draws them. Pixels off the canvas are included.
struct DateLabelBoxes {
  PixelBox text;
  PixelBox tick;
};
DateLabelBoxes DateLabelAt(int k, int x, int y, int dx, int dy);

}  // namespace traseu
