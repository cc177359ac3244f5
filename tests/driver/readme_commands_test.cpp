// The README's examples, run as written. Every file the README shows (a fenced block "text NAME")
// is written into a fresh folder, and every command of its shell blocks ("sh") is run there in
// order, as a user would type it, by the installed traseu on the PATH. A shell block
// "sh types=NAME" is an interactive run: the test types Enter at the title screen, the answers
// of NAME, Enter after the chart and Esc at the correction prompt. So the README cannot show a
// command that does not work, or a file of answers that does not give its chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace traseu {
namespace {

struct ReadmeFile {
  std::string name;
  std::string text;
};

struct ReadmeCommand {
  int line = 0;           // line number in the README, from 1
  std::string command;    // the command as written
  std::string typesFile;  // for an interactive run, the file whose answers are typed
};

struct ReadmeExamples {
  std::vector<ReadmeFile> files;
  std::vector<ReadmeCommand> commands;
  std::vector<std::string> unknown;  // shell lines that are neither run nor known to be left out
};

// Commands of the README that set up the machine or the test suite, not charts: the install
// test and CI run them.
bool SetsUpTheMachine(const std::string& command) {
  for (const char* start : {"scripts/run", "scripts/test", "scripts/install", "scripts/setup",
                            "scripts/rebuild-data", "export "}) {
    if (command.rfind(start, 0) == 0) return true;
  }
  return false;
}

// Commands the test runs: charts, and the shell's own work on their files.
bool IsRun(const std::string& command) {
  for (const char* start : {"traseu ", "traseu-almanac ", "cat ", "diff "}) {
    if (command.rfind(start, 0) == 0) return true;
  }
  return false;
}

// The fenced blocks of markdown: "```text NAME" a file, "```sh" and "```sh types=NAME" commands.
ReadmeExamples ReadExamples(const std::string& markdown) {
  ReadmeExamples examples;
  std::istringstream in(markdown);
  std::string line;
  int number = 0;
  enum class Block { None, File, Shell, Other } block = Block::None;
  std::string typesFile;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (block != Block::None) {
        block = Block::None;
        continue;
      }
      const std::string info = line.substr(3);
      if (info.rfind("text ", 0) == 0) {
        block = Block::File;
        examples.files.push_back({info.substr(5), ""});
      } else if (info == "sh" || info.rfind("sh types=", 0) == 0) {
        block = Block::Shell;
        typesFile = info == "sh" ? "" : info.substr(9);
      } else {
        block = Block::Other;
      }
      continue;
    }
    if (block == Block::File) examples.files.back().text += line + "\n";
    if (block != Block::Shell || line.empty() || line[0] == '#') continue;
    if (IsRun(line)) {
      examples.commands.push_back({number, line, typesFile});
    } else if (!SetsUpTheMachine(line)) {
      examples.unknown.push_back(std::to_string(number) + ": " + line);
    }
  }
  return examples;
}

// The files a command writes: the names after --png, --svg, --pdf, --save-labels and ">".
std::vector<std::string> OutputsOf(const std::string& command) {
  std::istringstream words(command);
  std::vector<std::string> outputs;
  std::string word, previous;
  while (words >> word) {
    if (previous == "--png" || previous == "--svg" || previous == "--pdf" ||
        previous == "--save-labels" || previous == ">")
      outputs.push_back(word);
    previous = word;
  }
  return outputs;
}

// A written file is whole: a PNG ends with its IEND chunk, a PDF with %%EOF, anything else has
// bytes.
::testing::AssertionResult Whole(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) return ::testing::AssertionFailure() << "no file";
  const std::string bytes = test::ReadFile(path);
  const auto ends = [&](const std::string& tail) {
    return bytes.size() >= tail.size() &&
           bytes.find(tail, bytes.size() > tail.size() + 8 ? bytes.size() - tail.size() - 8 : 0) !=
               std::string::npos;
  };
  if (path.ends_with(".png") && (bytes.rfind("\x89PNG", 0) != 0 || !ends("IEND")))
    return ::testing::AssertionFailure() << "not a whole PNG";
  if (path.ends_with(".pdf") && (bytes.rfind("%PDF", 0) != 0 || !ends("%%EOF")))
    return ::testing::AssertionFailure() << "not a whole PDF";
  if (bytes.empty()) return ::testing::AssertionFailure() << "empty";
  return ::testing::AssertionSuccess();
}

TEST(ReadmeExamples, ReadsFilesAndCommandsAndFlagsWhatItCannotRun) {
  const std::string markdown =
      "Intro\n"
      "```text a.txt\n2027\nd\n```\n"
      "```sh\ntraseu --batch --png a.png < a.txt\nscripts/install\nmake charts\n```\n"
      "```sh types=a.txt\ntraseu --png b.png\n```\n"
      "```\ntraseu --not-run\n```\n";
  const ReadmeExamples examples = ReadExamples(markdown);
  ASSERT_EQ(examples.files.size(), 1u);
  EXPECT_EQ(examples.files[0].name, "a.txt");
  EXPECT_EQ(examples.files[0].text, "2027\nd\n");
  ASSERT_EQ(examples.commands.size(), 2u);
  EXPECT_EQ(examples.commands[0].command, "traseu --batch --png a.png < a.txt");
  EXPECT_EQ(examples.commands[0].line, 7);
  EXPECT_EQ(examples.commands[0].typesFile, "");
  EXPECT_EQ(examples.commands[1].typesFile, "a.txt");
  ASSERT_EQ(examples.unknown.size(), 1u);
  EXPECT_EQ(examples.unknown[0], "9: make charts");
  EXPECT_EQ(OutputsOf("traseu --batch --png a.png --save-labels a.lab < a.txt > b.txt"),
            (std::vector<std::string>{"a.png", "a.lab", "b.txt"}));
}

class ReadmeCommands : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    examples_ = ReadExamples(test::ReadFile(std::string(TRASEU_SOURCE_DIR) + "/README.md"));
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  std::string dir_;
  ReadmeExamples examples_;
};

TEST_F(ReadmeCommands, ShowTheWorkedChartsAndNothingThatIsNotRun) {
  // The worked examples the README promises: a band and a field chart from their answers, the
  // field found by the program, an interactive run, the labels kept and reused.
  std::vector<std::string> names;
  for (const ReadmeFile& file : examples_.files) names.push_back(file.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "marte-2027.txt"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "saturn-2027.txt"), names.end());
  const auto shows = [&](const std::string& part) {
    for (const ReadmeCommand& c : examples_.commands)
      if (c.command.find(part) != std::string::npos) return true;
    return false;
  };
  for (const char* part : {"--batch --png", "--auto-field", "--save-labels", "--labels ",
                           "--style almanac", "--overview", "traseu-almanac "}) {
    EXPECT_TRUE(shows(part)) << part;
  }
  bool interactive = false;
  for (const ReadmeCommand& c : examples_.commands) interactive |= !c.typesFile.empty();
  EXPECT_TRUE(interactive);
  for (const std::string& line : examples_.unknown)
    ADD_FAILURE() << "not run: README line " << line;
}

TEST_F(ReadmeCommands, RunAsWrittenWithTheInstalledCommand) {
  // The install the README describes, into a folder of the test's own.
  const std::string prefix = dir_ + "/prefix";
  const test::RunResult install = test::InstallBuild(prefix, "cmake");
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  const std::string work = dir_ + "/work";
  std::filesystem::create_directories(work);
  for (const ReadmeFile& file : examples_.files) test::WriteFile(work + "/" + file.name, file.text);

  const char* path = std::getenv("PATH");
  const std::string searchPath = prefix + "/bin:" + (path != nullptr ? path : "/usr/bin:/bin");
  for (const ReadmeCommand& c : examples_.commands) {
    SCOPED_TRACE("README line " + std::to_string(c.line) + ": " + c.command);
    const std::string& command = c.command;
    std::string typed;
    if (!c.typesFile.empty()) {
      const std::string answers = work + "/" + c.typesFile;
      ASSERT_TRUE(std::filesystem::is_regular_file(answers)) << "no file " << c.typesFile;
      typed.append("\n").append(test::ReadFile(answers)).append("\n\x1b");
    }
    // No window: the test's runs draw off-screen, as on a machine without a display.
    const test::RunResult run = test::RunCommand({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                                  "PATH=" + searchPath, "sh", "-c", command},
                                                 typed, work);
    EXPECT_EQ(run.status, 0) << run.err;
    // No report: nothing on stderr but the hint after an interactive chart.
    EXPECT_EQ(test::WithoutWaitHints(run.err).find("traseu: "), std::string::npos) << run.err;
    for (const std::string& output : OutputsOf(command)) {
      EXPECT_TRUE(Whole(work + "/" + output)) << output;
    }
    if (c.command.rfind("traseu-almanac ", 0) == 0) {
      // The year's seven charts and its overview, each as a PDF and a PNG.
      const std::string folder = work + "/" + c.command.substr(c.command.rfind(' ') + 1);
      int pdfs = 0, pngs = 0;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().string();
        if (!name.ends_with(".pdf") && !name.ends_with(".png")) continue;
        EXPECT_TRUE(Whole(name)) << name;
        ++(name.ends_with(".pdf") ? pdfs : pngs);
      }
      EXPECT_EQ(pdfs, 8);
      EXPECT_EQ(pngs, 8);
      EXPECT_TRUE(Whole(folder + "/planete-2027.pdf"));
    }
  }
}

}  // namespace
}  // namespace traseu
