#include "ephemeris/apparent_longitude.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/planet_geometry.h"

namespace traseu {
namespace {

TEST(ApparentEcliptic, TheSunsLongitudeAtThe2024EquinoxesAndSolstices) {
  // The instants published to the minute (UT) for 2024: the Sun's apparent longitude of date is
  // then 0, 90, 180 and 270 degrees. Leaving out the aberration (20") would move them by 8
  // minutes, the nutation (here up to 17") by up to 7.
  struct Case {
    int day, month, hour, minute;
    double longitude;
  };
  const Case cases[] = {
      {20, 3, 3, 6, 0.0}, {20, 6, 20, 51, 90.0}, {22, 9, 12, 44, 180.0}, {21, 12, 9, 21, 270.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.longitude);
    const double ut = JulianDayOfDate(c.hour, c.minute, 0, 0, c.day, c.month, 2024, 0.0);
    const double tt = TerrestrialOfUniversal(ut);
    const ApparentEcliptic now = ApparentEclipticAt(4, tt);
    const ApparentEcliptic later = ApparentEclipticAt(4, tt + 1.0 / 24.0);
    const double perMinute = AngleDifference(later.sunLongitude, now.sunLongitude) / 60.0;
    const double minutes = AngleDifference(now.sunLongitude, c.longitude) / perMinute;
    // Half a minute of rounding, and a little for the theory.
    EXPECT_LT(std::fabs(minutes), 0.7);
  }
}

TEST(ApparentEcliptic, ElongationAndLongitudeFromTheSunAgree) {
  // Near the ecliptic the elongation is the size of the longitude difference; east is positive.
  // Venus on 1 January 2027 stands far west of the Sun, a morning planet.
  const ApparentEcliptic venus = ApparentEclipticAt(2, JulianDay(1, 1, 2027));
  EXPECT_LT(LongitudeFromSun(venus), -40.0);
  EXPECT_NEAR(venus.elongation, std::fabs(LongitudeFromSun(venus)), 2.0);
  EXPECT_NEAR(AngleDifference(10.0, 350.0), 20.0, 1e-12);
  EXPECT_NEAR(AngleDifference(350.0, 10.0), -20.0, 1e-12);
  EXPECT_EQ(AngleDifference(180.0, 0.0), 180.0);
}

TEST(PlanetGeometry, TheEarthsVelocityIsTheRateOfItsPosition) {
  const double day = 2461456.16;
  PlanetGeometry g;
  PlanetGeometryAt(3, day, g);
  PlanetGeometry before;
  PlanetGeometry after;
  PlanetGeometryAt(3, day - 0.01, before);
  PlanetGeometryAt(3, day + 0.01, after);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(g.earthVelocity[k], (after.earth[k] - before.earth[k]) / 0.02, 1e-9);
  }
  // About 30 km/s, 0.0172 AU a day.
  EXPECT_NEAR(std::hypot(g.earthVelocity[0], g.earthVelocity[1], g.earthVelocity[2]), 0.0172,
              0.0004);
}

}  // namespace
}  // namespace traseu
