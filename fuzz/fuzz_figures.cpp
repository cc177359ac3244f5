// The figure-file reader and the figure drawing on any file text, in any layout: the file is
// drawn or refused with the one-line report; the table stays inside its limits and nothing is
// drawn but figure lines and names in the figure colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "classic/canvas_grid.h"
#include "classic/current_point.h"
#include "classic/figures.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "fuzz_input.h"

using namespace traseu;

namespace {

FigureTable table;  // a few kilobytes, kept off the stack

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ChartSettings settings;
  if (!fuzz::TakeSettings(data, size, settings)) return 0;
  const std::string path =
      fuzz::WriteScratch("const.dat", data + fuzz::kSettingsBytes, size - fuzz::kSettingsBytes);
  int driver = 0;
  int mode = 0;
  InitGraph(driver, mode, "bgi");
  ResetCurrentPoint();
  try {
    ReadFigures(settings, CanvasGrid(), path.c_str(), table);
    if (table.lines < 1 || table.lines > kMaxFigureLines) std::abort();
    if (table.figures < 1 || table.figures > kMaxFigureHeaders) std::abort();
    for (int c = 1; c <= table.figures; ++c) {
      if (table.count[c] < 0 || std::strlen(table.name[c]) > 15) std::abort();
    }
    DrawFigureTable(settings, table);
  } catch (const Failure& failure) {
    const char* report = failure.what();
    if (report[0] == '\0' || std::strchr(report, '\n') != nullptr) std::abort();
  }
  CloseGraph();
  std::size_t lit = 0;
  if (!fuzz::LitPixels(settings.constellationColour & 15, lit)) std::abort();
  return 0;
}
