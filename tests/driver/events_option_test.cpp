// --events: the year's events of the chart as a CSV file, written by batch and interactive runs
// of either style, to a file or to standard output, and refused where it would destroy an input
// or mix with another output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ephemeris/event_csv.h"
#include "ephemeris/year_events.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::ReadFile;
using test::RunResult;

// Jupiter in 2027 on a field around its track: answers without the title key.
const std::string kJupiter =
    "2027\n4\n23\n14\n15\n7\n3\n1\n6\nd\nd\n10\n34\n0\n+\n9\n37\n0\n3.32\n32.54\n";

// The catalogue's year: the events' places and stars are on the mean equinox of 2027.
constexpr double kEquinox = 2027;

// The stars of the small catalogue, at values a Float48 holds exactly: Regulus and Spica count
// for the events; a star of magnitude 2.125 and one of exactly 1.5 do not.
const std::vector<test::TestStar> kStars = {
    {10.140625, 11.96875, 1.375, kEquinox, "alf Leo"},
    {11.8125, 14.5625, 2.125, kEquinox, "bet Leo"},
    {10.328125, 19.84375, 1.5, kEquinox, "gam Leo"},
    {13.421875, -11.15625, 0.96875, kEquinox, "alf Vir"},
};

// What the events file must hold: the year's table with the two bright stars, as the catalogue
// gives them, on the catalogue's equinox.
std::string WantedCsv() {
  const std::vector<EventStar> bright = {{10.140625, 11.96875, 1.375, "alf Leo"},
                                         {13.421875, -11.15625, 0.96875, "alf Vir"}};
  return EventCsv(YearEvents(2027, 4, bright, kEquinox));
}

class EventsFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path.empty());
    data_ = dir_.path + "/data";
    test::WriteDataDir(data_, test::CatalogueBytes(kStars),
                       test::FigureHeaderLine("Leo", 2) + test::FigurePointLine(10.14, 11.97) +
                           test::FigurePointLine(11.82, 14.57) +
                           test::FigureHeaderLine("gata!", 0));
  }

  RunResult Run(std::vector<std::string> args, const std::string& input = kJupiter) {
    args.insert(args.begin(), {"--data", data_});
    return test::RunTraseu(args, input, dir_.path);
  }
  std::string File(const std::string& name) const { return dir_.path + "/" + name; }

  test::TempDir dir_;
  std::string data_;
};

TEST_F(EventsFile, TheCsvOfAKnownYearHoldsItsEventsWithTheBrightStarsOnly) {
  const RunResult r = Run({"--batch", "--png", File("chart.png"), "--events", File("e.csv")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string csv = ReadFile(File("e.csv"));
  EXPECT_EQ(csv, WantedCsv());
  EXPECT_EQ(csv.rfind(std::string(kEventCsvHeader) + "\n", 0), 0u);
  // Jupiter's opposition about 11 February and its pass by Regulus in July; twelve month rows;
  // the fainter stars nowhere.
  EXPECT_NE(csv.find("\n2027-02-1"), std::string::npos);
  EXPECT_NE(csv.find(",opposition,,"), std::string::npos);
  EXPECT_NE(csv.find("\n2027-07-2"), std::string::npos);
  EXPECT_NE(csv.find(",close-approach,alf Leo,"), std::string::npos);
  EXPECT_EQ(csv.find("bet Leo"), std::string::npos);
  EXPECT_EQ(csv.find("gam Leo"), std::string::npos);
  int months = 0;
  for (std::size_t at = csv.find(",month,"); at != std::string::npos;
       at = csv.find(",month,", at + 1))
    ++months;
  EXPECT_EQ(months, 12);
}

TEST_F(EventsFile, EveryKindOfRunWritesTheSameFile) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
  };
  const Case cases[] = {
      {"batch, classic", {"--batch", "--svg", File("c.svg"), "--events", File("e.csv")}, kJupiter},
      {"batch, almanac",
       {"--batch", "--style", "almanac", "--pdf", File("c.pdf"), "--events", File("e.csv")},
       kJupiter},
      {"batch, almanac, automatic labels",
       {"--batch", "--style", "almanac", "--auto-labels", "--svg", File("c.svg"), "--events",
        File("e.csv")},
       kJupiter},
      // The title key, the answers, Enter after the chart, Esc at the correction prompt.
      {"interactive",
       {"--png", File("c.png"), "--events", File("e.csv")},
       "\n" + kJupiter + "\n\x1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(File("e.csv"));
    const RunResult r = Run(c.args, c.input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(File("e.csv")), WantedCsv());
  }
}

TEST_F(EventsFile, ADashWritesThemOnStandardOutput) {
  const RunResult r = Run({"--batch", "--png", File("c.png"), "--events", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, WantedCsv());
  EXPECT_FALSE(std::filesystem::exists(File("-")));
  EXPECT_TRUE(std::filesystem::exists(File("c.png")));
}

TEST_F(EventsFile, TargetsThatWouldDestroyAnInputOrMixWithAnotherOutputAreRefused) {
  std::filesystem::create_directory(File("folder"));
  const std::string catalogue = ReadFile(data_ + "/saostele.dat");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string report;  // part of stderr's first line
  };
  const Case cases[] = {
      {"a directory",
       {"--events", File("folder")},
       "fisierul de iesire --events \"" + File("folder") + "\" este un director"},
      {"the catalogue",
       {"--events", data_ + "/saostele.dat"},
       "--events \"" + data_ + "/saostele.dat\" este chiar catalogul de stele"},
      {"the catalogue by another name",
       {"--events", data_ + "/./saostele.dat"},
       "este chiar catalogul de stele"},
      {"a figure file", {"--events", data_ + "/constm.dat"}, "este chiar fisierul de figuri"},
      {"the chart's own file",
       {"--events", File("c.png")},
       "--png \"" + File("c.png") + "\" si --events \"" + File("c.png") + "\" sint acelasi fisier"},
      {"standard output with the automatic field",
       {"--events", "-", "--auto-field"},
       "optiunile --events - si --auto-field nu se pot folosi impreuna"},
      {"standard output with another output there",
       {"--events", "-", "--svg", "/dev/stdout"},
       "--svg \"/dev/stdout\" este iesirea standard, pe care scrie --events -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--batch", "--png", File("c.png")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.report), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(File("c.png")));
    EXPECT_TRUE(std::filesystem::is_directory(File("folder")));
    EXPECT_EQ(ReadFile(data_ + "/saostele.dat"), catalogue);
  }
}

}  // namespace
}  // namespace traseu
