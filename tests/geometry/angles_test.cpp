#include "geometry/angles.h"

#include <gtest/gtest.h>

namespace traseu {
namespace {

TEST(AngleNotation, DecimalToTriple) {
  // hours: HoursToHms; degrees: DegreesToSignedDms, whose sign comes back beside the triple.
  struct Case {
    bool hours;
    double value;
    int sign;
    double whole, minutes, seconds;
  };
  // 1 + 59/60 + 59.999995/3600: its seconds lie 5e-6 below 60, inside the carry tolerance of
  // the hours (1e-5) and outside the one of the degrees (1e-6).
  const double nearlyTwo = 1 + 59.0 / 60 + 59.999995 / 3600;
  const Case cases[] = {
      {true, 2.5, 0, 2, 30, 0},
      {true, 5.9999999999, 0, 5, 60, 0},  // the carry stops at the minutes
      {true, -1.5, 0, -1, -30, 0},        // each part toward zero
      {true, 1.03125, 0, 1, 1, 52.5},
      {true, nearlyTwo, 0, 1, 60, 0},
      {true, 1 + 59.0 / 60 + 59.9999 / 3600, 0, 1, 59, 59.9999},  // 1e-4 from 60: no carry
      {false, 0, 1, 0, 0, 0},
      {false, -0.5, -1, 0, 30, 0},
      {false, -23.4333333333, -1, 23, 26, 0},
      {false, 18.25, 1, 18, 15, 0},
      {false, nearlyTwo, 1, 1, 59, 59.999995},
      {false, 5.9999999999, 1, 5, 60, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.hours ? "hours " : "degrees ") << c.value);
    int sign = 0;
    const Sexagesimal t = c.hours ? HoursToHms(c.value) : DegreesToSignedDms(c.value, sign);
    if (!c.hours) {
      EXPECT_EQ(sign, c.sign);
    }
    EXPECT_EQ(t.whole, c.whole);
    EXPECT_EQ(t.minutes, c.minutes);
    // The seconds are given to six or seven decimals; their own error is about 1e-11.
    EXPECT_NEAR(t.seconds, c.seconds, 5e-8);
  }
}

TEST(AngleNotation, TripleToDecimal) {
  struct Case {
    char sign;  // '\0': HmsToHours, which has no sign
    double whole, minutes, seconds;
    double want;
  };
  const double d = 23 + 26.0 / 60;
  const Case cases[] = {
      {'-', 23, 26, 0, -d},  {' ', 23, 26, 0, d},         {'+', 23, 26, 0, d},
      {'a', 23, 26, 0, -d},                           // every other character is negative,
      {'5', 23, 26, 0, -d},                           // a digit too,
      {'\n', 23, 26, 0, -d},                          // and the line end of an empty answer
      {'+', 0, 0, 36, 0.01}, {'\0', 1, 75, 0, 2.25},  // no normalising
      {'\0', 2, 30, 0, 2.5}, {'\0', 1, 1, 52.5, 1.03125}, {'\0', -1, -30, 0, -1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sign " << static_cast<int>(c.sign) << ", " << c.whole << ' '
                                    << c.minutes << ' ' << c.seconds);
    const Sexagesimal t{c.whole, c.minutes, c.seconds};
    const double got = c.sign == '\0' ? HmsToHours(t) : SignedDmsToDegrees(c.sign, t);
    EXPECT_DOUBLE_EQ(got, c.want);
  }
}

}  // namespace
}  // namespace traseu
