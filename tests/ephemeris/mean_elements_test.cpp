/*
 * Checks MeanElements against fixed tables for planets 1 to 7: at the start of 2024, where the
 * terms that grow with time count, and at Julian day 2451545.0, where only the constant terms
 * remain. Angles are in degrees and are expected unreduced. A planet number outside the range must
 * give false and leave the caller's record as it was.
 */
#include "ephemeris/mean_elements.h"

#include <gtest/gtest.h>

namespace traseu {
namespace {

// Half a unit of the last decimal given in the tables, so a result passes if it rounds to the
// listed value.
constexpr double kSixDecimals = 5e-7;
constexpr double kNineDecimals = 5e-10;

TEST(MeanElements, MatchTheFirstOfJanuary2024Table) {
  struct Case {
    int planet;
    OrbitalElements want;
  };
  // Mean anomalies keep their whole turns: Mercury's 36046.152405 is 100 turns of 360 plus
  // 46.152405 degrees. Bringing the result into one turn would fail here.
  const Case cases[] = {
      {1, {48.615572, 7.005422, 0.205636648, 0.387098310, 29.214097, 36046.152405}},
      {2, {76.896200, 3.394903, 0.006760413, 0.723329820, 55.003959, 14093.889703}},
      {3, {49.743387, 1.849583, 0.093422330, 1.523679342, 286.758680, 4612.676344}},
      {4, {100.709479, 1.301951, 0.048534000, 5.202603237, -85.991099, 748.304222}},
      {5, {113.876007, 2.487981, 0.055425353, 9.554909082, -20.347896, 250.175285}},
      {6, {74.131088, 0.773384, 0.046289343, 19.218446053, 99.230794, 243.854629}},
      {7, {132.048585, 1.767718, 0.008989633, 30.110386829, -83.582588, 308.651670}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet);
    OrbitalElements got;
    // A refusal ends the whole test here, so the fields of an unfilled record are never compared.
    ASSERT_TRUE(MeanElements(2460310.5, c.planet, got));
    EXPECT_NEAR(got.ascendingNode, c.want.ascendingNode, kSixDecimals);
    EXPECT_NEAR(got.inclination, c.want.inclination, kSixDecimals);
    EXPECT_NEAR(got.eccentricity, c.want.eccentricity, kNineDecimals);
    EXPECT_NEAR(got.semiMajorAxis, c.want.semiMajorAxis, kNineDecimals);
    EXPECT_NEAR(got.argumentOfPerihelion, c.want.argumentOfPerihelion, kSixDecimals);
    EXPECT_NEAR(got.meanAnomaly, c.want.meanAnomaly, kSixDecimals);
  }
}

TEST(MeanElements, AtTheEpochGiveTheConstantTermsUnreduced) {
  OrbitalElements mercury;
  ASSERT_TRUE(MeanElements(2451545.0, 1, mercury));
  EXPECT_NEAR(mercury.ascendingNode, 48.330893, kSixDecimals);
  EXPECT_NEAR(mercury.inclination, 7.004986, kSixDecimals);
  // With no time elapsed the constant comes back unchanged, so this comparison allows only a few
  // units in the last place of a double.
  EXPECT_DOUBLE_EQ(mercury.eccentricity, 0.205631752);
  EXPECT_DOUBLE_EQ(mercury.semiMajorAxis, 0.38709830982);
  EXPECT_NEAR(mercury.argumentOfPerihelion, 29.125226, kSixDecimals);
  EXPECT_NEAR(mercury.meanAnomaly, 174.794786, kSixDecimals);

  // Negative angles stay negative: nothing is brought into 0..360.
  OrbitalElements jupiter, saturn;
  ASSERT_TRUE(MeanElements(2451545.0, 4, jupiter));
  ASSERT_TRUE(MeanElements(2451545.0, 5, saturn));
  EXPECT_NEAR(jupiter.argumentOfPerihelion, -86.133131, kSixDecimals);
  EXPECT_NEAR(saturn.argumentOfPerihelion, -20.608736, kSixDecimals);
  EXPECT_NEAR(saturn.meanAnomaly, -42.979316, kSixDecimals);
}

TEST(MeanElements, RefuseAPlanetOutsideOneToSevenAndLeaveTheRecordAlone) {
  // 0 and 8 are the nearest numbers outside the range; the last two are the limits of a 16-bit
  // integer.
  for (int planet : {0, 8, -1, 32767, -32768}) {
    SCOPED_TRACE(planet);
    // Six different values, so that overwriting or swapping a field before the refusal would show.
    OrbitalElements got{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(MeanElements(2460310.5, planet, got));
    EXPECT_EQ(got.ascendingNode, 1);
    EXPECT_EQ(got.inclination, 2);
    EXPECT_EQ(got.eccentricity, 3);
    EXPECT_EQ(got.semiMajorAxis, 4);
    EXPECT_EQ(got.argumentOfPerihelion, 5);
    EXPECT_EQ(got.meanAnomaly, 6);
  }
}

}  // namespace
}  // namespace traseu
