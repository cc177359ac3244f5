// Whole runs with --batch, --labels, --save-labels and --auto-labels: a batch run draws the same
// chart as the interactive run with the same answers, label files carry corrections from one
// run to the next, and automatic labels are shown, saved and still overridable.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "classic/stars.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::ExpectSamePicture;
using test::RunResult;

// The dialog's answers, without the title key: Venus 2024 (band), Mars 2020 (band, a
// retrograde year), Saturn 2024 (field).
const std::string kVenus = "2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const std::string kMars = "2020\n3\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const std::string kSaturn =
    "2024\n5\n23\n14\n15\n7\n3\n1\n6\nn\nn\n22\n30\n0\n+\n12\n0\n0\n4\n25\n";

// 26 answers of the correction dialog, one a line, and the same values as a labels file.
std::vector<int> SomeOffsets() {
  std::vector<int> v;
  for (int i = 0; i < 26; ++i) v.push_back(i % 2 == 0 ? 3 * i - 20 : (i % 4 == 1 ? -22 : 9));
  return v;
}
std::string Lines(const std::vector<int>& v) {
  std::string text;
  for (int n : v) text += std::to_string(n) + "\n";
  return text;
}
std::string LabelsFileText(const std::vector<int>& v) {
  std::string text;
  for (std::size_t i = 0; i < v.size(); i += 2) {
    text += std::to_string(v[i]) + " " + std::to_string(v[i + 1]) + "\n";
  }
  return text;
}

// A data directory with three stars and one figure in both figure files.
class BatchTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    data_ = dir_ + "/data";
    test::WriteDataDir(data_,
                       test::CatalogueBytes({{5.9, 7.4, 0.5}, {22.5, 5.0, 1.5}, {1.2, 6.0, 2.5}}),
                       test::FigureHeaderLine("Pisces", 2) + test::FigurePointLine(1.0, 5.0) +
                           test::FigurePointLine(23.0, -2.0) + test::FigureHeaderLine("gata!", 0));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult Run(const std::string& input, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", data_});
    return test::RunTraseu(args, input, dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
  std::string data_;
};

TEST_F(BatchTest, ABatchRunDrawsWhatTheInteractiveRunDraws) {
  struct Case {
    const char* name;
    std::string answers;
    std::vector<std::string> extra;
  };
  const Case cases[] = {
      {"band", kVenus, {}},
      {"field", kSaturn, {}},
      {"band, other size", kMars, {"--size", "800x600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> batch = {"--batch", "--png", Path("batch.png")};
    std::vector<std::string> interactive = {"--png", Path("interactive.png")};
    batch.insert(batch.end(), c.extra.begin(), c.extra.end());
    interactive.insert(interactive.end(), c.extra.begin(), c.extra.end());
    const RunResult b = Run(c.answers, batch);
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(b.out, "");  // no title, no prompts
    EXPECT_EQ(b.err, "");
    // Interactive: the title key, the answers, Enter after the chart, Esc at the prompt.
    const RunResult i = Run("\n" + c.answers + "\n\x1b", interactive);
    ASSERT_EQ(i.status, 0) << i.err;
    ExpectSamePicture(Path("batch.png"), Path("interactive.png"));
  }
}

TEST_F(BatchTest, BatchNeedsAFileToWriteAndTakesTheAnswersByTheDialogsRules) {
  const RunResult none = Run(kVenus, {"--batch"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err.rfind("traseu: optiunea --batch cere un fisier de scris: --png, --svg sau "
                           "--pdf\nfolosire:",
                           0),
            0u)
      << none.err;

  // Several answers on a line: only the first counts, as in the dialog ("2024 2" is the year).
  const RunResult spread = Run("2024 9\n2\n17 x\n14\n15\n7\n3\n1\n6\nd\nd\n30\n",
                               {"--batch", "--png", Path("spread.png")});
  ASSERT_EQ(spread.status, 0) << spread.err;
  ASSERT_EQ(Run(kVenus, {"--batch", "--png", Path("plain.png")}).status, 0);
  ExpectSamePicture(Path("spread.png"), Path("plain.png"));

  // A malformed answer ends the run with its report and writes no picture.
  const RunResult bad = Run("2024\n2\n17\nrosu\n", {"--batch", "--png", Path("bad.png")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("color planeta (1,2,..15) = "), std::string::npos) << bad.err;
  EXPECT_FALSE(std::filesystem::exists(Path("bad.png")));

  // The end of the answers before the last question.
  const RunResult shortInput = Run("2024\n2\n17\n", {"--batch", "--png", Path("short.png")});
  EXPECT_EQ(shortInput.status, 1);
  EXPECT_FALSE(std::filesystem::exists(Path("short.png")));
}

TEST_F(BatchTest, SavedLabelsGiveTheSameChartInTheNextRun) {
  const std::vector<int> offsets = SomeOffsets();
  // Interactive: the first pass, "c" and 26 offsets, the second pass, Esc.
  const RunResult typed = Run("\n" + kVenus + "\nc" + Lines(offsets) + "\n\x1b",
                              {"--png", Path("typed.png"), "--save-labels", Path("v.lab")});
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(test::ReadFile(Path("v.lab")), LabelsFileText(offsets));

  // A batch run from the saved file draws the second pass.
  const RunResult batch =
      Run(kVenus, {"--batch", "--png", Path("batch.png"), "--labels", Path("v.lab")});
  ASSERT_EQ(batch.status, 0) << batch.err;
  ExpectSamePicture(Path("typed.png"), Path("batch.png"));

  // The file's values are used from the first pass on, also interactively; a file written in
  // another layout (all on one line) reads the same.
  std::string oneLine;
  for (int n : offsets) oneLine += std::to_string(n) + " ";
  test::WriteFile(Path("line.lab"), oneLine);
  const RunResult first =
      Run("\n" + kVenus + "\n\x1b", {"--png", Path("first.png"), "--labels", Path("line.lab")});
  ASSERT_EQ(first.status, 0) << first.err;
  ExpectSamePicture(Path("typed.png"), Path("first.png"));

  // Without a correction entry nothing is saved.
  const RunResult leave =
      Run("\n" + kVenus + "\n\x1b", {"--png", Path("x.png"), "--save-labels", Path("none.lab")});
  ASSERT_EQ(leave.status, 0) << leave.err;
  EXPECT_FALSE(std::filesystem::exists(Path("none.lab")));
}

TEST_F(BatchTest, AMalformedLabelsFileEndsTheRunBeforeAnyQuestion) {
  test::WriteFile(Path("bad.lab"), "1 2 3\n");
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    std::vector<std::string> args = {"--png", Path("bad.png"), "--labels", Path("bad.lab")};
    if (batch) args.push_back("--batch");
    const RunResult r = Run(batch ? kVenus : "\n" + kVenus + "\n\x1b", args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "traseu: fisierul de etichete \"" + Path("bad.lab") +
                         "\" are doar 3 valori; se asteapta 26 (x[1] y[1] ... x[13] y[13])\n");
    EXPECT_FALSE(std::filesystem::exists(Path("bad.png")));
  }
  const RunResult missing =
      Run(kVenus, {"--batch", "--png", Path("m.png"), "--labels", Path("missing.lab")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("nu se poate deschide"), std::string::npos) << missing.err;

  const RunResult both = Run(
      kVenus, {"--batch", "--png", Path("b.png"), "--labels", Path("bad.lab"), "--auto-labels"});
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("--labels si --auto-labels"), std::string::npos) << both.err;
}

// The values written on the console after "Corectii alese automat pentru etichete:".
std::vector<int> ShownValues(const std::string& out) {
  std::vector<int> values;
  const std::size_t at = out.find("Corectii alese automat pentru etichete:\n");
  if (at == std::string::npos) return values;
  std::size_t line = at + std::string("Corectii alese automat pentru etichete:\n").size();
  for (int k = 1; k <= 13; ++k) {
    int x = 0, y = 0, kx = 0, ky = 0;
    if (std::sscanf(out.c_str() + line, " x[%d] = %d   y[%d] = %d", &kx, &x, &ky, &y) != 4 ||
        kx != k || ky != k) {
      return {};
    }
    values.push_back(x);
    values.push_back(y);
    line = out.find('\n', line) + 1;
  }
  return values;
}

TEST_F(BatchTest, AutomaticLabelsAreShownSavedAndCanBeOverridden) {
  // Batch: nothing on the console; the chosen values saved.
  const RunResult batch = Run(kMars, {"--batch", "--auto-labels", "--png", Path("auto.png"),
                                      "--save-labels", Path("auto.lab")});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.err, "");  // every label of Mars 2020 finds a free place
  const std::string saved = test::ReadFile(Path("auto.lab"));
  EXPECT_NE(saved, LabelsFileText(std::vector<int>(26, 0)));  // the retrograde loop moves some

  // A batch run from the saved values draws the same chart.
  ASSERT_EQ(Run(kMars, {"--batch", "--labels", Path("auto.lab"), "--png", Path("from.png")}).status,
            0);
  ExpectSamePicture(Path("auto.png"), Path("from.png"));

  // Interactive: the values are shown before the chart in the dialog's order, the first pass
  // uses them, and a correction entry of zeros still overrides them (and is saved).
  const RunResult shown =
      Run("\n" + kMars + "\n\x1b", {"--auto-labels", "--png", Path("shown.png")});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const std::vector<int> values = ShownValues(shown.out);
  ASSERT_EQ(values.size(), 26u) << shown.out;
  EXPECT_EQ(LabelsFileText(values), saved);
  ExpectSamePicture(Path("auto.png"), Path("shown.png"));
  // The values come after the last prompt and before the correction prompt.
  EXPECT_LT(shown.out.find("deltamax (de obicei 30) = "), shown.out.find("Corectii alese"));
  EXPECT_LT(shown.out.find("Corectii alese"), shown.out.find("Daca se suprapun"));

  const RunResult overridden =
      Run("\n" + kMars + "\nc" + Lines(std::vector<int>(26, 0)) + "\n\x1b",
          {"--auto-labels", "--png", Path("zeros.png"), "--save-labels", Path("zeros.lab")});
  ASSERT_EQ(overridden.status, 0) << overridden.err;
  EXPECT_EQ(test::ReadFile(Path("zeros.lab")), LabelsFileText(std::vector<int>(26, 0)));
  ASSERT_EQ(Run(kMars, {"--batch", "--png", Path("plain.png")}).status, 0);
  ExpectSamePicture(Path("zeros.png"), Path("plain.png"));
}

TEST_F(BatchTest, RunsInARowReadTheirAnswersFromOneFileEachWhereTheLastEnded) {
  // One file of answers for two charts, read by two runs through one descriptor, as a script
  // `{ traseu ...; traseu ...; } < answers` does: the second starts where the first one's
  // answers ended, though the first read ahead in blocks. CR LF line ends: the LF after the
  // last CR of the first chart is no empty answer of the second.
  std::string both = kVenus + kSaturn;
  std::string crlf;
  for (char c : both) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  test::WriteFile(Path("both.txt"), crlf);
  ASSERT_EQ(Run(kVenus, {"--batch", "--png", Path("venus.png")}).status, 0);
  ASSERT_EQ(Run(kSaturn, {"--batch", "--png", Path("saturn.png")}).status, 0);
  const std::string traseu = std::string("'") + TRASEU_BINARY + "' --batch --data '" + data_ + "'";
  const RunResult run =
      test::RunCommand({"sh", "-c",
                        "{ " + traseu + " --png '" + Path("first.png") + "' && " + traseu +
                            " --png '" + Path("second.png") + "'; } < '" + Path("both.txt") + "'"},
                       "");
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectSamePicture(Path("first.png"), Path("venus.png"));
  ExpectSamePicture(Path("second.png"), Path("saturn.png"));
}

}  // namespace
}  // namespace traseu
