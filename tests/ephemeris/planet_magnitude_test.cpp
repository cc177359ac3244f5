#include "ephemeris/planet_magnitude.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/julian_day.h"
#include "ephemeris/planet_geometry.h"

namespace traseu {
namespace {

// The test cases that Mallama and Hilton publish with their program (Ap_Mag_Output_V3.txt of the
// paper's supplementary code): r, delta, phase angle, the sub-latitudes of Saturn and Uranus, the
// year for Neptune, and V to three decimals.
struct PaperCase {
  int planet;
  double r, delta, phase, sunLatitude, earthLatitude, year;
  double want;
};

TEST(PlanetMagnitude, MatchesThePapersOwnTestValues) {
  const PaperCase cases[] = {
      {1, 0.310295423552, 1.32182643625754, 1.1677, 0, 0, 2000, -2.477},
      {1, 0.413629222334, 0.92644808718613, 90.1662, 0, 0, 2000, 0.181},
      {1, 0.448947624811, 0.56004973217883, 178.7284, 0, 0, 2000, 7.167},
      {2, 0.722722540169, 1.71607489554051, 1.3232, 0, 0, 2000, -3.917},
      {2, 0.721480714554, 0.37762511206278, 124.1348, 0, 0, 2000, -4.916},
      {2, 0.726166592736, 0.28889582420642, 179.1845, 0, 0, 2000, -3.090},  // eq. 4
      {4, 5.446231815414, 6.44985867459088, 0.2446, 0, 0, 2000, -1.667},
      {4, 4.957681473205, 3.95393078136013, 0.3431, 0, 0, 2000, -2.934},
      {4, 5.227587855371, 5.23501920009381, 147.0989, 0, 0, 2000, 0.790},  // eq. 9
      {5, 9.014989659493, 8.03160470546889, 0.1055, -26.224864126755417, -26.332275658328648, 2000,
       -0.552},
      {6, 18.321003215845, 17.3229728525108, 0.0410, -20.29, -20.28, 2000, 5.381},
      {6, 20.096361095266, 21.0888470145276, 0.0568, 1.02, 0.97, 2000, 6.025},
      {6, 19.38003071775, 11.1884243801383, 161.7728, -71.16, 55.11, 2000, 8.318},
      {7, 30.322109867761, 31.3091610098214, 0.0549, 0, 0, 1970.8963, 7.997},
      {7, 30.028181709541, 29.0158521665744, 0.0381, 0, 0, 2009.6299, 7.701},
      {7, 29.94386311956, 0.00940968942251, 88.4363, 0, 0, 2018.1409, -8.296},  // eq. 17
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " phase " << c.phase);
    MagnitudeGeometry g;
    g.sunDistance = c.r;
    g.earthDistance = c.delta;
    g.phaseAngle = c.phase;
    g.sunSubLatitude = c.sunLatitude;
    g.earthSubLatitude = c.earthLatitude;
    g.year = c.year;
    // Published to 0.001, from inputs themselves rounded (the phase angle to 0.0001 degree).
    EXPECT_NEAR(PlanetMagnitude(c.planet, g), c.want, 0.0006);
  }
}

TEST(PlanetMagnitude, MarsWithoutItsRotationAndSeasonTerms) {
  // The paper's values hold the corrections for the face turned to us and the season, which
  // are left out here; they reach about a tenth of a magnitude.
  const PaperCase cases[] = {
      {3, 1.381191244505, 0.37274381097911, 4.8948, 0, 0, 2000, -2.862},
      {3, 1.664150453905, 2.58995164518460, 11.5877, 0, 0, 2000, 1.788},
      {3, 1.591952180003, 3.85882552272013, 167.9, 0, 0, 2000, 8.977},  // eq. 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase);
    MagnitudeGeometry g;
    g.sunDistance = c.r;
    g.earthDistance = c.delta;
    g.phaseAngle = c.phase;
    EXPECT_NEAR(PlanetMagnitude(3, g), c.want, 0.1);
  }
}

TEST(PlanetMagnitude, SaturnsRingsDarkWhenSunAndEarthLightOppositeFaces) {
  MagnitudeGeometry lit;
  lit.sunDistance = 9.5;
  lit.earthDistance = 8.5;
  lit.phaseAngle = 3.0;
  lit.sunSubLatitude = 10.0;
  lit.earthSubLatitude = 10.0;
  MagnitudeGeometry dark = lit;
  dark.earthSubLatitude = -10.0;
  // Globe alone at a tilt of 0: -8.914 + 0.026 x 3 + 5 log10(r delta).
  EXPECT_NEAR(PlanetMagnitude(5, dark), -8.914 + 0.078 + 5.0 * std::log10(9.5 * 8.5), 1e-12);
  // Open rings at 10 degrees: 1.825 sin 10 brighter, and the opposition surge term.
  const double s = std::sin(10.0 * 3.14159265358979 / 180.0);
  EXPECT_NEAR(PlanetMagnitude(5, dark) - PlanetMagnitude(5, lit),
              1.825 * s + 0.378 * s * std::exp(-2.25 * 3.0), 1e-12);
}

TEST(MagnitudeGeometry, TheEarthCrossesSaturnsRingPlaneOn23March2025) {
  // The published ring-plane crossing as seen from the Earth, 2025 March 23 (about 4h UT): the
  // Earth's saturnicentric latitude changes sign that day; it moves about 0.06 degree a day.
  PlanetGeometry before;
  PlanetGeometry after;
  const double day = JulianDay(23, 3, 2025);
  PlanetGeometryAt(5, day - 1.0, before);
  PlanetGeometryAt(5, day + 1.0, after);
  const double b = MagnitudeGeometryOf(5, before, day - 1.0).earthSubLatitude;
  const double a = MagnitudeGeometryOf(5, after, day + 1.0).earthSubLatitude;
  EXPECT_LT(b * a, 0.0) << b << " " << a;
  EXPECT_LT(std::fabs(b), 0.2);
  EXPECT_LT(std::fabs(a), 0.2);
}

TEST(MagnitudeGeometry, AnOuterPlanetAtOppositionIsFullyLit) {
  // Jupiter at its opposition of 11 February 2027: phase angle near 0, distances as the
  // geometry gives them.
  PlanetGeometry g;
  const double day = JulianDay(11, 2, 2027);
  PlanetGeometryAt(4, day, g);
  const MagnitudeGeometry m = MagnitudeGeometryOf(4, g, day);
  EXPECT_LT(m.phaseAngle, 0.5);
  EXPECT_NEAR(m.sunDistance - m.earthDistance, 0.987, 0.01);  // the Earth's distance then
  EXPECT_NEAR(PlanetMagnitude(4, m), -2.6, 0.1);
}

}  // namespace
}  // namespace traseu
