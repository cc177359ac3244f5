#pragma once
#include <cstdio>
#include <string>

#include "ephemeris/ephemeris_method.h"

namespace traseu {

// What the command line asks for. The dialog asks everything about the chart; these only say
// where the data is, how large the canvas is, what to write and how to compute.
struct Options {
  std::string dataDir;  // --data DIR; empty: the working directory
  int width = 640;      // --size WxH, pixels
  int height = 480;
  std::string pngPath;                                // --png FILE; empty: no PNG
  EphemerisMethod ephemeris = EphemerisMethod::Mean;  // --ephemeris mean|precise
  bool noWindow = false;                              // --no-window
  bool help = false;                                  // --help
  bool version = false;                               // --version
};

// Largest canvas side accepted by --size, pixels.
constexpr int kMaxCanvasSide = 16384;

// Reads the options of argv[1..argc-1] into options. "--name value" and "--name=value" are
// the same. False for an unknown option, a missing or bad value or a stray argument; error then
// holds a one-line report (Romanian) for the usage error.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The one usage line, ended by a line end.
void WriteUsage(FILE* out);

// The usage line and what each option does (--help).
void WriteHelp(FILE* out);

// The data file name joined to the data directory: "name" when dir is empty, else "dir/name".
std::string DataPath(const std::string& dir, const char* name);

}  // namespace traseu
