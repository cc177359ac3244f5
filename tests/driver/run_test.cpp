// Whole runs of the program fed through standard input: the title screen, the dialog's prompts in
// their order, the correction prompt, the exit status of every normal end and of every failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "classic/stars.h"
#include "driver/label_window.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::Image;
using test::ReadPng;
using test::RunResult;
using test::RunTraseu;

// The nine lines of the title screen.
std::string Title() {
  return std::string(10, ' ') + "ACEST PROGRAM TRASEAZA MERSUL ANUAL APARENT AL PLANETELOR \n" +
         std::string(19, ' ') + "SI ESTE CONCEPUT PENTRU KORVEDAN" + std::string(80 - 51, ' ') +
         "\n" + "\n" + std::string(10, ' ') +
         "Harta cerului cu drumul unei planete pe un an, pentru tipar\n" + "\n" + "\n" +
         std::string(32, ' ') + "Apasati :\n" + std::string(23, ' ') +
         "<Enter> pentru continuare\n" + std::string(27, ' ') + "<Esc> pentru iesire\n";
}

// The prompts of the dialog by question number: leading blanks, then the text.
struct PromptText {
  int blanks;
  const char* text;
};
const PromptText kPrompts[23] = {
    {0, ""},
    {0, "ANUL = "},
    {0, "nr.planeta (1=Mercur,2=Venus,3=Marte,...) = "},
    {0, "margine (de obicei 17) = "},
    {0, "margine (de obicei 23) = "},
    {0, "color planeta (1,2,..15) = "},
    {0, "color stele (1,2,..15) = "},
    {0, "color margine si scriere (1,2,..15) = "},
    {0, "color constelatii (1,2,..15) = "},
    {0, "pasul (1,0.5.0.25,0.125,..) = "},
    {0, "magnit.limita cimp stele = "},
    {0, "constelatii ? ( <D>a / <N>u ) "},
    {0, "nume constelatii ? ( <D>a / <N>u ) "},
    {0, "deltamax (de obicei 30) = "},
    {0, "alfa centru :  ore = "},
    {12, "minute = "},
    {11, "secunde = "},
    {0, "delta centru :  semn = "},
    {15, "grade = "},
    {14, "minute = "},
    {13, "secunde = "},
    {0, "cimp alfa (ore cu zecimale) = "},
    {0, "cimp delta (grade cu zecimale) = "},
};

// The prompts of questions first..last (answers are not echoed from a pipe).
std::string Prompts(int first, int last) {
  std::string text;
  for (int q = first; q <= last; ++q) {
    text += std::string(static_cast<std::size_t>(kPrompts[q].blanks), ' ') + kPrompts[q].text;
  }
  return text;
}

// The four lines of the correction prompt.
std::string CorrectionPrompt() {
  return std::string(5, ' ') +
         "Daca se suprapun anumite cifre,apasind tasta \"c\" se introduc niste\n" +
         std::string(5, ' ') +
         "corectii x[1..13],y[1..13] care modifica locul de scriere la cele \n" +
         std::string(8, ' ') + "13 pozitii ale lunii.Unit.de masura pt. x si y sint pixeli.\n" +
         std::string(17, ' ') + "<c> pentru continuare , <Esc> pentru iesire\n";
}

// The prompts " x[1] = " ... " y[13] = ".
std::string OffsetPrompts() {
  std::string text;
  for (int k = 1; k <= 13; ++k) {
    text += " x[" + std::to_string(k) + "] = ";
    text += " y[" + std::to_string(k) + "] = ";
  }
  return text;
}

// 26 answers, each on its own line; x13 and y13 for the year-end label, the others 0.
std::string Offsets(int x13 = 0, int y13 = 0) {
  std::string text;
  for (int k = 1; k <= 12; ++k) text += "0\n0\n";
  return text + std::to_string(x13) + "\n" + std::to_string(y13) + "\n";
}

// Answers to every question for planet 2 (band) and 5 (field); the first "\n" is the title key.
const std::string kVenus = "\n2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const std::string kSaturn =
    "\n2024\n5\n23\n14\n15\n7\n3\n1\n6\nn\nn\n22\n30\n0\n+\n12\n0\n0\n4\n25\n";

// A data directory with a small catalogue and both figure files.
class RunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    data_ = dir_ + "/data";
    test::WriteDataDir(data_,
                       test::CatalogueBytes({{5.9, 7.4, 0.5}, {22.5, 5.0, 1.5}, {23.0, -2.0, 3.5}}),
                       test::FigureHeaderLine("Pegasus", 2) + test::FigurePointLine(22.5, 5.0) +
                           test::FigurePointLine(23.0, -2.0) + test::FigureHeaderLine("gata!", 0));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult Run(const std::string& input, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--data", data_});
    return RunTraseu(args, input, dir_);
  }

  std::string dir_;
  std::string data_;
};

TEST_F(RunTest, EscOnTheTitleScreenEndsAtOnce) {
  const RunResult r = Run("\x1b", {"--png", dir_ + "/chart.png"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Title());
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/chart.png"));  // no graphics screen
}

TEST_F(RunTest, TranscriptsOfTheDialogByPlanet) {
  struct Case {
    const char* name;
    std::string input;
    std::string prompts;
  };
  std::string venusAfterQ = kVenus;
  venusAfterQ[0] = 'q';
  const Case cases[] = {
      // Planet 2: questions 1, 2, 3, 5 to 13.
      {"Venus", kVenus, Prompts(1, 3) + Prompts(5, 13)},
      // Planet 5: questions 1, 2, 4 to 12, 14 to 22.
      {"Saturn", kSaturn, Prompts(1, 2) + Prompts(4, 12) + Prompts(14, 22)},
      // Any other key than Esc starts the dialog too.
      {"Venus after q", venusAfterQ, Prompts(1, 3) + Prompts(5, 13)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A pass, Enter, a key that only repeats the prompt, Esc.
    const RunResult r = Run(c.input + "\n" + "x" + "\x1b");
    // Only the hint after the chart, on stderr, outside the transcript.
    EXPECT_EQ(r.err, kWaitHint);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Title() + c.prompts + CorrectionPrompt() + CorrectionPrompt());
  }
}

TEST_F(RunTest, PlanetNineIsAskedTheCommonQuestionsThenRefused) {
  // Planet 9: questions 1, 2, 5 to 12 only; then the report, before any graphics.
  const RunResult r = Run("\n2024\n9\n14\n15\n7\n3\n1\n6\nd\nd\n", {"--png", dir_ + "/c.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Title() + Prompts(1, 2) + Prompts(5, 12));
  EXPECT_EQ(r.err,
            "traseu: planeta 9 nu exista: numarul planetei este de la 1 (Mercur) la 7 "
            "(Neptun)\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/c.png"));
}

TEST_F(RunTest, CorrectionEntriesAskTheThirteenPairsAndDrawAgain) {
  // "C" works like "c"; after the second pass the prompt comes again.
  const RunResult r = Run(kVenus + "\n" + "C" + Offsets() + "\n" + "\x1b");
  EXPECT_EQ(r.err, std::string(kWaitHint) + kWaitHint);  // once after each chart
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Title() + Prompts(1, 3) + Prompts(5, 13) + CorrectionPrompt() + OffsetPrompts() +
                       CorrectionPrompt());
}

TEST_F(RunTest, FailuresEndWithTheirReportAndStatus) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> args;
    int status;
    std::string report;  // start of stderr
  };
  const std::string venusUpToStep = "\n2024\n2\n17\n14\n15\n7\n3\n";
  const std::string saturnUpToSeconds = "\n2024\n5\n23\n14\n15\n7\n3\n1\n6\nn\nn\n22\n30\n";
  const std::string saturnUpToField = saturnUpToSeconds + "0\n+\n12\n0\n0\n";
  const Case cases[] = {
      {"letters for the year",
       "\nabc\n",
       {},
       1,
       "traseu: raspuns gresit la \"ANUL = \": \"abc\" nu este un numar intreg\n"},
      {"12a for the planet",
       "\n2024\n12a\n",
       {},
       1,
       "traseu: raspuns gresit la \"nr.planeta (1=Mercur,2=Venus,3=Marte,...) = \": \"12a\""},
      {"a point in the margin",
       "\n2024\n2\n17.5\n",
       {},
       1,
       "traseu: raspuns gresit la \"margine (de obicei 17) = \": \"17.5\" nu este un numar "
       "intreg"},
      {"a colour past 16 bits",
       "\n2024\n2\n17\n40000\n",
       {},
       1,
       "traseu: raspuns gresit la \"color planeta (1,2,..15) = \": \"40000\" nu este intre"},
      {"a step beyond the reals",
       venusUpToStep + "1e39\n",
       {},
       1,
       "traseu: raspuns gresit la \"pasul (1,0.5.0.25,0.125,..) = \": \"1e39\" depaseste"},
      {"seconds of the centre",
       saturnUpToSeconds + "x\n",
       {},
       1,
       "traseu: raspuns gresit la \"alfa centru :  secunde = \": \"x\""},
      {"end of input at the title",
       "",
       {},
       1,
       "traseu: intrarea s-a terminat la ecranul de titlu\n"},
      {"end of input in the dialog",
       "\n2024\n",
       {},
       1,
       "traseu: intrarea s-a terminat la \"nr.planeta (1=Mercur,2=Venus,3=Marte,...) = \"\n"},
      {"end of input at a text",
       venusUpToStep + "1\n6\n",
       {},
       1,
       "traseu: intrarea s-a terminat la \"constelatii ? ( <D>a / <N>u ) \"\n"},
      {"end of input at the sign",
       saturnUpToSeconds + "0\n",
       {},
       1,
       "traseu: intrarea s-a terminat la \"delta centru :  semn = \"\n"},
      {"end of input at the wait",
       kVenus,
       {},
       1,
       "traseu: intrarea s-a terminat la asteptarea tastei <Enter> dupa desen\n"},
      {"end of input at the correction key",
       kVenus + "\n",
       {},
       1,
       "traseu: intrarea s-a terminat la intrebarea despre corectii\n"},
      {"a malformed offset",
       kVenus + "\nc0\n0\n1x\n",
       {},
       1,
       "traseu: raspuns gresit la \"x[2] = \": \"1x\" nu este un numar intreg\n"},
      {"end of input in the offsets",
       kVenus + "\nc0\n",
       {},
       1,
       "traseu: intrarea s-a terminat la \"y[1] = \"\n"},
      {"planet 0", "\n2024\n0\n14\n15\n7\n3\n1\n6\nd\nd\n", {}, 1, "traseu: planeta 0 nu exista"},
      {"planet 8", "\n2024\n8\n14\n15\n7\n3\n1\n6\nd\nd\n", {}, 1, "traseu: planeta 8 nu exista"},
      {"step 0",
       venusUpToStep + "0\n6\nd\nd\n30\n",
       {},
       1,
       "traseu: pasul 0 nu este mai mare decit 0\n"},
      {"negative step",
       venusUpToStep + "-1\n6\nd\nd\n30\n",
       {},
       1,
       "traseu: pasul -1 nu este mai mare decit 0\n"},
      {"step lost in the Julian day",
       venusUpToStep + "1e-10\n6\nd\nd\n30\n",
       {},
       1,
       "traseu: pasul 1e-10 este prea mic"},
      {"deltamax 0",
       venusUpToStep + "1\n6\nd\nd\n0\n",
       {},
       1,
       "traseu: deltamax 0 nu se poate folosi"},
      {"field width 0", saturnUpToField + "0\n25\n", {}, 1, "traseu: cimp alfa 0 nu se poate"},
      {"field height 0", saturnUpToField + "4\n0\n", {}, 1, "traseu: cimp delta 0 nu se poate"},
      {"no catalogue",
       kVenus + "\n\x1b",
       {"--data", "/nonexistent-traseu-dir"},
       1,
       "traseu: catalogul de stele /nonexistent-traseu-dir/saostele.dat"},
      {"unknown option", "", {"--colour"}, 2, "traseu: optiune necunoscuta --colour\nfolosire:"},
      {"bad size", "", {"--size", "0x0"}, 2, "traseu: marime gresita \"0x0\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r;
    if (c.args.empty()) {
      r = Run(c.input);
    } else {
      r = RunTraseu(c.args, c.input, dir_);
    }
    EXPECT_EQ(r.status, c.status);
    // The hints after the charts drawn before the failure aside.
    const std::string err = test::WithoutWaitHints(r.err);
    EXPECT_EQ(err.rfind(c.report, 0), 0u) << r.err;
    // A failure is one line; a usage error adds the usage line.
    const std::size_t lines = c.status == 2 ? 2 : 1;
    EXPECT_EQ(static_cast<std::size_t>(std::count(err.begin(), err.end(), '\n')), lines) << r.err;
  }
}

TEST_F(RunTest, SizeOptionSetsTheChartsSize) {
  const std::string png = dir_ + "/small.png";
  ASSERT_EQ(Run(kVenus + "\n\x1b", {"--size", "320x200", "--png", png}).status, 0);
  const Image image = ReadPng(png);
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 200);
}

TEST_F(RunTest, HelpAndVersion) {
  const RunResult help = RunTraseu({"--help"}, "");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("folosire: traseu", 0), 0u);
  EXPECT_NE(help.out.find("--png FISIER"), std::string::npos);
  const RunResult version = RunTraseu({"--version"}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("traseu ") + TRASEU_VERSION + "\n");
}

TEST_F(RunTest, ARedrawWithTheSameOffsetsGivesTheSameChartAndOtherOffsetsMoveOnlyALabel) {
  const std::string first = dir_ + "/first.png";
  const std::string zeros = dir_ + "/zeros.png";
  const std::string moved = dir_ + "/moved.png";
  ASSERT_EQ(Run(kVenus + "\n\x1b", {"--png", first}).status, 0);
  // The PNG is written again at the wait of every pass: the second pass's chart is the one left.
  ASSERT_EQ(Run(kVenus + "\nc" + Offsets() + "\n\x1b", {"--png", zeros}).status, 0);
  ASSERT_EQ(Run(kVenus + "\nc" + Offsets(0, 40) + "\n\x1b", {"--png", moved}).status, 0);
  const Image a = ReadPng(first);
  const Image b = ReadPng(zeros);
  const Image c = ReadPng(moved);
  ASSERT_EQ(a.width, 640);
  ASSERT_EQ(a.height, 480);
  EXPECT_EQ(a.index, b.index);
  ASSERT_EQ(a.index.size(), c.index.size());
  // Moving the year-end label 40 pixels down changes the chart, within the label's reach only.
  int changed = 0, minY = 480, maxY = -1;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.Index(x, y) != c.Index(x, y)) {
        ++changed;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_LE(maxY - minY, 40 + 20);  // the label's old and new places, each a line of text
}

}  // namespace
}  // namespace traseu
