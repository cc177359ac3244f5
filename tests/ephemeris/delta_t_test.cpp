#include "ephemeris/delta_t.h"

#include <gtest/gtest.h>

#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

TEST(DeltaT, FollowsTheMeasuredValuesTheCanonWasFittedTo) {
  // Measured Delta T (seconds) of the canon's Table 2 at the start of these years; the
  // polynomials reproduce them to about a second.
  struct Case {
    double year, want;
  };
  const Case cases[] = {
      {1900.0, -2.8}, {1920.0, 21.2}, {1950.0, 29.1},
      {1980.0, 50.5}, {2000.0, 63.8}, {2005.0, 64.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year);
    EXPECT_NEAR(DeltaTSeconds(c.year), c.want, 0.6);
  }
  // A value printed from the same polynomials for April 2017 (y = 2017 + 3.5 / 12): 70.16 s.
  EXPECT_NEAR(DeltaTSeconds(2017.0 + 3.5 / 12.0), 70.16, 0.005);
}

TEST(DeltaT, PiecesMeetAtTheirBoundaries) {
  // Each polynomial hands over to the next within a fraction of a second; a wrong coefficient
  // shows as a jump.
  const double boundaries[] = {1600, 1700, 1800, 1860, 1900, 1920,
                               1941, 1961, 1986, 2005, 2050, 2150};
  for (double y : boundaries) {
    SCOPED_TRACE(testing::Message() << y);
    EXPECT_NEAR(DeltaTSeconds(y - 1e-9), DeltaTSeconds(y), 1.0);
  }
}

TEST(DeltaT, UniversalAndTerrestrialTimeGoBackAndForth) {
  const double days[] = {JulianDay(1, 1, 1900), JulianDay(19, 2, 2027), JulianDay(31, 12, 2100)};
  for (double ut : days) {
    SCOPED_TRACE(testing::Message() << ut);
    const double tt = TerrestrialOfUniversal(ut);
    EXPECT_NEAR((tt - ut) * 86400.0, DeltaTSeconds(DecimalYearOfJulianDay(ut)), 1e-4);
    EXPECT_NEAR(UniversalOfTerrestrial(tt), ut, 1e-9);
  }
  EXPECT_DOUBLE_EQ(DecimalYearOfJulianDay(JulianDay(1, 1, 2000)), 2000.0);
}

}  // namespace
}  // namespace traseu
