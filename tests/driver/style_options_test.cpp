// The options of the almanac drawing: --style, --dpi, --track-dots and --overview, their
// defaults and their refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/options.h"

namespace traseu {
namespace {

// Takes args by value, so putting the program name in the first slot, where parsing expects it,
// leaves the caller's case untouched and its later args.size() still counts only the options.
// Unlike main's argv, the array has no null pointer after its last entry.
bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
  args.insert(args.begin(), "traseu");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(StyleOptions, ReadInBothFormsWithTheirDefaults) {
  struct Case {
    std::vector<const char*> args;
    ChartStyle style;
    int dpi;
    bool dots;
  };
  // The empty case pins the defaults: classic, 300 dpi, no dots. The third case repeats --style,
  // and the later value holds. The last two are the ends of the accepted range, 1 and 2400.
  const Case cases[] = {
      {{}, ChartStyle::Classic, 300, false},
      {{"--style", "almanac"}, ChartStyle::Almanac, 300, false},
      {{"--style=almanac", "--style=classic"}, ChartStyle::Classic, 300, false},
      {{"--style", "almanac", "--dpi", "150", "--track-dots"}, ChartStyle::Almanac, 150, true},
      {{"--dpi=1"}, ChartStyle::Classic, 1, false},
      {{"--dpi=2400"}, ChartStyle::Classic, 2400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.args.size() << " arguments");
    // A fresh Options for each case, so a value set by one case can't pass for a default in the
    // next.
    Options options;
    std::string error;
    // A failed parse ends the whole test here, since the fields compared below would mean nothing.
    ASSERT_TRUE(Parse(c.args, options, error)) << error;
    EXPECT_EQ(options.style, c.style);
    EXPECT_EQ(options.dpi, c.dpi);
    EXPECT_EQ(options.trackDots, c.dots);
  }
}

TEST(StyleOptions, RefuseBadValues) {
  // Style names are case-sensitive, and a value may be neither empty nor missing. 0 and 2401 lie
  // just outside the dpi range, 7.5 is no whole number, and --track-dots is a bare flag that takes
  // no value.
  const std::vector<std::vector<const char*>> cases = {
      {"--style", "Almanac"}, {"--style="},  {"--style"},        {"--dpi", "0"},
      {"--dpi", "2401"},      {"--dpi=7.5"}, {"--track-dots=1"}, {"--dpi", "-3"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::Message() << args[0] << (args.size() > 1 ? args[1] : ""));
    Options options;
    std::string error;
    EXPECT_FALSE(Parse(args, options, error));
    EXPECT_FALSE(error.empty());
  }
}

// In the almanac style --dpi stops where the paper's PNG would pass 100 million pixels, on
// the paper given before or after it; the classic style's files do not look at it.
TEST(StyleOptions, AlmanacResolutionIsBoundByThePaper) {
  struct Case {
    std::vector<const char*> args;
    bool taken;
    const char* report;  // a part of the refusal ("" when taken)
  };
  // The pixel count is width times height in mm, over 25.4 squared, times dpi squared. For 297x210
  // that is about 96.67 dpi squared, which reaches 100 million near 1017.06, so 1017 passes and
  // 1018 doesn't. Turning the sheet changes nothing, as a4-portrait and 148x1000 show. In the
  // second refusal 2400 comes before the style that makes it too large, so the bound can't be
  // judged while --dpi itself is being read.
  const Case cases[] = {
      {{"--style", "almanac", "--dpi", "300"}, true, ""},
      {{"--style", "almanac", "--dpi", "1017"}, true, ""},
      {{"--style", "almanac", "--dpi", "1018"}, false, "297x210 mm se asteapta cel mult 1017"},
      {{"--dpi", "2400", "--style", "almanac"}, false, "cel mult 1017"},
      {{"--style", "almanac", "--paper", "a4-portrait", "--dpi", "1018"}, false, "cel mult 1017"},
      {{"--dpi", "1440", "--style", "almanac", "--paper", "a5"}, true, ""},
      {{"--style", "almanac", "--paper", "a5", "--dpi", "1441"}, false, "210x148 mm"},
      {{"--style", "almanac", "--dpi", "720", "--paper", "a3"}, false, "cel mult 719"},
      {{"--style", "almanac", "--dpi", "1035", "--paper", "letter"}, false, "279.4x215.9 mm"},
      {{"--style", "almanac", "--dpi", "661", "--paper", "1000x148"}, false, "cel mult 660"},
      {{"--style", "almanac", "--dpi", "660", "--paper", "148x1000"}, true, ""},
      {{"--style", "almanac", "--overview", "--dpi", "2400"}, false, "cel mult 1017"},
      {{"--dpi", "2400", "--paper", "a3"}, true, ""},  // classic
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.args.size() << " arguments, last " << c.args.back());
    Options options;
    std::string error;
    EXPECT_EQ(Parse(c.args, options, error), c.taken) << error;
    // Finding "" succeeds at position 0, so this check holds for the accepted cases whatever error
    // contains.
    EXPECT_NE(error.find(c.report), std::string::npos) << error;
    if (!c.taken) {
      EXPECT_NE(error.find("la --dpi"), std::string::npos) << error;
    }
  }
}

TEST(StyleOptions, OverviewNeedsTheAlmanacStyleAndNothingItHasNoUseFor) {
  struct Case {
    std::vector<const char*> args;
    bool taken;
  };
  // The first case gives --overview ahead of the style it depends on, so the pair has to be judged
  // once all the arguments are read. The last five each add one option that the overview refuses
  // to an otherwise accepted pair.
  const Case cases[] = {
      {{"--overview", "--style", "almanac"}, true},
      {{"--style=almanac", "--overview", "--print", "--paper", "letter"}, true},
      {{"--overview"}, false},
      {{"--overview", "--style", "classic"}, false},
      {{"--style", "almanac", "--overview", "--style", "classic"}, false},  // the last one holds
      {{"--overview", "--style", "almanac", "--auto-field"}, false},
      {{"--overview", "--style", "almanac", "--auto-labels"}, false},
      {{"--overview", "--style", "almanac", "--labels", "a.lab"}, false},
      {{"--overview", "--style", "almanac", "--save-labels", "a.lab"}, false},
      {{"--overview", "--style", "almanac", "--track-dots"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.args.size() << " arguments, last " << c.args.back());
    Options options;
    std::string error;
    EXPECT_EQ(Parse(c.args, options, error), c.taken) << error;
    if (c.taken) {
      EXPECT_TRUE(options.overview);
    } else {
      // The refusal has to name --overview, even where another option in the same command line is
      // the one that clashes with it.
      EXPECT_NE(error.find("--overview"), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace traseu
