#include "driver/flow.h"

#include "display/canvas.h"
#include "display/console.h"
#include "display/graphics.h"
#include "display/record.h"
#include "display/window.h"
#include "driver/batch.h"
#include "driver/chart_output.h"
#include "driver/corrections.h"
#include "driver/dialog.h"
#include "driver/events_file.h"
#include "driver/label_options.h"
#include "driver/label_window.h"
#include "driver/program_settings.h"
#include "driver/settings_check.h"
#include "sky/catalogue_equinox.h"

namespace traseu {

namespace {

void WriteIndented(int blanks, const char* text) {
  for (int i = 0; i < blanks; ++i) Write(" ");
  WriteLine(text);
}

// The line filled with blanks after its text up to width characters.
void WritePadded(int blanks, const char* text, int width) {
  int length = blanks;
  for (int i = 0; i < blanks; ++i) Write(" ");
  Write(text);
  for (const char* p = text; *p != '\0'; ++p) ++length;
  for (; length < width; ++length) Write(" ");
  WriteLine("");
}

}  // namespace

bool ShowTitle() {
  ClearScreen();
  WriteIndented(10, "ACEST PROGRAM TRASEAZA MERSUL ANUAL APARENT AL PLANETELOR ");
  WritePadded(19, "SI ESTE CONCEPUT PENTRU KORVEDAN", 80);
  WriteLine("");
  WriteIndented(10, "Harta cerului cu drumul unei planete pe un an, pentru tipar");
  WriteLine("");
  WriteLine("");
  WriteIndented(32, "Apasati :");
  WriteIndented(23, "<Enter> pentru continuare");
  WriteIndented(27, "<Esc> pentru iesire");
  return ReadKey("ecranul de titlu") != kEscKey;
}

void WriteExports(const Options& options) { WriteChartFiles(options); }

void WaitAfterPass(const Options& options) {
  // The window is complete before the files are written, so what it shows is what they hold.
  PresentCanvas();
  WriteExports(options);
  NoteWaitHint(WindowOpen(), stderr);
  // Labels moved in the window are kept: saved at once, and the files show them.
  if (WaitMovingLabels(chartSettings, dataFiles, "asteptarea tastei <Enter> dupa desen")) {
    SaveLabels(options, chartSettings.corrections);
    WriteExports(options);
  }
}

int RunProgram(const Options& options) {
  ResizeCanvas(options.width, options.height);
  // A PNG or the window needs only the canvas; the record is kept for the vector files.
  KeepRecord(ReplaysRecord(options));
  chartSettings = ChartSettings{};
  chartSettings.ephemeris = options.ephemeris;
  dataFiles.catalogue = DataPath(options.dataDir, "saostele.dat");
  // The precise track stands in the stars' frame, the year the catalogue's records give;
  // --equinox puts either method's track in the frame of that year.
  chartSettings.equinox = options.equinox;
  if (options.equinox == kMethodEquinox && options.ephemeris == EphemerisMethod::Precise) {
    chartSettings.equinox = CatalogueEquinox(dataFiles.catalogue.c_str());
  }
  // --labels, --batch, --auto-labels and --save-labels.
  LoadLabels(options, chartSettings.corrections);
  if (options.batch) return RunBatch(options);
  if (!ShowTitle()) return 0;
  AskSettings(chartSettings, {options.autoField, options.width, options.height, console.out},
              AutoLimitOf(options, console.out), options.overview);
  dataFiles.figures = DataPath(options.dataDir, chartSettings.constellationFile);
  CheckSettings(chartSettings);
  if (options.style == ChartStyle::Almanac) CheckAlmanacSettings(chartSettings);
  WriteRunEvents(options);
  AutoLabels(options, chartSettings, false);
  SetWindowWanted(!options.noWindow);
  NameWindow(chartSettings);
  for (int pass = 1;; ++pass) {
    OpenGraphics();
    if (pass == 1) NoteUnseenChart(options, stderr);
    DrawPass(chartSettings, dataFiles);
    WaitAfterPass(options);
    CloseGraph();
    if (AskCorrections(chartSettings.corrections) == CorrectionChoice::Leave) return 0;
    SaveLabels(options, chartSettings.corrections);
  }
}

}  // namespace traseu
