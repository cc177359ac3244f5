// The almanac PNG's resolution limit on each paper: the highest dpi whose image stays within
// the pixel bound, as the README's --dpi row and the --help text give it.
#include "almanac/png_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/test_support.h"

namespace traseu::almanac {
namespace {

// The image's pixels at dpi, each side the paper's millimetres at dpi rounded half up.
double Pixels(double widthMm, double heightMm, int dpi) {
  const double w = std::floor(widthMm * dpi / 25.4 + 0.5);
  const double h = std::floor(heightMm * dpi / 25.4 + 0.5);
  return w * h;
}

TEST(PngLimit, IsTheLastResolutionWithinTheBoundOnEveryPaper) {
  struct Case {
    const char* paper;
    double width, height;  // mm
    int most;
  };
  const Case cases[] = {
      {"a4", 297, 210, 1017},         {"a3", 420, 297, 719},          {"a5", 210, 148, 1440},
      {"b5", 250, 176, 1210},         {"letter", 279.4, 215.9, 1034}, {"1000x148", 1000, 148, 660},
      {"1000x1000", 1000, 1000, 254},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    EXPECT_LE(Pixels(c.width, c.height, c.most), kMostPngPixels);
    EXPECT_GT(Pixels(c.width, c.height, c.most + 1), kMostPngPixels);
    EXPECT_EQ(MostPngDpi(c.width, c.height), c.most);
    EXPECT_EQ(MostPngDpi(c.height, c.width), c.most);  // turned
  }
  // A4 at the default 300 dpi is far inside it: 3508 by 2480.
  EXPECT_LT(Pixels(297, 210, 300), kMostPngPixels / 10);
}

TEST(PngLimit, TheReadmeAndTheHelpGiveEachPapersLimit) {
  const std::string readme = test::ReadFile(std::string(TRASEU_SOURCE_DIR) + "/README.md");
  const std::size_t row = readme.find("| `--dpi N` |");
  ASSERT_NE(row, std::string::npos);
  const std::string line = readme.substr(row, readme.find('\n', row) - row);
  const test::RunResult help = test::RunTraseu({"--help"}, "");
  struct Case {
    const char* paper;
    double width, height;
  };
  for (const Case& c : {Case{"a4", 297, 210}, Case{"a3", 420, 297}, Case{"a5", 210, 148},
                        Case{"b5", 250, 176}, Case{"letter", 279.4, 215.9}}) {
    const std::string most = std::to_string(MostPngDpi(c.width, c.height));
    EXPECT_NE(line.find(std::string("`") + c.paper + "` " + most), std::string::npos)
        << c.paper << " " << most << "\n"
        << line;
    EXPECT_NE(help.out.find(std::string(c.paper) + " " + most), std::string::npos)
        << c.paper << " " << most;
  }
}

}  // namespace
}  // namespace traseu::almanac
