/*
 * Checks that BandInRange accepts a difference only when its absolute value is strictly below the
 * limit, so a limit of zero admits nothing, not even zero.
 */
#include "geometry/band.h"

#include <gtest/gtest.h>

namespace traseu {
namespace {

TEST(BandRange, BothBoundsExcluded) {
  struct Case {
    double delta;
    int deltamax;
    bool want;
  };
  const Case cases[] = {
      {30, 30, false}, {-30, 30, false}, {29.999999, 30, true}, {-29.999999, 30, true},
      {0, 30, true},   {45, 30, false},  {0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta << " in " << c.deltamax);
    EXPECT_EQ(BandInRange(c.delta, c.deltamax), c.want);
  }
}

}  // namespace

}  // namespace traseu
