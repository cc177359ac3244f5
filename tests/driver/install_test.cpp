// The install: cmake --install of this build into a temporary prefix, then the installed program
// run from other folders without --data, beside the build's own program on the same answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace traseu {
namespace {

namespace fs = std::filesystem;

const char kMarsAnswers[] = "2027\n3\n17\n14\n15\n11\n10\n1\n6\nd\nd\n30\n";
const char kSaturnAnswers[] =
    "2027\n5\n23\n14\n15\n11\n10\n1\n6\nd\nd\n1\n0\n0\n+\n5\n0\n0\n3\n20\n";

class InstallTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string made = test::MakeTempDir();
    ASSERT_FALSE(made.empty());
    dir_ = fs::canonical(made).string();
    prefix_ = dir_ + "/prefix";
    const test::RunResult install = test::InstallBuild(prefix_);
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    program_ = prefix_ + "/bin/traseu";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The installed program, without a window unless withWindow, in workDir; env before it
  // (VAR=value).
  test::RunResult RunInstalled(const std::vector<std::string>& args, const std::string& input,
                               const std::string& workDir, const std::vector<std::string>& env = {},
                               bool withWindow = false) {
    std::vector<std::string> argv = {"env"};
    argv.insert(argv.end(), env.begin(), env.end());
    argv.push_back(program_);
    if (!withWindow) argv.push_back("--no-window");
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunCommand(argv, input, workDir);
  }

  std::string dir_;
  std::string prefix_;
  std::string program_;
};

// Every file below root, as paths relative to it.
std::set<std::string> FilesBelow(const std::string& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
  }
  return files;
}

TEST_F(InstallTest, PutsTheProgramItsModulesAndItsDataUnderThePrefixAndNothingElse) {
  const std::set<std::string> want = {
      "bin/traseu",
      "bin/traseu-almanac",
      "lib/traseu/libtraseu_window.so",
      "lib/traseu/libtraseu_vector.so",
      "lib/traseu/libtraseu_almanac.so",
      "lib/traseu/libtraseu_pdfmerge.so",
      "share/traseu/saostele.dat",
      "share/traseu/constm.dat",
      "share/traseu/const.dat",
      "share/traseu/starnames.txt",
      "share/traseu/boundaries.txt",
      "share/traseu/milkyway.txt",
      "share/traseu/README.md",
      "share/traseu/LICENSE.d3-celestial",
      "share/traseu/LICENSE.astronomia",
      "share/traseu/NOTICE",
  };
  EXPECT_EQ(FilesBelow(prefix_), want);
  EXPECT_EQ(::access(program_.c_str(), X_OK), 0);
  for (const char* name : {"saostele.dat", "constm.dat", "const.dat", "starnames.txt",
                           "boundaries.txt", "milkyway.txt", "README.md"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(test::ReadFile(prefix_ + "/share/traseu/" + name),
              test::ReadFile(test::DataDir() + "/" + name));
  }
}

TEST_F(InstallTest, TheInstalledProgramFindsItsDataFromAnotherFolder) {
  const std::string work = dir_ + "/elsewhere";
  fs::create_directories(work);
  for (const char* answers : {kMarsAnswers, kSaturnAnswers}) {
    SCOPED_TRACE(answers);
    const test::RunResult built = test::RunTraseu(
        {"--batch", "--data", test::DataDir(), "--png", dir_ + "/built.png"}, answers, dir_);
    ASSERT_EQ(built.status, 0) << built.err;
    const test::RunResult installed =
        RunInstalled({"--batch", "--png", "installed.png"}, answers, work);
    ASSERT_EQ(installed.status, 0) << installed.err;
    test::ExpectSamePicture(dir_ + "/built.png", work + "/installed.png");
  }
  // Nothing was written beside the data or into the folder it came from.
  EXPECT_EQ(FilesBelow(work), (std::set<std::string>{"installed.png"}));
}

TEST_F(InstallTest, TheInstalledProgramLoadsItsOwnModules) {
  const std::string work = dir_ + "/elsewhere";
  const std::string batch = kMarsAnswers;
  // The title key, the answers, Enter after the chart, Esc at the correction prompt.
  const std::string interactive = "\n" + batch + "\n\x1b";
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const std::string& input;
    bool window;
    const char* module;
    const char* file;
    const char* start;  // what the file begins with
  };
  const Case cases[] = {
      {"svg", {"--batch", "--svg", "c.svg"}, batch, false, "libtraseu_vector.so", "c.svg", "<?xml"},
      {"pdf", {"--batch", "--pdf", "c.pdf"}, batch, false, "libtraseu_vector.so", "c.pdf", "%PDF-"},
      {"almanac pdf",
       {"--batch", "--style", "almanac", "--pdf", "a.pdf"},
       batch,
       false,
       "libtraseu_almanac.so",
       "a.pdf",
       "%PDF-"},
      // The window on SDL's off-screen driver.
      {"window", {"--png", "w.png"}, interactive, true, "libtraseu_window.so", "w.png", "\x89PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The loader names every object it loads, with the path it took.
    const test::RunResult run =
        RunInstalled(c.args, c.input, work, {"LD_DEBUG=files", "SDL_VIDEODRIVER=dummy"}, c.window);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("file=" + prefix_ + "/lib/traseu/" + c.module), std::string::npos)
        << "not loaded from the install";
    EXPECT_EQ(run.err.find(std::string(TRASEU_BUILD_DIR) + "/libtraseu_"), std::string::npos)
        << "a module of the build was loaded";
    EXPECT_EQ(test::ReadFile(work + "/" + c.file).rfind(c.start, 0), 0U);
  }
}

// The installed almanac script runs the installed program beside it, on the installed data,
// from a folder without data and with nothing of the build on PATH.
TEST_F(InstallTest, TheInstalledAlmanacScriptMakesTheChartsWithTheInstalledProgram) {
  const std::string work = dir_ + "/elsewhere";
  fs::create_directories(work);
  const test::RunResult run =
      test::RunCommand({"env", "PATH=/usr/bin:/bin", prefix_ + "/bin/traseu-almanac", "--dpi", "12",
                        "--planet", "3", "2027", "charts"},
                       "", work);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadFile(work + "/charts/marte-2027.txt"),
            "2027\n3\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n");
  const test::RunResult built =
      test::RunTraseu({"--batch", "--data", test::DataDir(), "--style", "almanac", "--print",
                       "--ephemeris", "precise", "--dpi", "12", "--labels",
                       work + "/charts/marte-2027.lab", "--png", dir_ + "/built.png"},
                      test::ReadFile(work + "/charts/marte-2027.txt"), dir_);
  ASSERT_EQ(built.status, 0) << built.err;
  const test::Image want = test::ReadPng(dir_ + "/built.png");
  ASSERT_FALSE(want.rgbPixels.empty());
  EXPECT_TRUE(test::ReadPng(work + "/charts/marte-2027.png").rgbPixels == want.rgbPixels);
  EXPECT_EQ(FilesBelow(work),
            (std::set<std::string>{"charts/marte-2027.txt", "charts/marte-2027.lab",
                                   "charts/marte-2027.pdf", "charts/marte-2027.png",
                                   "charts/marte-2027.svg", "charts/marte-2027.csv"}));
}

// The installed data is the run's input from the start: an output named after one of its files
// is refused before anything is read.
TEST_F(InstallTest, AnOutputOverTheInstalledDataIsRefused) {
  const std::string work = dir_ + "/elsewhere";
  const std::string catalogue = prefix_ + "/share/traseu/saostele.dat";
  const std::string before = test::ReadFile(catalogue);
  const test::RunResult run = RunInstalled({"--batch", "--png", catalogue}, kMarsAnswers, work);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("traseu: fisierul de iesire --png \"" + catalogue +
                              "\" este chiar catalogul de stele",
                          0),
            0U)
      << run.err;
  EXPECT_EQ(test::ReadFile(catalogue), before);
}

// One figure between two stars of the small catalogues below.
std::string OwnFigures() {
  return test::FigureHeaderLine("Taurus", 2) + test::FigurePointLine(5.9, 7.4) +
         test::FigurePointLine(4.6, 16.5) + test::FigureHeaderLine("gata!", 0);
}

// A working folder with a catalogue of its own is read in place of the installed data, and the
// build's program still reads the working folder alone.
TEST_F(InstallTest, AWorkingFolderWithACatalogueIsReadInsteadOfTheInstalledData) {
  const std::string own = dir_ + "/own";
  test::WriteDataDir(own, test::CatalogueBytes({{5.9, 7.4, 0.5}, {4.6, 16.5, 0.9}}), OwnFigures());
  const test::RunResult built =
      test::RunTraseu({"--batch", "--data", own, "--png", dir_ + "/built.png"}, kMarsAnswers, dir_);
  ASSERT_EQ(built.status, 0) << built.err;
  const test::RunResult full = test::RunTraseu(
      {"--batch", "--data", test::DataDir(), "--png", dir_ + "/full.png"}, kMarsAnswers, dir_);
  ASSERT_EQ(full.status, 0) << full.err;
  const test::RunResult installed =
      RunInstalled({"--batch", "--png", dir_ + "/installed.png"}, kMarsAnswers, own);
  ASSERT_EQ(installed.status, 0) << installed.err;
  test::ExpectSamePicture(dir_ + "/built.png", dir_ + "/installed.png");
  EXPECT_FALSE(test::ReadPng(dir_ + "/full.png").index == test::ReadPng(dir_ + "/built.png").index);

  const std::string empty = dir_ + "/empty";
  const test::RunResult buildTree =
      test::RunTraseu({"--batch", "--png", dir_ + "/none.png"}, kMarsAnswers, empty);
  EXPECT_EQ(buildTree.status, 1);
  EXPECT_EQ(buildTree.err.rfind("traseu: catalogul de stele saostele.dat: ", 0), 0U)
      << buildTree.err;
}

// Waits until path is there (the program writes its files whole, by a rename); false when the
// program ended without it, or when it does not come in a minute (a run that passes takes
// milliseconds; this only keeps a broken one from hanging the suite).
bool WaitForFile(const std::string& path, const std::atomic<bool>& ended) {
  for (int i = 0; i < 6000; ++i) {
    if (fs::exists(path)) return true;
    if (ended) return fs::exists(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The folder is chosen at start-up: the working folder's catalogue, deleted while the first
// chart waits, is reported missing by the second pass, not replaced by the installed one.
TEST_F(InstallTest, TheFolderIsChosenOnceSoACatalogueGoneByTheSecondPassIsReported) {
  const std::string own = dir_ + "/own";
  test::WriteDataDir(own, test::CatalogueBytes({{5.9, 7.4, 0.5}}), OwnFigures());
  const std::string input = dir_ + "/answers.fifo";
  ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
  test::RunResult run;
  std::atomic<bool> ended = false;
  std::thread program([&] {
    run = test::RunCommand({"sh", "-c", "exec \"$0\" \"$@\" < \"" + input + "\"", program_,
                            "--no-window", "--png", dir_ + "/pass.png"},
                           "", own);
    ended = true;
  });
  const int fd = ::open(input.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  const std::string firstPass = std::string("\n") + kMarsAnswers;
  EXPECT_EQ(::write(fd, firstPass.data(), firstPass.size()),
            static_cast<ssize_t>(firstPass.size()));
  // The first chart is written when it waits for Enter.
  const bool drawn = WaitForFile(dir_ + "/pass.png", ended);
  fs::remove(own + "/saostele.dat");
  std::string again = "\nc";
  for (int i = 0; i < 26; ++i) again += "0\n";
  again += "\n\x1b";
  EXPECT_EQ(::write(fd, again.data(), again.size()), static_cast<ssize_t>(again.size()));
  ::close(fd);
  program.join();
  ASSERT_TRUE(drawn) << run.err;
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("traseu: catalogul de stele saostele.dat: "), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace traseu
