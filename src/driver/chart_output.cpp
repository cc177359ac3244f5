#include "driver/chart_output.h"

#include <cstdio>

#include "display/png_export.h"
#include "display/vector_export.h"
#include "display/window.h"

namespace traseu {

const char kUnseenChartNotice[] =
    "traseu: harta nu se vede, nu este ecran pentru fereastra; ea se poate pastra intr-un "
    "fisier cu --png FISIER, --svg FISIER sau --pdf FISIER\n";

namespace {

// The planet as the chart names it.
const char* PlanetName(int planet) {
  switch (planet) {
    case 1:
      return "MERCUR";
    case 2:
      return "VENUS";
    case 3:
      return "MARTE";
    case 4:
      return "JUPITER";
    case 5:
      return "SATURN";
    case 6:
      return "URANUS";
    case 7:
      return "NEPTUN";
    default:
      return nullptr;
  }
}

}  // namespace

void NameWindow(const ChartSettings& settings) {
  char title[64];
  const char* name = PlanetName(settings.planet);
  if (name != nullptr) {
    std::snprintf(title, sizeof title, "traseu - %s %d", name, settings.year);
  } else {
    std::snprintf(title, sizeof title, "traseu - %d", settings.year);
  }
  SetWindowTitle(title);
}

bool AnyExport(const Options& options) {
  return !options.pngPath.empty() || !options.svgPath.empty() || !options.pdfPath.empty();
}

bool ReplaysRecord(const Options& options) {
  return !options.svgPath.empty() || !options.pdfPath.empty();
}

void WriteChartFiles(const Options& options) {
  if (!options.pngPath.empty())
    WritePng(options.pngPath.c_str(), options.pngScale, options.printColours);
  if (!options.svgPath.empty()) WriteSvg(options.svgPath.c_str(), options.printColours);
  if (!options.pdfPath.empty())
    WritePdf(options.pdfPath.c_str(), options.paper, options.printColours);
}

void NoteUnseenChart(const Options& options, FILE* out) {
  if (options.noWindow || WindowOpen() || AnyExport(options)) return;
  std::fputs(kUnseenChartNotice, out);
  std::fflush(out);
}

}  // namespace traseu
