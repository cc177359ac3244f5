/*
 * Compares the text IntegerText writes into a buffer with a table of expected strings, from
 * blank-padded numbers to ones wider than asked.
 */
#include "classic/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace traseu {
namespace {

TEST(IntegerText, RightAlignedInAFixedWidth) {
  struct Case {
    long long value;
    // The minus sign counts towards it: -5 in 3 gets one blank, in 2 none.
    int width;
    const char* want;
  };
  const Case cases[] = {
      {7, 2, " 7"},
      {12, 2, "12"},
      {100, 2, "100"},  // longer keeps its digits
      {2027, 5, " 2027"},
      {-5, 2, "-5"},
      {-5, 3, " -5"},
      {0, 2, " 0"},
      {-32768, 5, "-32768"},
      {5, 0, "5"},
      {LLONG_MIN, 2, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.width);
    // Must hold the longest case, LLONG_MIN: 20 characters and the terminator.
    char out[64];
    IntegerText(c.value, c.width, out);
    EXPECT_EQ(std::string(out), c.want);
  }
}

}  // namespace
}  // namespace traseu
