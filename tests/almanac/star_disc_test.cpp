// The star discs' diameter d = s x 0.3 x 9^((L - m) / (L + 1.5)) mm: the values worked out by
// hand at the ends and the middle of the range for several limits, and the properties asked
// of it: never under 0.3 mm (times the paper's scale), 2.5 to 3 mm at magnitude -1.5, every
// magnitude brighter a larger disc by one factor.
#include "almanac/star_disc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace traseu {
namespace {

using almanac::StarDiameter;

TEST(StarDisc, TheFormulasValues) {
  struct Case {
    double m, limit, scale, want;  // mm
  };
  const Case cases[] = {
      {-1.5, 6, 1, 2.7},  {6, 6, 1, 0.3},        {2.25, 6, 1, 0.9},  // halfway: 0.3 x 9^(1/2)
      {-1.5, 9, 1, 2.7},  {9, 9, 1, 0.3},        {3.75, 9, 1, 0.9},  //
      {5.25, 12, 1, 0.9}, {-3, 6, 1, 2.7},       {8, 6, 1, 0.3},     // taken within -1.5..limit
      {2.25, 6, 2, 1.8},  {6, 6, 1.414, 0.4242},                     // times the paper's scale
      {-1, -3, 1, 0.3},   {-1.5, -3, 1, 2.7},                        // a limit below -1 is -1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m " << c.m << " limit " << c.limit << " scale " << c.scale);
    EXPECT_NEAR(StarDiameter(c.m, c.limit, c.scale), c.want, 1e-9);
  }
}

TEST(StarDisc, TheFaintestAreSeenAndTheBrightGradedAtEveryLimit) {
  for (double limit : {3.0, 4.5, 6.0, 7.5, 9.0, 12.0, 14.0}) {
    SCOPED_TRACE(limit);
    const double brightest = StarDiameter(-1.5, limit, 1);
    EXPECT_GE(brightest, 2.5);
    EXPECT_LE(brightest, 3.0);
    EXPECT_NEAR(StarDiameter(limit - 1e-9, limit, 1), 0.3, 1e-6);
    double previous = 0;
    for (double m = limit; m >= -1.5; m -= 0.25) {
      const double d = StarDiameter(m, limit, 1);
      EXPECT_GE(d, 0.3 - 1e-12);
      EXPECT_GT(d, previous) << "m " << m;
      previous = d;
    }
    // One whole magnitude brighter, one factor larger, wherever it is.
    const double factor = StarDiameter(-0.5, limit, 1) / StarDiameter(0.5, limit, 1);
    EXPECT_GT(factor, 1.1);
    for (double m = 0; m + 1 <= limit; m += 1)
      EXPECT_NEAR(StarDiameter(m, limit, 1) / StarDiameter(m + 1, limit, 1), factor, 1e-9);
  }
}

}  // namespace
}  // namespace traseu
