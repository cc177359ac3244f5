#include "driver/batch.h"

#include <cstdio>

#include "base/failure.h"
#include "display/console.h"
#include "display/graphics.h"
#include "display/window.h"
#include "driver/chart_output.h"
#include "driver/dialog.h"
#include "driver/events_file.h"
#include "driver/flow.h"
#include "driver/label_options.h"
#include "driver/program_settings.h"
#include "driver/settings_check.h"

namespace traseu {

namespace {

// While it lives, whatever the dialog writes goes nowhere; the console's input stays.
struct SilentConsole {
  FILE* out = nullptr;
  FILE* sink = nullptr;
  SilentConsole() {
    sink = std::fopen("/dev/null", "w");
    if (sink == nullptr) throw Failure("nu se poate deschide /dev/null pentru modul --batch");
    out = console.out;
    console.out = sink;
  }
  ~SilentConsole() {
    console.out = out;
    std::fclose(sink);
  }
  SilentConsole(const SilentConsole&) = delete;
  SilentConsole& operator=(const SilentConsole&) = delete;
};

}  // namespace

int RunBatch(const Options& options) {
  {
    const SilentConsole silent;
    // The chosen field answers go to the real output, one a line, for an answers file.
    AskSettings(chartSettings, {options.autoField, options.width, options.height, silent.out},
                AutoLimitOf(options, silent.out), options.overview);
  }
  dataFiles.figures = DataPath(options.dataDir, chartSettings.constellationFile);
  CheckSettings(chartSettings);
  if (options.style == ChartStyle::Almanac) CheckAlmanacSettings(chartSettings);
  WriteRunEvents(options);
  AutoLabels(options, chartSettings, true);
  SetWindowWanted(false);
  OpenGraphics();
  // The almanac's files come from a page of its own: a pass on the canvas would show nowhere,
  // and it would read the catalogue once more (a pipe gives its stars only once).
  if (options.style != ChartStyle::Almanac) DrawPass(chartSettings, dataFiles);
  WriteExports(options);
  CloseGraph();
  return 0;
}

}  // namespace traseu
