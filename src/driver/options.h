#pragma once
#include <cstdio>
#include <string>

#include "base/data_path.h"
#include "display/vector_export.h"
#include "ephemeris/ephemeris_method.h"

namespace traseu {

// How the files draw the chart: the classic 16-colour chart, or the almanac drawing for print.
enum class ChartStyle { Classic, Almanac };

// What the command line asks for. The dialog asks everything about the chart; these only say
// where the data is, how large the canvas is, what to write and how to compute. Each option is a
// row of OptionTable (driver/options_table.h), which parsing, usage and --help all read.
struct Options {
  std::string dataDir;  // --data DIR; empty: the working directory
  int width = 640;      // --size WxH, pixels
  int height = 480;
  std::string pngPath;        // --png FILE; empty: no PNG
  int pngScale = 1;           // --png-scale N: pixels N by N, 1..32
  std::string svgPath;        // --svg FILE; empty: no SVG
  std::string pdfPath;        // --pdf FILE; empty: no PDF
  std::string eventsPath;     // --events FILE: the year's events (CSV), "-" standard output
  Paper paper;                // --paper: the PDF page, A4 landscape
  bool printColours = false;  // --print: print colours in the files
  ChartStyle style = ChartStyle::Classic;  // --style classic|almanac
  int dpi = 300;                           // --dpi N: almanac PNG resolution
  bool trackDots = false;                  // --track-dots: almanac dot per date
  bool overview = false;  // --overview: the seven planets' year on one almanac band chart
  EphemerisMethod ephemeris = EphemerisMethod::Mean;  // --ephemeris mean|precise
  bool noWindow = false;                              // --no-window
  bool batch = false;          // --batch: answers from stdin, no prompts, one pass, exports
  std::string labelsPath;      // --labels FILE: corrections of the first pass; empty: zeros
  std::string saveLabelsPath;  // --save-labels FILE: written after each correction entry
  bool autoLabels = false;     // --auto-labels: corrections chosen before the first pass
  bool autoField = false;      // --auto-field: planets 4..7, the field chosen around the track
  bool autoLimit = false;      // --auto-limit: the limiting magnitude chosen for the page
  bool help = false;           // --help
  bool version = false;        // --version
  // --equinox YEAR, 1000..3000; kMethodEquinox: none given (precise takes the catalogue's).
  double equinox = kMethodEquinox;
};

// The file name that stands for standard output (--events -).
constexpr const char* kStandardOutputName = "-";

// Largest canvas side accepted by --size, pixels.
constexpr int kMaxCanvasSide = 16384;

// Largest --dpi of any style; in the almanac style the paper allows less (almanac/png_limit.h).
constexpr int kMaxDpi = 2400;

// Largest --png-scale.
constexpr int kMaxPngScale = 32;

// Reads the options of argv[1..argc-1] into options. "--name value" and "--name=value" are
// the same. False for an unknown option, a missing or bad value or a stray argument, an option
// that takes a file name given twice (one of the files would be lost), a file name that is one
// of the options ("--png --auto-labels": the name was forgotten; a file so named is given as
// "./--auto-labels"), --batch without a file to write (--png, --svg or --pdf), --labels with
// --auto-labels, --events - (standard output) with --auto-field, which prints there too, or
// --overview without --style almanac or with an option it has no use for (--auto-field,
// --labels, --save-labels, --auto-labels, --track-dots), or in the almanac style a --dpi above
// what the --paper's PNG may take (MostPngDpi, in either order of the two); error then holds a one-line report
// (Romanian) for the usage error, every byte of the arguments outside printable ASCII escaped.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The one usage line, ended by a line end.
void WriteUsage(FILE* out);

// The usage line and what each option does (--help).
void WriteHelp(FILE* out);

}  // namespace traseu
