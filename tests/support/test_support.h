#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "sky/chart_settings.h"

namespace traseu::test {

// What a run of the traseu binary gave.
struct RunResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;  // stdout
  std::string err;  // stderr
};

// Runs the traseu binary with args (no window: --no-window is added unless withWindow), input on
// its stdin, in workDir (created if missing; empty means the current directory).
RunResult RunTraseu(const std::vector<std::string>& args, const std::string& input,
                    const std::string& workDir = "", bool withWindow = false);

// Runs any command (argv[0] searched on PATH) with input on stdin.
RunResult RunCommand(const std::vector<std::string>& argv, const std::string& input,
                     const std::string& workDir = "");

// Installs this build (cmake --install, cmake the program to run) into prefix, as the README's
// install does. cmake also writes its list of installed files, install_manifest.txt, into the
// build folder: that file is put back as it was before (removed when there was none), and the
// installs of tests running at the same time take turns, so none puts back another's list.
RunResult InstallBuild(const std::string& prefix, const std::string& cmake = TRASEU_CMAKE);

// err without the hints an interactive run writes after each chart (kWaitHint, kWindowWaitHint);
// their number in hints when it is not null.
std::string WithoutWaitHints(const std::string& err, int* hints = nullptr);

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir();

// The project's committed data directory.
std::string DataDir();

void WriteFile(const std::string& path, const std::string& contents);

// Writes bytes into the named pipe at path (waiting for its reader) in pieces of at most piece
// bytes, so that the reader sees reads that stop short, then closes it; gives up without a
// signal when the reader goes away first. For a thread of its own.
void FeedPipe(const std::string& path, const std::string& bytes, std::size_t piece);
std::string ReadFile(const std::string& path);

// An image read back from a PNG: colour indices for an indexed PNG (palette kept in rgb),
// and 0xRRGGBB in rgbPixels for every PNG.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<int> index;           // palette index per pixel, empty for non-palette PNGs
  std::vector<unsigned> rgbPixels;  // 0xRRGGBB per pixel
  int bitDepth = 0;                 // as the file holds its pixels
  bool palette = false;
  // The pHYs chunk's pixels a metre, across and up, when it says metres; 0 without it.
  unsigned pixelsPerMetreX = 0;
  unsigned pixelsPerMetreY = 0;
  unsigned Rgb(int x, int y) const { return rgbPixels[static_cast<size_t>(y) * width + x]; }
  int Index(int x, int y) const { return index[static_cast<size_t>(y) * width + x]; }
};

// Small data files for whole runs.
struct TestStar {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
  double magnitude = 0;
  double equinox = 0;  // bytes 26..31, where the data tool writes the year of the positions
  const char* designation = "";  // bytes 46..54, "alf Leo"
};

// The 55-byte records of the stars, in order.
std::string CatalogueBytes(const std::vector<TestStar>& stars);

// One line of a figure file, with its line end: a header (name and count), or a point.
std::string FigureHeaderLine(const char* name, int count);
std::string FigurePointLine(double alpha, double delta);

// Writes catalogue as dataDir/saostele.dat and figures as both constm.dat and const.dat, and
// the almanac chart's three text files empty of records.
void WriteDataDir(const std::string& dataDir, const std::string& catalogue,
                  const std::string& figures);

// The mean place of a Julian epoch year from a J2000 (ICRS) place, alpha in hours and delta in
// degrees, through a route of its own: ERFA's Euler angles zeta, z, theta of the IAU 2006
// precession with frame bias and the classic rotation formulas.
void PrecessByEulerAngles(double year, double& alpha, double& delta);

// Reads a PNG; fails the current test (and returns an empty image) when it cannot.
Image ReadPng(const std::string& path);

// Fails the current test unless both PNGs read and hold the same colour indices, pixel for pixel.
void ExpectSamePicture(const std::string& a, const std::string& b);

// The settings the dialog makes of answers (one a line, as typed; the questions go nowhere).
ChartSettings SettingsFromAnswers(const std::string& answers);

}  // namespace traseu::test
