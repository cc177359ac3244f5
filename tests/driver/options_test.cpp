/*
 * Checks how ParseOptions turns a command line into an Options value or refuses it with a report,
 * and how DataPath builds a file path. The parsing tests go through Parse, which supplies the
 * program name, and then look at the returned bool, the filled fields or the report. The larger
 * tests walk a table with new Options and error objects for each row, so no row depends on an
 * earlier one. The Romanian reports are compared as text, so rewording one in the parser means
 * changing it here too.
 */
#include "driver/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace traseu {
namespace {

// Takes args by value, so inserting the program name leaves the caller's table row as it was. The
// array has no null pointer after its last entry, unlike the argv of main, so ParseOptions has to
// go by the count.
bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
  args.insert(args.begin(), "traseu");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(Options, ReadsEveryOptionInBothForms) {
  struct Case {
    std::vector<const char*> args;
    std::string dataDir;
    int width, height;
    std::string png;
    EphemerisMethod ephemeris;
  };
  // Rows that leave an option out expect its default, such as 640 by 480. The last but one gives
  // --ephemeris twice and the later value wins. 1x1 and 16384x16384 are accepted sizes at the two
  // ends; the refusal table has 0x480 and 16385x10 just outside them.
  const Case cases[] = {
      {{}, "", 640, 480, "", EphemerisMethod::Mean},
      {{"--data", "/d", "--size", "800x600"}, "/d", 800, 600, "", EphemerisMethod::Mean},
      {{"--data=/d", "--size=1x1", "--png=a.png"}, "/d", 1, 1, "a.png", EphemerisMethod::Mean},
      {{"--png", "out.png", "--ephemeris", "precise"},
       "",
       640,
       480,
       "out.png",
       EphemerisMethod::Precise},
      {{"--ephemeris=precise", "--ephemeris=mean"}, "", 640, 480, "", EphemerisMethod::Mean},
      {{"--size", "16384x16384"}, "", 16384, 16384, "", EphemerisMethod::Mean},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.args.size() << " arguments, first " << (c.args.empty() ? "-" : c.args[0]));
    Options options;
    std::string error;
    ASSERT_TRUE(Parse(c.args, options, error)) << error;
    EXPECT_EQ(options.dataDir, c.dataDir);
    EXPECT_EQ(options.width, c.width);
    EXPECT_EQ(options.height, c.height);
    EXPECT_EQ(options.pngPath, c.png);
    EXPECT_EQ(options.ephemeris, c.ephemeris);
  }
}

TEST(Options, FlagsAreSetOnlyWhenGiven) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({"--no-window", "--version"}, options, error));
  EXPECT_TRUE(options.noWindow);
  EXPECT_TRUE(options.version);
  EXPECT_FALSE(options.help);
  // A second object, because noWindow is already true in the first and would hide whether --help
  // alone leaves it false.
  Options help;
  ASSERT_TRUE(Parse({"--help"}, help, error));
  EXPECT_TRUE(help.help);
  EXPECT_FALSE(help.noWindow);
}

TEST(Options, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<const char*> args;
    const char* error;  // start of the report
  };
  // Control and non-ASCII bytes must come back escaped: a line feed in the value is reported as a
  // backslash and an n, which keeps the report on one line. "--png" with nothing after it lacks a
  // value, while "--png=" has an empty one and gets a different report.
  const Case cases[] = {
      {{"--colour"}, "optiune necunoscuta --colour"},
      {{"-x"}, "optiune necunoscuta -x"},
      {{"data"}, "argument neasteptat \"data\""},
      {{"--data"}, "optiunea --data cere o valoare"},
      {{"--png"}, "optiunea --png cere o valoare"},
      {{"--png="}, "optiunea --png cere un nume"},
      {{"--no-window=1"}, "optiunea --no-window nu primeste o valoare"},
      {{"--size", "640"}, "marime gresita \"640\""},
      {{"--size", "0x480"}, "marime gresita \"0x480\""},
      {{"--size", "640x"}, "marime gresita"},
      {{"--size", "x480"}, "marime gresita"},
      {{"--size", "-640x480"}, "marime gresita"},
      {{"--size", "640x480x2"}, "marime gresita"},
      {{"--size", "16385x10"}, "marime gresita"},
      {{"--size", "99999999999999999999x10"}, "marime gresita"},
      {{"--ephemeris", "exact"}, "metoda gresita \"exact\""},
      {{"--size", "6\n40"}, "marime gresita \"6\\n40\""},
      {{"data\xC3\xA9"}, "argument neasteptat \"data\\xC3\\xA9\""},
      // A file-name option given twice would lose one of its files.
      {{"--png", "r1.png", "--png", "r2.png"},
       "optiunea --png este data de doua ori: \"r1.png\" si \"r2.png\""},
      {{"--svg=a", "--svg", "a"}, "optiunea --svg este data de doua ori"},
      {{"--pdf", "a", "--pdf=b"}, "optiunea --pdf este data de doua ori"},
      {{"--save-labels", "a", "--save-labels", "b"}, "optiunea --save-labels este data de doua"},
      {{"--labels", "a", "--labels", "a"}, "optiunea --labels este data de doua ori"},
      {{"--data", "a", "--data", "b"}, "optiunea --data este data de doua ori"},
      // One of the options where a file name is due: the name was forgotten.
      {{"--png", "--auto-labels"},
       "optiunea --png cere un nume de fisier, nu optiunea \"--auto-labels\""},
      {{"--save-labels", "--png", "x.png"}, "optiunea --save-labels cere un nume de fisier"},
      {{"--labels", "--batch"}, "optiunea --labels cere un nume de fisier"},
      {{"--svg", "--size=10x10"}, "optiunea --svg cere un nume de fisier"},
      {{"--pdf=--help"}, "optiunea --pdf cere un nume de fisier"},
      {{"--data", "--no-window"}, "optiunea --data cere un nume de fisier"},
  };
  for (const auto& c : cases) {
    // Reading args[0] needs at least one argument, which every row here has.
    SCOPED_TRACE(testing::Message() << c.args[0] << (c.args.size() > 1 ? c.args[1] : ""));
    Options options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error));
    // rfind from position 0 can match only at the start, so this is a prefix test and a row may
    // give just the beginning of its report.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(Options, FileNamesThatOnlyLookLikeOptionsAndRepeatsOfOtherOptionsAreTaken) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({"--png", "./--auto-labels", "--svg", "--not-ours", "--size", "10x10", "--size",
                     "20x30", "--print", "--print"},
                    options, error))
      << error;
  EXPECT_EQ(options.pngPath, "./--auto-labels");
  // --not-ours is no option of the program, so it passes as a file name, while the refusal table
  // shows a real option in that place being rejected.
  EXPECT_EQ(options.svgPath, "--not-ours");
  // The second --size replaces the first, 10x10, without a report.
  EXPECT_EQ(options.width, 20);
  EXPECT_EQ(options.height, 30);
}

TEST(Options, EquinoxIsAYearFrom1000To3000) {
  struct Case {
    std::vector<const char*> args;
    bool accepted;
    double equinox;  // when accepted
  };
  // Both limits are included: 1000 and 3000 pass, 999.99 and 3000.01 do not. The C library's
  // strtod would also read nan, inf, a leading blank and 0x7e3, so these rows hold the parser to a
  // stricter form. A NaN is neither below 1000 nor above 3000, so a check for those two cases
  // alone would let it through.
  const Case cases[] = {
      {{}, true, kMethodEquinox},
      {{"--equinox", "2027"}, true, 2027.0},
      {{"--equinox=2027.5"}, true, 2027.5},
      {{"--equinox", "1000"}, true, 1000.0},
      {{"--equinox", "3000"}, true, 3000.0},
      {{"--equinox", "2.0e3"}, true, 2000.0},
      {{"--equinox", "999.99"}, false, 0},
      {{"--equinox", "3000.01"}, false, 0},
      {{"--equinox", "-2000"}, false, 0},
      {{"--equinox", "2027x"}, false, 0},
      {{"--equinox", "J2000"}, false, 0},
      {{"--equinox", "nan"}, false, 0},
      {{"--equinox", "inf"}, false, 0},
      {{"--equinox="}, false, 0},
      {{"--equinox", " 2027"}, false, 0},
      {{"--equinox", "0x7e3"}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.args.empty() ? "-" : c.args.back()));
    Options options;
    std::string error;
    ASSERT_EQ(Parse(c.args, options, error), c.accepted) << error;
    if (c.accepted) {
      EXPECT_EQ(options.equinox, c.equinox);
    } else {
      EXPECT_EQ(error.rfind("echinoctiu gresit \"", 0), 0u) << error;
      EXPECT_NE(error.find("de la 1000 la 3000"), std::string::npos) << error;
    }
  }
  // Kept out of the table because a missing value has its own report, whereas the empty value of
  // "--equinox=" counts as a wrong equinox.
  Options options;
  std::string error;
  EXPECT_FALSE(Parse({"--equinox"}, options, error));
  EXPECT_EQ(error, "optiunea --equinox cere o valoare");
}

TEST(Options, DataPathsJoinTheDirectoryAndTheFixedName) {
  // With no directory the name stays relative; a slash put in front would point to the root of the
  // file system. The next two cases show one slash added when it is missing and none when it is
  // already there.
  EXPECT_EQ(DataPath("", "saostele.dat"), "saostele.dat");
  EXPECT_EQ(DataPath("data", "const.dat"), "data/const.dat");
  EXPECT_EQ(DataPath("/srv/harta/", "constm.dat"), "/srv/harta/constm.dat");
}

}  // namespace
}  // namespace traseu
