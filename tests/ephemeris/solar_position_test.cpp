#include "ephemeris/solar_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace traseu {
namespace {

TEST(SolarPosition, MatchesBothReferenceRowsInEveryColumn) {
  struct Case {
    double julianDay;
    double T, tolT;
    double lambda, epsilon, alpha, delta;  // degrees, five decimals
    double R, X, Y, Z;                     // AU, six decimals
  };
  const Case cases[] = {
      {2415020.0, 0, 0, 279.64080, 23.45181, 280.49038, -23.10124, 0.983266, 0.164668, -0.889304,
       -0.385791},
      {2460310.5, 1.2399863, 5e-8, 44920.03768, 23.43855, 280.91956, -23.05888, 0.983307, 0.171386,
       -0.888363, -0.385139},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "JD " << c.julianDay);
    SolarDetail d;
    SolarPositionDetail(c.julianDay, d);
    EXPECT_NEAR(d.T, c.T, c.tolT);
    EXPECT_NEAR(d.lambda, c.lambda, 5e-6);  // unreduced: 44920 degrees in 2024
    EXPECT_NEAR(d.epsilon, c.epsilon, 5e-6);
    EXPECT_NEAR(d.alpha, c.alpha, 5e-6);
    EXPECT_NEAR(d.delta, c.delta, 5e-6);
    EXPECT_NEAR(d.R, c.R, 5e-7);
    EXPECT_NEAR(d.X, c.X, 5e-7);
    EXPECT_NEAR(d.Y, c.Y, 5e-7);
    EXPECT_NEAR(d.Z, c.Z, 5e-7);

    double X = 0, Y = 0, Z = 0;
    SolarPosition(c.julianDay, X, Y, Z);
    EXPECT_EQ(X, d.X);
    EXPECT_EQ(Y, d.Y);
    EXPECT_EQ(Z, d.Z);
  }
}

// The Sun's obliquity, unlike the planet's, has a cube term and the nutation term of the
// Moon's node: 23.452294 - 0.0130125 T - 0.00000164 T^2 + 0.000000503 T^3 + 0.00256 cos(node).
TEST(SolarPosition, ObliquityCarriesItsCubeAndNutationTerms) {
  for (double T : {-10.0, 0.0, 10.0}) {
    SCOPED_TRACE(T);
    SolarDetail d;
    SolarPositionDetail(2415020.0 + 36525.0 * T, d);
    const double node = (259.18 - 1934.142 * T) * std::numbers::pi / 180.0;
    const double want = 23.452294 - 0.0130125 * T - 0.00000164 * T * T + 0.000000503 * T * T * T +
                        0.00256 * std::cos(node);
    EXPECT_NEAR(d.epsilon, want, 1e-9);
  }
}

TEST(SolarRightAscension, OnTheAxesTheSignsDecideWithoutADivision) {
  const double cosEps = std::cos(23.44 * std::numbers::pi / 180.0);
  struct Case {
    double sinLambda, cosLambda, want;
  };
  const Case cases[] = {
      {1, 0, 90},       // cos lambda = 0, sin lambda > 0: no division
      {-1, 0, 270},     // cos lambda = 0, sin lambda < 0
      {1, -0.0, 90},    // a negative zero is still zero
      {-1, -0.0, 270},  // likewise
      {0, 1, 0},        // sin lambda = 0, cos lambda > 0
      {0, -1, 180},     // sin lambda = 0, cos lambda < 0: the bare arctangent would give 0
      {-0.0, 1, 0},     // a negative zero sine changes nothing
      {-0.0, -1, 180},  // likewise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sin " << c.sinLambda << " cos " << c.cosLambda);
    const double cosDelta =
        std::sqrt(1.0 - std::pow(std::sin(23.44 * std::numbers::pi / 180.0) * c.sinLambda, 2));
    EXPECT_EQ(SolarRightAscension(c.sinLambda, c.cosLambda, cosEps, cosDelta), c.want);
  }
}

TEST(SolarRightAscension, PutsEachQuadrantOnTheFullCircle) {
  const double eps = 23.44 * std::numbers::pi / 180.0;
  for (double lambdaDeg : {10.0, 80.0, 100.0, 170.0, 190.0, 260.0, 280.0, 350.0, 44920.0}) {
    SCOPED_TRACE(lambdaDeg);
    const double lambda = lambdaDeg * std::numbers::pi / 180.0;
    const double s = std::sin(eps) * std::sin(lambda);
    const double cosDelta = std::sqrt(1.0 - s * s);
    // Independently: the angle of (cos lambda, cos eps sin lambda), on 0..360.
    double want =
        std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) * 180.0 / std::numbers::pi;
    if (want < 0) want += 360.0;
    EXPECT_NEAR(SolarRightAscension(std::sin(lambda), std::cos(lambda), std::cos(eps), cosDelta),
                want, 1e-9);
  }
}

}  // namespace
}  // namespace traseu
