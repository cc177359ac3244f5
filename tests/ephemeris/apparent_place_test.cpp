#include "ephemeris/apparent_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace traseu {
namespace {

constexpr double kPi = std::numbers::pi;

// Kepler's fixed point as a table of successive values, the way it is described: e[1] is the
// start value, each new value is Mr + e sin(previous), and the search stops at the first
// difference of at most 1e-7 or at e[99]. Gives the index of the last value filled.
int KeplerTable(double M, double e, double (&table)[100]) {
  const double mr = M * kPi / 180.0;
  table[1] = mr;
  int k = 1;
  while (true) {
    table[k + 1] = mr + e * std::sin(table[k]);
    ++k;
    if (std::fabs(table[k] - table[k - 1]) <= 1e-07 || k == 99) return k;
  }
}

TEST(SolveKepler, StopsAtTheFirstSmallStepOrAfter98NewValues) {
  struct Case {
    double M, e;
    int wantIterations;  // -1: whatever the table gives
  };
  const Case cases[] = {
      {36046.152405, 0.205636648, 8},  // Mercury on 1 January 2024
      {123.4, 0.0, 1},                 // e = 0: the first new value equals the start value
      {1.0, 0.99, 98},                 // does not converge; the 98th value comes back
      {-11785.0, 0.2056, -1},          // Mercury in 1992: large and negative
      {250.175285, 0.055425353, -1},
      {-42.979316, 0.055508622, -1},
      {4612.676344, 0.09342233, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "M " << c.M << " e " << c.e);
    double table[100];
    const int last = KeplerTable(c.M, c.e, table);
    int iterations = -7;
    const double E = SolveKepler(c.M, c.e, &iterations);
    EXPECT_EQ(iterations, last - 1);
    if (c.wantIterations >= 0) {
      EXPECT_EQ(iterations, c.wantIterations);
    }
    EXPECT_EQ(E, table[last]);
    EXPECT_EQ(SolveKepler(c.M, c.e), E);  // the count is optional
  }
}

TEST(SolveKepler, EdgeCases) {
  // e = 0 gives Mr itself, M = 0 gives 0.
  EXPECT_EQ(SolveKepler(123.4, 0.0), 123.4 * kPi / 180.0);
  EXPECT_EQ(SolveKepler(0.0, 0.2), 0.0);

  // e = 0.99, M = 1 degree: still 1e-7 apart after the 98th new value, returned as it is.
  double table[100];
  ASSERT_EQ(KeplerTable(1.0, 0.99, table), 99);
  EXPECT_GT(std::fabs(table[99] - table[98]), 1e-7);
  EXPECT_EQ(SolveKepler(1.0, 0.99), table[99]);

  // Thousands of degrees either way: E stays next to the unreduced Mr and solves the equation.
  for (double M : {36046.152405, -11785.0, 4612.676344, -4612.676344}) {
    SCOPED_TRACE(M);
    const double e = 0.205636648;
    const double mr = M * kPi / 180.0;
    const double E = SolveKepler(M, e);
    EXPECT_LE(std::fabs(E - mr), e);
    EXPECT_NEAR(E - e * std::sin(E), mr, e * 1e-7);
    EXPECT_EQ(SolveKepler(-M, e), -E);
  }
}

TEST(PlaceFromElements, ReproducesTheMercuryExampleStepByStep) {
  const OrbitalElements mercury{48.615572,   7.005422,  0.205636648,
                                0.387098310, 29.214097, 36046.152405};
  double alpha = 0, delta = 0;
  PlaceDetail d;
  PlaceFromElements(mercury, 2460310.5, 0.171386, -0.888363, -0.385139, alpha, delta, &d);
  EXPECT_EQ(d.iterations, 8);
  EXPECT_NEAR(d.E, 629.2943415, 5e-8);  // radians, unreduced
  EXPECT_NEAR(d.x, -0.275807, 5e-7);
  EXPECT_NEAR(d.y, 0.165806, 5e-7);
  EXPECT_NEAR(d.z, 0.117186, 5e-7);
  EXPECT_NEAR(d.xi, -0.104421, 5e-7);
  EXPECT_NEAR(d.eta, -0.722557, 5e-7);
  EXPECT_NEAR(d.zeta, -0.267953, 5e-7);
  EXPECT_NEAR(alpha, 17.4518, 5e-5);
  EXPECT_NEAR(delta, -20.1545, 5e-5);
}

// A circular orbit in the ecliptic, a quarter turn past the equinox, seen from the Sun: the
// declination is then the obliquity itself, which here is the mean one without cube or
// nutation term: 23.452294 - 0.013012 T - 0.000001 T^2, T in centuries since 2415020.0.
TEST(PlaceFromElements, UsesTheMeanObliquityOfItsOwnFormula) {
  const OrbitalElements inTheEcliptic{0, 0, 0, 1, 0, 90};
  struct Case {
    double T, wantDelta;
  };
  const Case cases[] = {
      {0, 23.452294},
      {10, 23.452294 - 0.13012 - 0.0001},
      {-20, 23.452294 + 0.26024 - 0.0004},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    double alpha = 0, delta = 0;
    PlaceFromElements(inTheEcliptic, 2415020.0 + 36525.0 * c.T, 0, 0, 0, alpha, delta);
    EXPECT_NEAR(alpha, 6.0, 1e-12);
    EXPECT_NEAR(delta, c.wantDelta, 1e-9);
  }
}

// With a = 0 the planet sits at the Sun, so the geocentric direction is the Sun's X, Y, Z.
TEST(PlaceFromElements, QuadrantsAndTheirBoundaries) {
  const OrbitalElements atTheSun{30, 5, 0, 0, 40, 1000};
  struct Case {
    double X, Y, Z;
    double wantAlpha, wantDelta;
  };
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
      {1, 0, 0, 0, 0},        // eta = 0, xi > 0
      {-1, 0, 0, 12, 0},      // eta = 0, xi < 0: the bare arctangent would give 0h
      {0, 1, 0, 6, 0},        // xi = 0, eta > 0: no division
      {0, -1, 0, 18, 0},      // xi = 0, eta < 0
      {0, 2, 2, 6, 45},       // xi = 0 above the equator
      {-1, 0, -1, 12, -45},   // eta = 0 below the equator
      {0, 0, 1, 0, 90},       // the north pole: no direction in the equator, 0h
      {0, 0, -2, 0, -90},     // the south pole
      {1, 1, r2, 3, 45},      // first quadrant
      {-1, 1, 0, 9, 0},       // second quadrant
      {-1, -1, 0, 15, 0},     // third quadrant
      {1, -1, -r2, 21, -45},  // fourth quadrant
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ' ' << c.Y << ' ' << c.Z);
    double alpha = -1, delta = -1;
    PlaceDetail d;
    PlaceFromElements(atTheSun, 2460310.5, c.X, c.Y, c.Z, alpha, delta, &d);
    ASSERT_EQ(d.xi, c.X);
    ASSERT_EQ(d.eta, c.Y);
    EXPECT_NEAR(alpha, c.wantAlpha, 1e-12);
    EXPECT_NEAR(delta, c.wantDelta, 1e-12);
  }
}

TEST(ApparentPlace, GivesMercuryOnTheFirstOfJanuary2024) {
  double alpha = 0, delta = 0;
  ASSERT_TRUE(ApparentPlace(2460310.5, 1, alpha, delta));
  EXPECT_NEAR(alpha, 17.4518, 5e-5);
  EXPECT_NEAR(delta, -20.1545, 5e-5);
}

TEST(ApparentPlace, RefusesAPlanetOutsideOneToSeven) {
  for (auto method : {EphemerisMethod::Mean, EphemerisMethod::Precise}) {
    for (int planet : {0, 8, -1, 32767}) {
      SCOPED_TRACE(planet);
      double alpha = 123, delta = 456;
      EXPECT_FALSE(ApparentPlace(2460310.5, planet, alpha, delta, method));
      EXPECT_EQ(alpha, 123);
      EXPECT_EQ(delta, 456);
    }
  }
}

}  // namespace
}  // namespace traseu
