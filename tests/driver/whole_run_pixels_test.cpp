// Whole runs on the committed sky data: the PNG a run writes holds exactly the pixels of the same
// pass drawn here, whatever else the run keeps (a vector file's record) or reads from (a pipe).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "display/canvas.h"
#include "display/record.h"
#include "driver/flow.h"
#include "sky/chart_settings.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// The main job (Mars 2027 to magnitude 9, figures and names) and a field chart (Saturn 2024).
const char* const kJobs[] = {
    "2027\n3\n17\n14\n15\n11\n10\n0.125\n9\nd\nd\n30\n",
    "2024\n5\n23\n14\n15\n11\n10\n1\n7\nd\nd\n23\n10\n0\n-\n6\n0\n0\n4\n25\n",
};

// The pass of these settings drawn in this process, on a 640 by 480 canvas.
std::vector<std::uint8_t> DrawnHere(const ChartSettings& settings, const std::string& data) {
  ResizeCanvas(640, 480);
  KeepRecord(true);
  OpenGraphics();
  DataFiles files{data + "/saostele.dat", data + "/" + settings.constellationFile};
  DrawPass(settings, files);
  return canvas.pixels;
}

void ExpectPixels(const std::string& png, const std::vector<std::uint8_t>& want) {
  const test::Image image = test::ReadPng(png);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  ASSERT_EQ(image.index.size(), want.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < want.size(); ++i) differ += image.index[i] != want[i];
  EXPECT_EQ(differ, 0U) << png;
}

// The committed figure files in a folder of dir, where the catalogue is to be a named pipe.
std::string PipedDataDir(const std::string& dir) {
  const std::string piped = dir + "/piped";
  std::filesystem::create_directory(piped);
  for (const char* name : {"constm.dat", "const.dat"})
    std::filesystem::copy_file(test::DataDir() + "/" + name, piped + "/" + name);
  return piped;
}

// A run whose catalogue, piped/saostele.dat, is a named pipe fed the bytes of catalogue.
test::RunResult RunOnPipe(const std::vector<std::string>& args, const char* answers,
                          const std::string& dir, const std::string& piped,
                          const std::string& catalogue) {
  const std::string fifo = piped + "/saostele.dat";
  std::filesystem::remove(fifo);
  if (::mkfifo(fifo.c_str(), 0600) != 0) {
    ADD_FAILURE() << "cannot make the pipe " << fifo;
    return {};
  }
  std::thread feeder(test::FeedPipe, fifo, catalogue, catalogue.size());
  const test::RunResult result = test::RunTraseu(args, answers, dir);
  // A run that never opened the pipe must not leave the feeder waiting for a reader.
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
  feeder.join();
  return result;
}

TEST(WholeRunPixels, ThePngHoldsThePassWhateverTheRunKeepsOrReadsFrom) {
  const test::TempDir temp;
  const std::string& dir = temp.path;
  const std::string piped = PipedDataDir(dir);
  const std::string catalogue = test::ReadFile(test::DataDir() + "/saostele.dat");
  for (const char* answers : kJobs) {
    SCOPED_TRACE(answers);
    const std::vector<std::uint8_t> want =
        DrawnHere(test::SettingsFromAnswers(answers), test::DataDir());
    // The sky is in it: stars, figures and the track.
    for (int colour : {14, 15, 10}) {
      EXPECT_NE(std::count(want.begin(), want.end(), colour), 0) << "colour " << colour;
    }
    struct Run {
      const char* label;
      std::vector<std::string> args;
      bool pipe;
    };
    const Run runs[] = {
        {"PNG alone", {"--png", dir + "/alone.png"}, false},
        {"PNG and SVG", {"--png", dir + "/with.png", "--svg", dir + "/with.svg"}, false},
        {"catalogue from a pipe", {"--png", dir + "/piped.png"}, true},
    };
    for (const Run& run : runs) {
      SCOPED_TRACE(run.label);
      std::vector<std::string> args = {"--batch", "--data", run.pipe ? piped : test::DataDir()};
      args.insert(args.end(), run.args.begin(), run.args.end());
      const test::RunResult result = run.pipe ? RunOnPipe(args, answers, dir, piped, catalogue)
                                              : test::RunTraseu(args, answers, dir);
      ASSERT_EQ(result.status, 0) << result.err;
      ExpectPixels(run.args[1], want);
    }
  }
}

// The precise track stands in the catalogue's frame, read from its first record; a catalogue
// that is a pipe can be read only once, by the star pass, and counts as J2000 (which the
// committed one is): the run reads it whole and draws the chart of the file.
TEST(WholeRunPixels, APipedCatalogueGivesThePreciseChartOfTheFile) {
  const test::TempDir temp;
  const std::string& dir = temp.path;
  const std::string piped = PipedDataDir(dir);
  const std::string catalogue = test::ReadFile(test::DataDir() + "/saostele.dat");
  ChartSettings settings = test::SettingsFromAnswers(kJobs[0]);
  const std::vector<std::uint8_t> mean = DrawnHere(settings, test::DataDir());
  settings.ephemeris = EphemerisMethod::Precise;
  settings.equinox = 2000;
  const std::vector<std::uint8_t> want = DrawnHere(settings, test::DataDir());
  ASSERT_TRUE(want != mean) << "the precise track lies elsewhere";
  const std::string png = dir + "/precise.png";
  const test::RunResult result =
      RunOnPipe({"--batch", "--data", piped, "--ephemeris", "precise", "--png", png}, kJobs[0], dir,
                piped, catalogue);
  ASSERT_EQ(result.status, 0) << result.err;
  ExpectPixels(png, want);
}

TEST(WholeRunPixels, AnAlmanacChartTakesItsStarsFromAPipeAsFromTheFile) {
  // The almanac's batch run reads the catalogue once: fed through a named pipe it gives the
  // same chart as from the file, the precise track too (the catalogue's year is not looked up
  // in a pipe, so its stars stay whole for the page).
  const test::TempDir temp;
  const std::string& dir = temp.path;
  const std::string piped = dir + "/piped";
  std::filesystem::create_directory(piped);
  for (const char* name :
       {"constm.dat", "const.dat", "starnames.txt", "boundaries.txt", "milkyway.txt"})
    std::filesystem::copy_file(test::DataDir() + "/" + name, piped + "/" + name);
  const std::string fifo = piped + "/saostele.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::string> style = {"--batch", "--style", "almanac", "--ephemeris",
                                          "precise", "--dpi",   "40"};
  std::vector<std::string> fromFile = style;
  fromFile.insert(fromFile.end(), {"--data", test::DataDir(), "--png", dir + "/file.png"});
  ASSERT_EQ(test::RunTraseu(fromFile, kJobs[0], dir).status, 0);
  std::thread feeder(test::FeedPipe, fifo, test::ReadFile(test::DataDir() + "/saostele.dat"),
                     std::size_t{65536});
  // A run that waits on the pipe a second time would never end: timeout only bounds that hang.
  std::vector<std::string> fromPipe = {"timeout", "60", TRASEU_BINARY};
  fromPipe.insert(fromPipe.end(), style.begin(), style.end());
  fromPipe.insert(fromPipe.end(), {"--data", piped, "--png", dir + "/piped.png"});
  const test::RunResult result = test::RunCommand(fromPipe, kJobs[0], dir);
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
  feeder.join();
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(test::ReadFile(dir + "/piped.png"), test::ReadFile(dir + "/file.png"));
}

}  // namespace
}  // namespace traseu
