// The options of the chart's files: --png-scale, --svg, --pdf, --paper and --print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/options.h"

namespace traseu {
namespace {

// Takes the arguments by value so that it can put the program name in front, where argv[0] stands.
// No null pointer follows the last argument, so the count alone marks the end of the list.
bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
  args.insert(args.begin(), "traseu");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

// Each case starts from a fresh Options, so the columns its arguments do not touch check the
// defaults: "--png-scale 4 --print" must still give A4 landscape and empty paths.
TEST(ExportOptions, ReadInBothFormsWithTheirDefaults) {
  struct Case {
    std::vector<const char*> args;
    int pngScale;
    const char* svg;
    const char* pdf;
    // Millimetres times 72 / 25.4: the 297 mm side of A4 gives 841.8898.
    double paperWidth, paperHeight;  // points
    bool printColours;
  };
  const Case cases[] = {
      {{}, 1, "", "", 841.8898, 595.2756, false},  // A4 landscape
      {{"--svg", "h.svg", "--pdf=h.pdf"}, 1, "h.svg", "h.pdf", 841.8898, 595.2756, false},
      {{"--png-scale", "4", "--print"}, 4, "", "", 841.8898, 595.2756, true},
      {{"--png-scale=32", "--paper", "a3"}, 32, "", "", 1190.5512, 841.8898, false},
      {{"--paper", "Letter-Portrait"}, 1, "", "", 612, 792, false},  // any case
      {{"--paper=b5"}, 1, "", "", 708.6614, 498.8976, false},
      {{"--paper", "165x235"}, 1, "", "", 467.7165, 666.1417, false},  // mm, upright
      {{"--paper=letter-portrait", "--paper", "a4-portrait"},
       1,
       "",
       "",
       595.2756,
       841.8898,
       false},  // the last one counts
  };
  for (const Case& c : cases) {
    // The count stands in for a name because the first case has no arguments to show.
    SCOPED_TRACE(testing::Message() << c.args.size() << " arguments");
    Options options;
    std::string error;
    ASSERT_TRUE(Parse(c.args, options, error)) << error;
    EXPECT_EQ(options.pngScale, c.pngScale);
    EXPECT_EQ(options.svgPath, c.svg);
    EXPECT_EQ(options.pdfPath, c.pdf);
    // The table is rounded to four decimals, so half a unit of the last one is allowed.
    EXPECT_NEAR(options.paper.width, c.paperWidth, 5e-5);
    EXPECT_NEAR(options.paper.height, c.paperHeight, 5e-5);
    EXPECT_EQ(options.printColours, c.printColours);
  }
}

TEST(ExportOptions, RefuseBadValues) {
  struct Case {
    std::vector<const char*> args;
    const char* error;  // start of the report
  };
  // The scales 0 and 33 lie just outside the range, 32 being accepted above. In 148x200 both sides
  // are between 148 and 1000, but the longer one is under 210, which is what refuses it.
  const Case cases[] = {
      {{"--svg"}, "optiunea --svg cere o valoare"},
      {{"--pdf="}, "optiunea --pdf cere un nume de fisier"},
      {{"--png-scale", "0"}, "scara gresita \"0\" la --png-scale"},
      {{"--png-scale", "33"}, "scara gresita \"33\""},
      {{"--png-scale", "2x"}, "scara gresita"},
      {{"--png-scale="}, "scara gresita"},
      {{"--paper", "a6"}, "hirtie necunoscuta \"a6\""},
      // A size beyond the range names the range.
      {{"--paper", "148x200"},
       "hirtie necunoscuta \"148x200\": se asteapta a4, a3, a5, b5 sau letter, in picioare cu "
       "-portrait (a4-portrait), cu litere mici sau mari, ori LATIMExINALTIME in milimetri, "
       "fiecare intre 148 si 1000, cea mai lunga de cel putin 210 (165x235)"},
      {{"--paper", "A4-Landscape"}, "hirtie necunoscuta \"A4-Landscape\""},
      {{"--print=da"}, "optiunea --print nu primeste o valoare"},
  };
  for (const Case& c : cases) {
    // Needs at least one argument in every case of the table.
    SCOPED_TRACE(c.args[0]);
    Options options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error));
    // Searching backwards from position 0 can match only at the start, so this compares a prefix.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(ExportOptions, AnyFileOfTheChartServesTheBatchRun) {
  for (const char* file : {"--png", "--svg", "--pdf"}) {
    SCOPED_TRACE(file);
    Options options;
    std::string error;
    EXPECT_TRUE(Parse({"--batch", file, "harta"}, options, error)) << error;
  }
  Options options;
  std::string error;
  // --print sets colours and names no file, so a batch run with it alone has nothing to write and
  // is refused.
  EXPECT_FALSE(Parse({"--batch", "--print"}, options, error));
}

}  // namespace
}  // namespace traseu
