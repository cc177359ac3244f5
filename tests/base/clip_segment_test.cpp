/*
 * Runs ClipSegment on a table of segments against one box and checks the returned flag together
 * with the four coordinates the call changes in place.
 */
#include "base/clip_segment.h"

#include <gtest/gtest.h>

namespace traseu {
namespace {

TEST(ClipSegment, CutsToTheBoxAlongTheSegment) {
  struct Case {
    const char* label;
    double x1, y1, x2, y2;
    bool meets;
    // The ends expected after the call. The diagonal from (-5, -10) has slope 2, so it enters at
    // (0, 0); a miss keeps its input ends.
    double cx1, cy1, cx2, cy2;
  };
  // The box 0..10 by 0..20.
  const Case cases[] = {
      {"inside stays", 1, 2, 9, 18, true, 1, 2, 9, 18},
      {"across the box", -10, 5, 20, 5, true, 0, 5, 10, 5},
      {"diagonal from outside", -5, -10, 5, 10, true, 0, 0, 5, 10},
      {"backwards", 20, 5, 5, 5, true, 10, 5, 5, 5},
      {"beside the box", 11, 0, 11, 20, false, 11, 0, 11, 20},
      {"misses a corner", -2, 1, 1, -2, false, -2, 1, 1, -2},
      {"a point inside", 3, 3, 3, 3, true, 3, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 10, 20), c.meets);
    EXPECT_DOUBLE_EQ(x1, c.cx1);
    EXPECT_DOUBLE_EQ(y1, c.cy1);
    EXPECT_DOUBLE_EQ(x2, c.cx2);
    EXPECT_DOUBLE_EQ(y2, c.cy2);
  }
}

}  // namespace
}  // namespace traseu
