#pragma once
#include <cstdio>

#include "almanac/almanac.h"
#include "driver/dialog.h"
#include "driver/options.h"
#include "sky/chart_settings.h"

namespace traseu {

// Where a finished chart goes besides the graphics screen: the window's title, the export files
// and, when the chart is seen nowhere, the notice that says how to keep it.

// Names the window after the chart, "traseu - VENUS 2024": the planet in the chart's own
// words and the year; "traseu - 2024" for a planet number the chart does not draw.
void NameWindow(const ChartSettings& settings);

// True when the options ask for at least one file of the chart (--png, --svg, --pdf).
bool AnyExport(const Options& options);

// True when the options ask for a file that replays the pass's drawing record (--svg, --pdf):
// only then is the record kept.
bool ReplaysRecord(const Options& options);

// Writes every file the options ask for from the finished pass, overwriting older ones: the
// PNG at --png-scale, the SVG, the PDF on --paper; all in print colours with --print. With
// --style almanac the three files hold the almanac drawing of the program's chart settings
// instead (the PNG at --dpi), and with --overview the overview of the seven planets. Throws Failure
// naming the file that cannot be written.
void WriteChartFiles(const Options& options);

// What the almanac drawing of the run's chart takes from the options and the data files.
almanac::Request AlmanacRequest(const Options& options);

// What --auto-limit takes from the options and the data files: the paper, the canvas, the
// catalogue; the chosen limit written to answers.
AutoLimit AutoLimitOf(const Options& options, FILE* answers);

// The one line written to out when a window was wanted (no --no-window) but none could be shown
// and no file of the chart was asked for: the chart is drawn and seen nowhere. Nothing otherwise.
// Call once, after the first InitGraph.
void NoteUnseenChart(const Options& options, FILE* out);

// The text of that line, with its line end.
extern const char kUnseenChartNotice[];

}  // namespace traseu
