/*
 * Runs Round over a table of doubles, each paired with its expected int.
 */
#include "base/round.h"

#include <gtest/gtest.h>

#include <cmath>

namespace traseu {
namespace {

TEST(Round, TiesGoToTheEvenNeighbourAndFarValuesSaturate) {
  struct Case {
    double v;
    int want;
  };
  // 302.5 falls to 302 but 319.5 rises to 320; NaN gives the low limit.
  const Case cases[] = {
      {302.5, 302},       {319.5, 320},      {239.5, 240},        {-0.5, 0},      {-1.5, -2},
      {2.4999, 2},        {2.5000001, 3},    {1e9, 32767},        {-1e9, -32768}, {32767.4, 32767},
      {-32768.6, -32768}, {INFINITY, 32767}, {-INFINITY, -32768}, {NAN, -32768},
  };
  for (const auto& c : cases) {
    // A failure then shows which input caused it.
    SCOPED_TRACE(c.v);
    EXPECT_EQ(Round(c.v), c.want);
  }
}

}  // namespace
}  // namespace traseu
