#pragma once

namespace traseu {

// The classic chart's pixel grid: the largest x and y of its canvas (639 and 479 at 640 by
// 480). The figure rules and the figure reader measure on it, for either style, so that both
// keep and name the same figures.
struct PixelGrid {
  int maxX = 639;
  int maxY = 479;
};

}  // namespace traseu
