#include "classic/stars.h"

#include <cstddef>

#include "classic/canvas_grid.h"
#include "classic/current_point.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "sky/layout_pixel.h"

namespace traseu {

void DrawStarSymbol(double magnitude) {
  const int x = currentPoint.x;
  const int y = currentPoint.y;
  if (magnitude < -1.5) return;
  if (magnitude < 0) {  // 21 pixels: a 5 by 5 square without its corners
    Line(x - 2, y, x + 2, y);
    Line(x - 2, y - 1, x + 2, y - 1);
    Line(x - 2, y + 1, x + 2, y + 1);
    Line(x - 1, y - 2, x + 1, y - 2);
    Line(x - 1, y + 2, x + 1, y + 2);
  } else if (magnitude < 1) {  // 11 pixels: a 3 by 3 square, one more each side of its middle
    Line(x - 2, y, x + 2, y);
    Line(x, y - 1, x, y + 1);
    Line(x - 1, y - 1, x - 1, y + 1);
    Line(x + 1, y - 1, x + 1, y + 1);
  } else if (magnitude < 2) {  // 6 pixels: 3 wide, rows y and y + 1
    Line(x - 1, y, x + 1, y);
    Line(x - 1, y + 1, x + 1, y + 1);
  } else if (magnitude < 3) {  // the four neighbours; the centre stays unlit
    const int colour = graphicsState.colour;
    PutPixel(x - 1, y, colour);
    PutPixel(x + 1, y, colour);
    PutPixel(x, y - 1, colour);
    PutPixel(x, y + 1, colour);
  } else if (magnitude < 4) {
    Line(x, y, x + 1, y);
  } else {
    PutPixel(x, y, graphicsState.colour);
  }
}

namespace {

// What DrawStars hands to each block of records: the settings and the layout planned for them.
struct StarPass {
  const ChartSettings* settings = nullptr;
  LayoutPlan layout;
};

// Places and draws the stars of one block of records. Every record resets the CurrentPoint,
// sets the star colour and draws its symbol at the CurrentPoint; a record that is not placed
// draws at (-10, -10), where every symbol falls wholly off the canvas and leaves nothing, on
// the canvas or in the record. So the colour is set once for the block, the records of a chunk
// that are placed are picked out first without a branch (half of them fail the band's test, in
// no order a branch could predict), then those are projected and drawn in their order, and the
// CurrentPoint is reset at the end when the last record was not placed: the same canvas, record
// and state at the end.
void DrawBlock(const CatalogueStar* stars, std::size_t count, void* context) {
  const StarPass& pass = *static_cast<StarPass*>(context);
  const double limit = pass.settings->limitingMagnitude;
  const LayoutPlan layout = pass.layout;
  SetColor(pass.settings->starColour);
  constexpr std::size_t kChunk = 256;
  std::size_t placed[kChunk];
  bool lastPlaced = false;
  for (std::size_t first = 0; first < count; first += kChunk) {
    const std::size_t end = count - first < kChunk ? count : first + kChunk;
    std::size_t n = 0;
    for (std::size_t i = first; i < end; ++i) {
      const CatalogueStar& star = stars[i];
      lastPlaced = (star.magnitude < limit) & PlannedInRange(layout, star.alpha, star.delta);
      placed[n] = i;
      n += static_cast<std::size_t>(lastPlaced);
    }
    for (std::size_t k = 0; k < n; ++k) {
      const CatalogueStar& star = stars[placed[k]];
      long long x = 0;
      long long y = 0;
      PlannedPixelInRange(layout, star.alpha, star.delta, x, y);
      StoreCurrentPoint(x, y);
      DrawStarSymbol(star.magnitude);
    }
  }
  if (!lastPlaced) ResetCurrentPoint();
}

}  // namespace

void DrawStars(const ChartSettings& settings, const char* path) {
  StarPass pass{&settings, PlanLayout(settings, CanvasGrid(), {.band = true, .field = true})};
  ReadCatalogueBlocks(path, DrawBlock, &pass);
}

}  // namespace traseu
