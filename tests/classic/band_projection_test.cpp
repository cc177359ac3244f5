#include "classic/pixel_projection.h"

#include <gtest/gtest.h>

#include "display/canvas.h"
#include "display/graphics.h"
#include "classic/current_point.h"

namespace traseu {
namespace {

void OpenScreen(int width, int height) {
  ResizeCanvas(width, height);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  ResetCurrentPoint();
}

TEST(BandProjection, PlacesOnA640By480Screen) {
  OpenScreen(640, 480);  // margin 17, deltamax 30, so W = 605
  struct Case {
    double alpha, delta;
    int x, y;
  };
  // 12.001 rounds onto GetMaxX - margin and so belongs to the lower strip; 12.01 does not.
  const Case cases[] = {
      {24, 0, 17, 121},      // the left edge of the upper strip
      {18, 0, 319, 121},     // 17 + 302.5 goes to the even 319
      {18, 30, 319, 17},     // +deltamax on the top edge
      {18, -30, 319, 225},   // -deltamax on the bottom edge
      {12, 0, 17, 359},      // the left edge of the lower strip, not the right of the upper
      {12.001, 0, 17, 359},  // the same
      {12.01, 0, 621, 121},  // the upper strip, one pixel inside its right edge
      {6, 0, 320, 359},      // 17 + 302.5 + 605 - 605
      {6, 30, 320, 255},     // +deltamax on the lower strip's top edge
      {6, -30, 320, 463},    // odd GetMaxY: one row below the lower frame at 462
      {0, 0, 622, 359},      // the right edge of the lower strip
      {18, 40, 319, -18},    // beyond deltamax: above the strip, still projected
      {25, 0, -33, 121},     // beyond 24h: left of the upper strip
      {-1, 0, 672, 359},     // below 0h: right of the lower strip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " delta " << c.delta);
    ResetCurrentPoint();
    BandProject(c.alpha, c.delta, 17, 30);
    EXPECT_EQ(currentPoint.x, c.x);
    EXPECT_EQ(currentPoint.y, c.y);
  }
}

TEST(BandProjection, EvenScreenHeightPutsTheBottomRowOnTheFrame) {
  // 481 rows: GetMaxY / 2 is 240 exactly, so -deltamax lands on the lower frame's bottom edge
  // GetMaxY - margin = 463, where on 480 rows it lies one row below it.
  OpenScreen(640, 481);
  BandProject(6, -30, 17, 30);
  EXPECT_EQ(currentPoint.x, 320);
  EXPECT_EQ(currentPoint.y, 463);
  BandProject(6, 30, 17, 30);
  EXPECT_EQ(currentPoint.y, 255);  // the lower frame's top edge Round(240) + 15
}

TEST(BandProjection, ZeroDeltamaxLeavesTheCurrentPoint) {
  OpenScreen(640, 480);
  ResetCurrentPoint();
  BandProject(6, 0, 17, 0);
  EXPECT_EQ(currentPoint.x, -10);
  EXPECT_EQ(currentPoint.y, -10);
}

}  // namespace
}  // namespace traseu
