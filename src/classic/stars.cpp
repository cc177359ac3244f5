#include "classic/stars.h"

#include "classic/current_point.h"
#include "classic/layout_projection.h"
#include "display/graphics.h"
#include "display/graphics_state.h"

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

// What DrawStars hands to each record.
struct StarPass {
  const ChartSettings* settings = nullptr;
};

// Places and draws the star of one record.
void DrawRecord(const CatalogueStar& star, void* context) {
  const ChartSettings& settings = *static_cast<StarPass*>(context)->settings;
  ResetCurrentPoint();
  // Only the three reals at the front matter to the chart; the rest of the record is left.
  if (star.magnitude < settings.limitingMagnitude)
    ProjectIntoLayout(settings, star.alpha, star.delta, {.band = true, .field = true});
  // Every record draws its symbol: one that was not placed sits at (-10, -10), off the screen.
  SetColor(settings.starColour);
  DrawStarSymbol(star.magnitude);
}

}  // namespace

void DrawStars(const ChartSettings& settings, const char* path) {
  StarPass pass{&settings};
  ReadCatalogue(path, DrawRecord, &pass);
}

}  // namespace traseu
