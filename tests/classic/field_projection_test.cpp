#include "classic/pixel_projection.h"
#include "geometry/field.h"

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

// The offsets are differences of values given to one decimal; their own error is about 1e-15.
constexpr double kOffsetTolerance = 1e-12;

TEST(FieldProjection, PlacesOnA640By480Screen) {
  OpenScreen(640, 480);  // margin 23, centre 2.5h +15 degrees, field 3h by 30 degrees
  struct Case {
    double alpha, delta, px, py;
    bool inside;
    int x, y;
  };
  const Case cases[] = {
      {2.5, 15, 0, 0, true, 320, 240},  // 319.5 and 239.5 go to the even neighbours
      {1.5, 15, 1, 0, true, 517, 240},
      {3.5, 25, -1, -10, true, 122, 108},  // 239.5 - 131 = 108.5 goes to 108
      {1.0, 0.1, 1.5, 14.9, false, 0, 0},  // |px| = w / 2 exactly: outside
      {2.5, 0, 0, 15, false, 0, 0},        // |py| = h / 2 exactly: outside
      {2.5, 0.0001, 0, 14.9999, true, 320, 436},
      {1.0001, 15, 1.4999, 0, true, 616, 240},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " delta " << c.delta);
    double px = 0, py = 0;
    FieldProject(c.alpha, 2.5, c.delta, 15, 3, px, py);
    EXPECT_NEAR(px, c.px, kOffsetTolerance);
    EXPECT_NEAR(py, c.py, kOffsetTolerance);
    EXPECT_EQ(FieldContains(px, py, 3, 30), c.inside);
    if (!c.inside) continue;
    FieldToScreen(px, py, 3, 30, 23);
    EXPECT_EQ(currentPoint.x, c.x);
    EXPECT_EQ(currentPoint.y, c.y);
  }
}

TEST(FieldProjection, CarriesAcrossTheSeamOnlyForAFieldOnTheSeam) {
  OpenScreen(640, 480);
  struct Case {
    double alpha0, w, alpha, px;
    int x;  // with margin 23; 0 when the point is outside the field
  };
  const Case cases[] = {
      {23.5, 2, 0.2, -0.7, 112},  // the field crosses 24h
      {23.5, 2, 23.0, 0.5, 468},
      {0.5, 2, 23.8, 0.7, 527},  // the field crosses 0h
      {12, 2, 23.9, -11.9, 0},   // a field away from the seam never carries
      {12, 2, 0.1, 11.9, 0},
      {23.5, 2, 5.4, -5.9, 0},  // more than 18 hours away: carried
      {23.5, 2, 5.6, 17.9, 0},  // less: kept
      {23.5, 2, 5.5, 18, 0},    // exactly 18 hours: kept, the test is strict
      {0.5, 2, 18.5, -18, 0},
      {23, 2, 0.5, 22.5, 0},  // alpha0 + w / 2 = 24 exactly does not cross
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.alpha0 << " point " << c.alpha);
    double px = 0, py = 0;
    FieldProject(c.alpha, c.alpha0, 10, 10, c.w, px, py);
    EXPECT_NEAR(px, c.px, kOffsetTolerance);
    EXPECT_EQ(py, 0);
    EXPECT_EQ(FieldContains(px, py, c.w, 10), c.x != 0);
    if (c.x == 0) continue;
    FieldToScreen(px, py, c.w, 10, 23);
    EXPECT_EQ(currentPoint.x, c.x);
    EXPECT_EQ(currentPoint.y, 240);
  }
}

TEST(FieldProjection, FarPointsSaturateInsteadOfWrapping) {
  OpenScreen(640, 480);
  // A distant constellation point in a small field: 20 hours at 593 pixels per 0.01 hour.
  FieldToScreen(20, -5000, 0.01, 1, 23);
  EXPECT_EQ(currentPoint.x, 32767);
  EXPECT_EQ(currentPoint.y, -32768);
  FieldToScreen(-20, 5000, 0.01, 1, 23);
  EXPECT_EQ(currentPoint.x, -32768);
  EXPECT_EQ(currentPoint.y, 32767);
}

TEST(FieldProjection, EmptyFieldLeavesTheCurrentPoint) {
  OpenScreen(640, 480);
  ResetCurrentPoint();
  FieldToScreen(0.5, 1, 0, 10, 23);
  FieldToScreen(0.5, 1, 3, 0, 23);
  EXPECT_EQ(currentPoint.x, -10);
  EXPECT_EQ(currentPoint.y, -10);
  EXPECT_FALSE(FieldContains(0, 0, 0, 10));
}

}  // namespace

}  // namespace traseu
