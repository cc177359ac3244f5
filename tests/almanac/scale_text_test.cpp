// The scales' numbers: a grid line's value in the grid's own units, rounded to whole seconds
// before it is split so that 59.9 s or 59.9" carry into the minutes, and never showing seconds.
#include "almanac/scale_text.h"

#include <gtest/gtest.h>

namespace traseu {
namespace {

TEST(ScaleText, GridNumbersInWholeUnits) {
  struct Case {
    double value;
    bool hours, wholeHours;
    const char* want;
  };
  const Case cases[] = {
      {1 + 20 / 60.0, true, false, "1h 20m"},
      {1 + 19 / 60.0 + 59.9 / 3600, true, false, "1h 20m"},  // 59.9 s carries
      {23 + 59 / 60.0 + 59.9 / 3600, true, false, "0h 0m"},  // and 24h is 0h
      {-0.5, true, false, "23h 30m"},
      {9.0000001, true, true, "9h"},
      {5, false, false, "+5\u00b0"},
      {-2.5, false, false, "\u22122\u00b030\u2032"},
      {-(4 + 59 / 60.0 + 59.9 / 3600), false, false, "\u22125\u00b0"},  // 59.9" carries
      {-1e-9, false, false, "0\u00b0"},
      {0.25, false, false, "+0\u00b015\u2032"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(
        c.hours ? almanac::GridHourText(c.value, c.wholeHours) : almanac::GridDegreeText(c.value),
        c.want);
  }
}

}  // namespace
}  // namespace traseu
