// scripts/almanac on a stand-in tree: its own copy of the script, a setup that installs nothing,
// a cmake that builds nothing and a build/release/traseu that starts the real program, so the
// charts are real (at a low resolution, for speed) and can be compared with the program's own.
#include <gtest/gtest.h>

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

  // The program run directly on the answers file with the labels file, as the script should.
  void ExpectChartOf(const std::string& name) {
    SCOPED_TRACE(name);
    std::vector<std::string> args = kChart;
    args.insert(args.end(), {"--labels", Out(name + ".lab"), "--png", Out("direct.png")});
    const RunResult direct = RunTraseu(args, ReadFile(Out(name + ".txt")));
    ASSERT_EQ(direct.status, 0) << direct.err;
    const Image made = ReadPng(Out(name + ".png"));
    const Image want = ReadPng(Out("direct.png"));
    ASSERT_FALSE(made.rgbPixels.empty());
    // A4 landscape at 12 dots per inch, 140.3 by 99.2 pixels rounded.
    EXPECT_EQ(made.width, 140);
    EXPECT_EQ(made.height, 99);
    EXPECT_TRUE(made.rgbPixels == want.rgbPixels);
    EXPECT_EQ(ReadFile(Out(name + ".pdf")).rfind("%PDF-", 0), 0u);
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
  EXPECT_EQ(run.out, Out("venus-2027.pdf") + " " + Out("venus-2027.png") + "\n" +
                         Out("neptun-2027.pdf") + " " + Out("neptun-2027.png") + "\n");
  // The band chart's answers; the field's end with what --auto-field chooses for the stars'
  // frame.
  EXPECT_EQ(ReadFile(Out("venus-2027.txt")), kVenus);
  const RunResult field = RunTraseu({"--batch", "--auto-field", "--ephemeris", "precise", "--data",
                                     DataDir(), "--png", Out("field.png")},
                                    kHeadNeptune);
  ASSERT_EQ(field.status, 0) << field.err;
  EXPECT_EQ(ReadFile(Out("neptun-2027.txt")), kHeadNeptune + field.out);
  for (const char* name : {"venus-2027", "neptun-2027"}) {
    EXPECT_EQ(LabelValues(ReadFile(Out(std::string(name) + ".lab"))), 26) << name;
    ExpectChartOf(name);
  }
  // Nothing else: no temporary file left behind, no chart of a planet not asked for.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out_)) {
    const std::string name = entry.path().filename().string();
    if (name == "field.png" || name == "direct.png") continue;
    EXPECT_TRUE(name.rfind("venus-2027.", 0) == 0 || name.rfind("neptun-2027.", 0) == 0) << name;
    ++files;
  }
  EXPECT_EQ(files, 8);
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

TEST_F(AlmanacScriptTest, RefusesWhatItCannotDo) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"2027"},
                                             {"year", out_},
                                             {"--planet", "8", "2027", out_},
                                             {"--dpi", "many", "2027", out_},
                                             {"--colour", "2027", out_}}) {
    const RunResult run = Almanac(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_NE(run.err.find("almanac"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out_));
  }
}

}  // namespace
}  // namespace traseu::test
