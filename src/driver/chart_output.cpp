/*
 * Turns the run's options, together with the program-wide chart settings and data file paths, into
 * what the drawing and export code needs. Two builders fill plain request records for the almanac
 * and for the automatic limit, and the file writer picks one of three routes: overview, almanac or
 * the pass itself. The data file paths are read at the moment of the call, so they must be set
 * beforehand.
 */
#include "driver/chart_output.h"

#include <cstdio>

#include "almanac/overview.h"
#include "base/data_path.h"
#include "display/png_export.h"
#include "display/vector_export.h"
#include "display/window.h"
#include "driver/flow.h"
#include "driver/program_settings.h"
#include "sky/planets.h"

namespace traseu {

const char kUnseenChartNotice[] =
    "traseu: harta nu se vede, nu este ecran pentru fereastra; ea se poate pastra intr-un "
    "fisier cu --png FISIER, --svg FISIER sau --pdf FISIER\n";

void NameWindow(const ChartSettings& settings) {
  char title[64];
  const char* name = PlanetName(settings.planet);
  if (name != nullptr) {
    // A longer name is cut to 63 bytes plus the terminating zero.
    std::snprintf(title, sizeof title, "traseu - %s %d", name, settings.year);
  } else {
    std::snprintf(title, sizeof title, "traseu - %d", settings.year);
  }
  SetWindowTitle(title);
}

bool AnyExport(const Options& options) {
  return !options.pngPath.empty() || !options.svgPath.empty() || !options.pdfPath.empty();
}

almanac::Request AlmanacRequest(const Options& options) {
  almanac::Request request;
  request.catalogue = dataFiles.catalogue;
  // RunBatch sets this path only after the dialog has chosen the constellation file, so a request
  // built earlier would carry the old one.
  request.figures = dataFiles.figures;
  // Read only by this style, from the catalogue's folder.
  request.finder.starNames = DataPath(options.dataDir, "starnames.txt");
  request.finder.boundaries = DataPath(options.dataDir, "boundaries.txt");
  request.finder.milkyWay = DataPath(options.dataDir, "milkyway.txt");
  request.pngPath = options.pngPath;
  request.svgPath = options.svgPath;
  request.pdfPath = options.pdfPath;
  // The options give paper in points, the request takes millimetres.
  request.paperWidth = options.paper.width * almanac::kMmPerPoint;
  request.paperHeight = options.paper.height * almanac::kMmPerPoint;
  request.print = options.printColours;
  request.dpi = options.dpi;
  request.trackDots = options.trackDots;
  request.canvasWidth = options.width;
  request.canvasHeight = options.height;
  return request;
}

AutoLimit AutoLimitOf(const Options& options, FILE* answers) {
  AutoLimit limit;
  limit.wanted = options.autoLimit;
  limit.paperWidth = options.paper.width * almanac::kMmPerPoint;
  limit.paperHeight = options.paper.height * almanac::kMmPerPoint;
  limit.canvasWidth = options.width;
  limit.canvasHeight = options.height;
  // Points into the string in dataFiles, which must stay unchanged while the pointer is in use.
  // The figures path is not needed here, as RunBatch calls this before setting it.
  limit.catalogue = dataFiles.catalogue.c_str();
  limit.answers = answers;
  return limit;
}

bool ReplaysRecord(const Options& options) {
  // The almanac draws from its own page, not from the pass's record.
  if (options.style == ChartStyle::Almanac) return false;
  return !options.svgPath.empty() || !options.pdfPath.empty();
}

void WriteChartFiles(const Options& options) {
  // Tested before the style, so the overview wins when both are asked for.
  if (options.overview) {
    almanac::WriteOverviewFiles(chartSettings, AlmanacRequest(options));
    return;
  }
  if (options.style == ChartStyle::Almanac) {
    almanac::WriteFiles(chartSettings, AlmanacRequest(options));
    return;
  }
  if (!options.pngPath.empty())
    WritePng(options.pngPath.c_str(), options.pngScale, options.printColours);
  if (!options.svgPath.empty()) WriteSvg(options.svgPath.c_str(), options.printColours);
  if (!options.pdfPath.empty())
    WritePdf(options.pdfPath.c_str(), options.paper, options.printColours);
}

void NoteUnseenChart(const Options& options, FILE* out) {
  if (options.noWindow || WindowOpen() || AnyExport(options)) return;
  std::fputs(kUnseenChartNotice, out);
  // Flushed so the notice shows at once even when out is buffered.
  std::fflush(out);
}

}  // namespace traseu
