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
// the canvas or in the record. So the colour is set once for the block, and a record that is
// not placed only resets the CurrentPoint: the same canvas, record and state at the end.
void DrawBlock(const CatalogueStar* stars, std::size_t count, void* context) {
  const StarPass& pass = *static_cast<StarPass*>(context);
  const double limit = pass.settings->limitingMagnitude;
  const LayoutPlan layout = pass.layout;
  SetColor(pass.settings->starColour);
  for (std::size_t i = 0; i < count; ++i) {
    const CatalogueStar& star = stars[i];
    long long x = 0;
    long long y = 0;
    if (star.magnitude < limit && PlannedPixel(layout, star.alpha, star.delta, x, y)) {
      StoreCurrentPoint(x, y);
      DrawStarSymbol(star.magnitude);
    } else {
      ResetCurrentPoint();
    }
  }
}

}  // namespace

void DrawStars(const ChartSettings& settings, const char* path) {
  StarPass pass{&settings, PlanLayout(settings, CanvasGrid(), {.band = true, .field = true})};
  ReadCatalogueBlocks(path, DrawBlock, &pass);
}

}  // namespace traseu
