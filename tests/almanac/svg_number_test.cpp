// The SVG's numbers read as printf's "%.3f" writes them (but never "-0.000"), for values all over
// the page and for those next to a half thousandth, where rounding is easy to get wrong; and its
// colours as "#rrggbb".
#include "almanac/svg_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace traseu {
namespace {

std::string Printf3(double v) {
  char text[400];
  std::snprintf(text, sizeof text, "%.3f", v);
  return std::strcmp(text, "-0.000") == 0 ? "0.000" : text;
}

std::string Decimal3(double v) {
  std::string out = "x";  // appends, keeping what is there
  almanac::AppendDecimal3(out, v);
  EXPECT_EQ(out[0], 'x');
  return out.substr(1);
}

TEST(SvgNumber, ThreeDecimalsAsPrintfWritesThem) {
  struct Case {
    double v;
    const char* want;
  };
  const Case cases[] = {
      {0, "0.000"},          {-0.0, "0.000"},
      {-0.0004, "0.000"},    {-0.0006, "-0.001"},
      {0.0625, "0.062"},     {0.1875, "0.188"},
      {2.5e-4, "0.000"},     {297, "297.000"},
      {-12.3456, "-12.346"}, {1234567.8915, "1234567.891"} /* the double lies below the half */,
      {1e300, nullptr},      {NAN, nullptr},
      {-INFINITY, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(Decimal3(c.v), c.want != nullptr ? std::string(c.want) : Printf3(c.v));
  }
}

TEST(SvgNumber, AgreesWithPrintfAllOverThePageAndNextToHalves) {
  std::mt19937_64 random(297);
  std::uniform_real_distribution<double> page(-50, 350);
  for (int i = 0; i < 200000; ++i) {
    const double v = page(random);
    ASSERT_EQ(Decimal3(v), Printf3(v)) << v;
  }
  // Halves of a thousandth and the doubles just beside them: exact ties (0.0625) go to the
  // even digit, the others to the nearer side.
  for (int k = -400000; k <= 400000; k += 7) {
    const double half = (k + 0.5) / 1000;
    for (const double v : {half, std::nextafter(half, -1e9), std::nextafter(half, 1e9)}) {
      ASSERT_EQ(Decimal3(v), Printf3(v)) << v;
    }
  }
}

TEST(SvgNumber, ColoursAsSixHexDigits) {
  struct Case {
    almanac::Colour c;
    const char* want;
  };
  const Case cases[] = {
      {{0, 0, 0}, "#000000"},
      {{1, 1, 1}, "#ffffff"},
      {{-0.5, 2, 0.5}, "#00ff80"},  // clamped; 127.5 rounds up
      {{0xb0 / 255.0, 0x95 / 255.0, 0x50 / 255.0}, "#b09550"},
  };
  for (const Case& c : cases) {
    std::string out;
    almanac::AppendHexColour(out, c.c);
    EXPECT_EQ(out, c.want);
  }
}

}  // namespace
}  // namespace traseu
