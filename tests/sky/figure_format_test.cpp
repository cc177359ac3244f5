/*
 * Checks the fixed-column lines of a figure file both ways: numbers and counts parsed out of
 * column ranges, points and headers formatted into them. A field that is not wholly one number
 * reads as 0. Headers carry 0 in both coordinate fields, and the point writer refuses a coordinate
 * that would read back as 0, so the two kinds of line stay apart.
 */
#include "sky/figure_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace traseu {
namespace {

TEST(FigureFormat, ReadsAFieldAsOneNumberOrZero) {
  struct Case {
    const char* line;
    // Columns count from 1 and both ends belong to the field: 1..13 takes thirteen digits whole
    // and leaves out a fourteenth.
    int first, last;
    double want;
  };
  const Case cases[] = {
      {"     5.919529", 1, 13, 5.919529},
      {"    -5.5", 1, 13, -5.5},
      {"    +5.5", 1, 13, 5.5},
      {"12", 1, 13, 12.0},  // the line ends inside the field
      {"  1.5E2", 1, 13, 150.0},
      {"  1.5e-1", 1, 13, 0.15},
      {"  25e+1", 1, 13, 250.0},
      {"", 1, 13, 0.0},  // blank
      {"             ", 1, 13, 0.0},
      {"   5.5 ", 1, 13, 0.0},  // a trailing blank is something after the number
      {"   5.5x", 1, 13, 0.0},
      {"  5.", 1, 13, 0.0},  // a point needs a fraction
      {"  .5", 1, 13, 0.0},  // and digits before it
      {"  5e", 1, 13, 0.0},
      {"  5e+", 1, 13, 0.0},
      {"  - 5", 1, 13, 0.0},
      {"  1e999", 1, 13, 0.0},  // beyond the double range
      {"  inf", 1, 13, 0.0},
      {"  nan", 1, 13, 0.0},
      {"  0x10", 1, 13, 0.0},
      {"  5,5", 1, 13, 0.0},
      // Only the given columns count: the number in 1..13 ends where the declination field's
      // blanks begin, and text past column 29 does not touch the declination.
      {"          1.5xx         -7.25xOrion", 16, 29, -7.25},
      {"          1.5xx         -7.25xOrion", 1, 13, 1.5},
      {"          1.5xx   -7.25 Orion", 16, 29, 0.0},
      {"         1.5 xx", 1, 13, 0.0},
      {"1234567890123", 1, 13, 1234567890123.0},
      {"12345678901234", 1, 13, 1234567890123.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.line + "\"");
    // Compared exactly: the text "1.5e-1" must give the same double as the literal 0.15.
    EXPECT_EQ(ParseFigureReal(c.line, c.first, c.last), c.want);
  }
}

TEST(FigureFormat, ReadsACountAsSignAndDigitsOrZero) {
  struct Case {
    const char* line;
    int want;
  };
  // Columns 52..53 of a header; the prefix fills columns 1..51.
  const std::string prefix(51, ' ');
  // The field is two columns wide, so "1234" gives 12. "7 " gives 0 because its blank lies inside
  // the field, while "7" ends the line after column 52 and counts.
  const Case cases[] = {
      {"12", 12}, {" 7", 7}, {"7", 7},  {"-3", -3}, {"+4", 4}, {"", 0},      {"  ", 0},
      {"1.", 0},  {"x1", 0}, {"1x", 0}, {"7 ", 0},  {"-", 0},  {"1234", 12},
  };
  for (const Case& c : cases) {
    const std::string line = prefix + c.line;
    SCOPED_TRACE(line);
    EXPECT_EQ(ParseFigureCount(line.c_str(), 52, 53), c.want);
  }
  EXPECT_EQ(ParseFigureCount("99999999999999999999", 1, 20), 0);  // beyond int
}

TEST(FigureFormat, WritesPointsThatReadBack) {
  char line[kFigureLineBuffer];
  ASSERT_TRUE(FormatFigurePoint(5.919529, 7.407064, line));
  EXPECT_STREQ(line, "     5.919529        7.407064");
  ASSERT_TRUE(FormatFigurePoint(23.0, -89.5, line));
  EXPECT_EQ(std::strlen(line), 29u);
  EXPECT_EQ(ParseFigureReal(line, 1, 13), 23.0);
  EXPECT_EQ(ParseFigureReal(line, 16, 29), -89.5);

  struct Case {
    double alpha, delta;
  };
  // With six decimals 0.0000004 would print as 0.000000. 1e13 has fourteen digits before the
  // point, more than the thirteen columns of the first field, and 1e14 with its decimals needs 22
  // characters where the second field has 16.
  const Case refused[] = {
      {0.0, 10.0}, {10.0, 0.0}, {0.0000004, 10.0}, {10.0, -0.0000004}, {1e13, 10.0}, {10.0, 1e14},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::Message() << c.alpha << ", " << c.delta);
    EXPECT_FALSE(FormatFigurePoint(c.alpha, c.delta, line));
  }
}

TEST(FigureFormat, WritesHeadersInTheirColumns) {
  char line[kFigureLineBuffer];
  ASSERT_TRUE(FormatFigureHeader("Orion", 12, line));
  EXPECT_STREQ(line, "            0               0 Orion                12");
  EXPECT_EQ(ParseFigureReal(line, 1, 13), 0.0);
  EXPECT_EQ(ParseFigureReal(line, 16, 29), 0.0);
  EXPECT_EQ(ParseFigureCount(line, 52, 53), 12);
  // Offset 30 is column 31: the numbers end in columns 13 and 29, one blank follows, and the name
  // is padded to 15 characters.
  EXPECT_EQ(std::string(line + 30, 15), "Orion          ");

  ASSERT_TRUE(FormatFigureHeader("Piscis Austr.", 5, line));
  EXPECT_EQ(ParseFigureCount(line, 52, 53), 5);
  EXPECT_EQ(std::string(line + 30, 15), "Piscis Austr.  ");

  ASSERT_TRUE(FormatFigureHeader("", 0, line));  // the blank name of an extra piece
  EXPECT_EQ(std::string(line + 30, 15), std::string(15, ' '));
  EXPECT_EQ(ParseFigureCount(line, 52, 53), 0);

  // This name ends the line at once, 30 + 5 = 35 characters, without padding or count. The count
  // of 0 is not the cause: the blank name above has it too and is still padded.
  ASSERT_TRUE(FormatFigureHeader("gata!", 0, line));
  EXPECT_STREQ(line, "            0               0 gata!");
  EXPECT_EQ(std::strlen(line), 35u);

  // The name is one character too long for its 15 columns, 100 needs three digits where the count
  // has two, and a negative count is refused although the parser reads "-3".
  EXPECT_FALSE(FormatFigureHeader("Sixteen letters!", 1, line));
  EXPECT_FALSE(FormatFigureHeader("Orion", 100, line));
  EXPECT_FALSE(FormatFigureHeader("Orion", -1, line));
}

}  // namespace
}  // namespace traseu
