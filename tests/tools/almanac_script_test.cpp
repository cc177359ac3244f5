// scripts/almanac on a stand-in tree: its own copy of the script, a setup that installs nothing,
// a cmake that builds nothing and a build/release/traseu that starts the real program, so the
// charts are real (at a low resolution, for speed) and can be compared with the program's own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "tools/script_tree.h"

namespace traseu::test {
namespace {

const std::string kHeadNeptune = "2027\n7\n23\n14\n15\n7\n3\n1\n6\nd\nd\n";
const std::string kVenus = "2027\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";

// The chart options the script gives every chart, the labels and the files aside.
const std::vector<std::string> kChart = {"--batch", "--style", "almanac", "--print", "--ephemeris",
                                         "precise", "--dpi",   "12",      "--data",  DataDir()};

class AlmanacScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    tree_ = MakeScriptTree({"almanac", "build-release"}, "exit 0\n");
    std::filesystem::create_directories(tree_.root + "/build/release");
    WriteScript(tree_.root + "/build/release/traseu",
                std::string("exec '") + TRASEU_BINARY + "' \"$@\"\n");
    std::filesystem::create_directory_symlink(DataDir(), tree_.root + "/data");
    out_ = tree_.root + "/charts";
  }
  void TearDown() override { std::filesystem::remove_all(tree_.root); }

  RunResult Almanac(const std::vector<std::string>& args) {
    return RunScript(tree_, "almanac", args);
  }
  std::string Out(const std::string& name) const { return out_ + "/" + name; }

  // The program run directly on the answers file with the labels file, as the script should:
  // the same PNG (on paper at 12 dots per inch, width by height pixels) and the same SVG.
  void ExpectChartOf(const std::string& name, const std::string& paper = "a4", int width = 140,
                     int height = 99) {
    SCOPED_TRACE(name);
    std::vector<std::string> args = kChart;
    args.insert(args.end(), {"--paper", paper, "--labels", Out(name + ".lab"), "--png",
                             Out("direct.png"), "--svg", Out("direct.svg")});
    const RunResult direct = RunTraseu(args, ReadFile(Out(name + ".txt")));
    ASSERT_EQ(direct.status, 0) << direct.err;
    const Image made = ReadPng(Out(name + ".png"));
    const Image want = ReadPng(Out("direct.png"));
    ASSERT_FALSE(made.rgbPixels.empty());
    EXPECT_EQ(made.width, width);
    EXPECT_EQ(made.height, height);
    EXPECT_TRUE(made.rgbPixels == want.rgbPixels);
    EXPECT_EQ(ReadFile(Out(name + ".pdf")).rfind("%PDF-", 0), 0u);
    const std::string svg = ReadFile(Out(name + ".svg"));
    EXPECT_NE(svg.find("<svg "), std::string::npos);
    EXPECT_TRUE(svg == ReadFile(Out("direct.svg")));
    std::filesystem::remove(Out("direct.png"));
    std::filesystem::remove(Out("direct.svg"));
  }

  ScriptTree tree_;
  std::string out_;
};

// Whole numbers only, 26 of them.
int LabelValues(const std::string& text) {
  std::istringstream in(text);
  int count = 0;
  for (int v = 0; in >> v;) ++count;
  return in.eof() ? count : -1;
}

TEST_F(AlmanacScriptTest, WritesTheAnswersAndLabelsAndMakesEachChartFromThem) {
  const RunResult run = Almanac({"--dpi", "12", "--planet", "2", "--planet", "7", "2027", out_});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Out("venus-2027.pdf") + " " + Out("venus-2027.png") + " " +
                         Out("venus-2027.svg") + "\n" + Out("neptun-2027.pdf") + " " +
                         Out("neptun-2027.png") + " " + Out("neptun-2027.svg") + "\n");
  // The band chart's answers, its stars to magnitude 6; the field's end with what --auto-field
  // chooses for the stars' frame, and its limit is what --auto-limit chooses for that frame:
  // 9 for Neptune (at most 7.9, plus 1.5, held at the catalogue's depth).
  EXPECT_EQ(ReadFile(Out("venus-2027.txt")), kVenus);
  const RunResult field = RunTraseu({"--batch", "--auto-field", "--ephemeris", "precise", "--data",
                                     DataDir(), "--png", Out("field.png")},
                                    kHeadNeptune);
  ASSERT_EQ(field.status, 0) << field.err;
  const RunResult limit =
      RunTraseu({"--batch", "--auto-limit", "--data", DataDir(), "--png", Out("field.png")},
                "2027\n7\n23\n14\n15\n7\n3\n1\nd\nd\n" + field.out);
  ASSERT_EQ(limit.status, 0) << limit.err;
  EXPECT_EQ(limit.out, "9\n");
  EXPECT_EQ(ReadFile(Out("neptun-2027.txt")),
            "2027\n7\n23\n14\n15\n7\n3\n1\n9\nd\nd\n" + field.out);
  for (const char* name : {"venus-2027", "neptun-2027"}) {
    EXPECT_EQ(LabelValues(ReadFile(Out(std::string(name) + ".lab"))), 26) << name;
    ExpectChartOf(name);
    // The year's events beside the chart, as the program writes them for its answers.
    const RunResult events =
        RunTraseu({"--batch", "--data", DataDir(), "--png", "/dev/null", "--events", "-"},
                  ReadFile(Out(std::string(name) + ".txt")));
    ASSERT_EQ(events.status, 0) << events.err;
    EXPECT_EQ(events.out.rfind("time_ut,kind,body,", 0), 0u) << events.out;
    EXPECT_EQ(ReadFile(Out(std::string(name) + ".csv")), events.out) << name;
  }
  // Nothing else: no temporary file left behind, no chart of a planet not asked for.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out_)) {
    const std::string name = entry.path().filename().string();
    if (name == "field.png") continue;
    EXPECT_TRUE(name.rfind("venus-2027.", 0) == 0 || name.rfind("neptun-2027.", 0) == 0) << name;
    ++files;
  }
  EXPECT_EQ(files, 12);  // the answers, labels, PDF, PNG, SVG and events of each
}

TEST_F(AlmanacScriptTest, ASecondRunKeepsTheFilesTheUserEditedAndRemakesTheChartFromThem) {
  ASSERT_EQ(Almanac({"--dpi=12", "--planet=7", "2027", out_}).status, 0);
  const Image first = ReadPng(Out("neptun-2027.png"));
  // A wider field and labels moved by hand.
  const std::string answers = kHeadNeptune + "0\n15\n0\n+\n0\n10\n0\n0.6\n6\n";
  std::string labels;
  for (int k = 1; k <= 13; ++k) labels += std::to_string(k) + " " + std::to_string(-k) + "\n";
  WriteFile(Out("neptun-2027.txt"), answers);
  WriteFile(Out("neptun-2027.lab"), labels);
  const RunResult again = Almanac({"--dpi", "12", "--planet", "7", "2027", out_});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadFile(Out("neptun-2027.txt")), answers);
  EXPECT_EQ(ReadFile(Out("neptun-2027.lab")), labels);
  ExpectChartOf("neptun-2027");
  EXPECT_FALSE(ReadPng(Out("neptun-2027.png")).rgbPixels == first.rgbPixels);
}

TEST_F(AlmanacScriptTest, WithoutPlanetsItAlsoMakesTheOverviewFromItsOwnAnswers) {
  const RunResult run = Almanac({"--dpi", "12", "2027", out_});
  ASSERT_EQ(run.status, 0) << run.err;
  const char* names[] = {"mercur", "venus", "marte", "jupiter", "saturn", "uranus", "neptun"};
  std::string listed;
  for (const char* name : names) {
    const std::string base = Out(std::string(name) + "-2027");
    listed += base + ".pdf " + base + ".png " + base + ".svg\n";
  }
  listed += Out("planete-2027.pdf") + " " + Out("planete-2027.png") + " " +
            Out("planete-2027.svg") + "\n";
  EXPECT_EQ(run.out, listed);
  // A band chart's answers (the planet's is not looked at), and the overview made from them.
  const std::string answers = "2027\n1\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
  EXPECT_EQ(ReadFile(Out("planete-2027.txt")), answers);
  std::vector<std::string> args = kChart;
  args.insert(args.end(), {"--overview", "--png", Out("direct.png"), "--svg", Out("direct.svg")});
  const RunResult direct = RunTraseu(args, answers);
  ASSERT_EQ(direct.status, 0) << direct.err;
  const Image made = ReadPng(Out("planete-2027.png"));
  // A4 landscape at 12 dots per inch: 140.3 by 99.2 pixels.
  EXPECT_EQ(made.width, 140);
  EXPECT_EQ(made.height, 99);
  EXPECT_TRUE(made.rgbPixels == ReadPng(Out("direct.png")).rgbPixels);
  EXPECT_EQ(ReadFile(Out("planete-2027.pdf")).rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(ReadFile(Out("planete-2027.svg")) == ReadFile(Out("direct.svg")));
  std::filesystem::remove(Out("direct.png"));
  std::filesystem::remove(Out("direct.svg"));
  EXPECT_FALSE(std::filesystem::exists(Out("planete-2027.lab")));

  // Its answers edited (a band to 40 degrees), the next run keeps them and draws from them.
  const std::string wider = "2027\n1\n17\n14\n15\n7\n3\n1\n6\nd\nd\n40\n";
  WriteFile(Out("planete-2027.txt"), wider);
  ASSERT_EQ(Almanac({"--dpi", "12", "2027", out_}).status, 0);
  EXPECT_EQ(ReadFile(Out("planete-2027.txt")), wider);
  EXPECT_FALSE(ReadPng(Out("planete-2027.png")).rgbPixels == made.rgbPixels);
  // With --planet, no overview.
  std::filesystem::remove(Out("planete-2027.png"));
  ASSERT_EQ(Almanac({"--dpi", "12", "--planet", "2", "2027", out_}).status, 0);
  EXPECT_FALSE(std::filesystem::exists(Out("planete-2027.png")));
}

TEST_F(AlmanacScriptTest, OutsideACheckoutItRunsTheInstalledTraseuWithItsOwnData) {
  // No build script beside it: the traseu on PATH, which finds its data by itself (here it says
  // what it was given and adds the data folder).
  std::filesystem::remove(tree_.root + "/scripts/build-release");
  WriteScript(tree_.root + "/bin/traseu", "printf '%s\\n' \"$*\" >> '" + tree_.root +
                                              "/traseu-calls'\nexec '" + TRASEU_BINARY +
                                              "' --data '" + DataDir() + "' \"$@\"\n");
  const RunResult run = Almanac({"--dpi", "12", "--planet", "2", "2027", out_});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string calls = ReadFile(tree_.root + "/traseu-calls");
  EXPECT_EQ(calls.find("--data"), std::string::npos) << calls;
  EXPECT_NE(calls.find("--style almanac"), std::string::npos) << calls;
  ExpectChartOf("venus-2027");
}

TEST_F(AlmanacScriptTest, TakesItsOptionsInAnyOrderBeforeOrAfterTheYearAndFolder) {
  const std::vector<std::vector<std::string>> orders = {
      {"--dpi", "12", "--planet", "5", "2027", "@"},
      {"2027", "@", "--planet", "5", "--dpi", "12"},
      {"--planet=5", "2027", "--dpi=12", "@"},
      {"--dpi", "12", "2027", "--planet", "5", "@"},
      {"--dpi", "12", "--planet", "5", "--", "2027", "@"},
  };
  for (std::vector<std::string> args : orders) {
    for (std::string& a : args)
      if (a == "@") a = out_;
    SCOPED_TRACE(testing::Message() << args[0] << " " << args[1] << " " << args[2]);
    const RunResult run = Almanac(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Out("saturn-2027.pdf") + " " + Out("saturn-2027.png") + " " +
                           Out("saturn-2027.svg") + "\n");
    ExpectChartOf("saturn-2027");  // at 12 dpi, as asked
    std::filesystem::remove_all(out_);
  }
}

TEST_F(AlmanacScriptTest, MakesEveryFileOnThePaperAsked) {
  const RunResult run =
      Almanac({"2027", out_, "--paper", "a5", "--planet", "2", "--planet", "4", "--dpi", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  // A5 landscape at 12 dots per inch: 99.2 by 69.9 pixels.
  ExpectChartOf("venus-2027", "a5", 99, 70);
  ExpectChartOf("jupiter-2027", "a5", 99, 70);
  // Jupiter's large field on the small page: over 12 stars a square centimetre to 9, so 8.5.
  std::istringstream answers(ReadFile(Out("jupiter-2027.txt")));
  std::string line;
  for (int i = 0; i < 9; ++i) std::getline(answers, line);
  EXPECT_EQ(line, "8.5");
  const RunResult wrong = Almanac({"--paper", "a9", "2027", tree_.root + "/elsewhere"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("hirtie necunoscuta \"a9\""), std::string::npos) << wrong.err;
  EXPECT_FALSE(std::filesystem::exists(tree_.root + "/elsewhere"));
}

TEST_F(AlmanacScriptTest, ChecksThePackagesAndBuildsOnlyWhenTheProgramsFilesChanged) {
  // A setup and a cmake that say when they are asked, in order; the cmake's build puts the
  // program back when it is away.
  const std::string steps = tree_.root + "/steps";
  WriteFile(tree_.root + "/scripts/setup", "echo setup >> '" + steps + "'\n");
  WriteScript(tree_.root + "/bin/cmake", "echo \"cmake $1\" >> '" + steps +
                                             "'\n[ \"$1\" != --build ] || [ ! -e '" + tree_.root +
                                             "/away' ] || mv '" + tree_.root + "/away' '" +
                                             tree_.root + "/build/release/traseu'\n");
  std::filesystem::create_directories(tree_.root + "/src/base");
  WriteFile(tree_.root + "/src/base/a.cpp", "");
  const std::string once = "setup\ncmake -S\ncmake --build\n";
  // First the packages, then the build, once for both charts.
  ASSERT_EQ(Almanac({"--dpi", "12", "--planet", "2", "--planet", "7", "2027", out_}).status, 0);
  EXPECT_EQ(ReadFile(steps), once);
  // Nothing changed: neither again.
  ASSERT_EQ(Almanac({"--dpi", "12", "--planet", "2", "2027", out_}).status, 0);
  EXPECT_EQ(ReadFile(steps), once);
  // A source file newer than the last build: both again.
  std::filesystem::last_write_time(
      tree_.root + "/src/base/a.cpp",
      std::filesystem::last_write_time(tree_.root + "/build/release/almanac-built") +
          std::chrono::seconds(2));
  ASSERT_EQ(Almanac({"--dpi", "12", "--planet", "2", "2027", out_}).status, 0);
  EXPECT_EQ(ReadFile(steps), once + once);
  // The program gone: built again.
  std::filesystem::rename(tree_.root + "/build/release/traseu", tree_.root + "/away");
  ASSERT_EQ(Almanac({"--dpi", "12", "--planet", "2", "2027", out_}).status, 0);
  EXPECT_EQ(ReadFile(steps), once + once + once);
  ExpectChartOf("venus-2027");
}

TEST_F(AlmanacScriptTest, WithTraseuProgramItRunsThatProgramAndBuildsNothing) {
  const std::string steps = tree_.root + "/steps";
  WriteFile(tree_.root + "/scripts/setup", "echo setup >> '" + steps + "'\n");
  std::filesystem::remove(tree_.root + "/build/release/traseu");
  WriteScript(tree_.root + "/given", "printf '%s\\n' \"$*\" >> '" + tree_.root +
                                         "/traseu-calls'\nexec '" + TRASEU_BINARY + "' \"$@\"\n");
  const RunResult run = RunScript(tree_, "almanac", {"--dpi", "12", "--planet", "2", "2027", out_},
                                  {"TRASEU_PROGRAM=" + tree_.root + "/given"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(steps));
  EXPECT_FALSE(std::filesystem::exists(tree_.root + "/cmake-calls"));
  // In a checkout, given the checkout's data.
  EXPECT_NE(ReadFile(tree_.root + "/traseu-calls").find("--data " + tree_.root + "/data"),
            std::string::npos);
  ExpectChartOf("venus-2027");
}

// The years at the ends of what the program takes, and a negative one among the options.
TEST_F(AlmanacScriptTest, TakesEveryYearTheProgramTakes) {
  for (const char* year : {"-32768", "32767", "-5"}) {
    SCOPED_TRACE(year);
    const RunResult run = Almanac({"--dpi", "12", year, "--planet", "2", out_});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(Out(std::string("venus-") + year + ".txt")),
              std::string(year) + "\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n");
    ExpectChartOf(std::string("venus-") + year);
    std::filesystem::remove_all(out_);
  }
}

TEST_F(AlmanacScriptTest, RefusesWhatItCannotDo) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"2027"},
                                             {"year", out_},
                                             {"--planet", "8", "2027", out_},
                                             {"--dpi", "many", "2027", out_},
                                             {"--colour", "2027", out_},
                                             {"--dpi", "0", "2027", out_},
                                             {"--dpi", "1018", "2027", out_},  // beyond A4's
                                             {"--paper", "a5", "--dpi", "1441", "2027", out_},
                                             {"32768", out_},
                                             {"-32769", out_},
                                             {"--", "2027", out_, "x"},
                                             {"2027", ""}}) {
    const RunResult run = Almanac(args);
    EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
    EXPECT_NE(run.err.find("almanac"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out_));
  }
}

}  // namespace
}  // namespace traseu::test
