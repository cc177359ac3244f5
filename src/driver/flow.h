#pragma once
#include <string>

#include "chart/chart_settings.h"
#include "driver/options.h"

namespace traseu {

// The data files of a run, named once at start-up in the data directory: the star catalogue
// and the figure file the dialog chose. Opened afresh in every pass.
struct DataFiles {
  std::string catalogue;  // <data>/saostele.dat
  std::string figures;    // <data>/constm.dat or <data>/const.dat
};

// The one program-wide record of data file names.
extern DataFiles dataFiles;

// Clears the text screen, writes the nine title lines and reads one key without echo. False
// when the key is Esc (the program ends at once), true for every other key.
bool ShowTitle();

// Opens the graphics screen as every pass begins: InitGraph with driver 0 and "bgi", then
// MoveTo(-10, -10) and the CurrentPoint to (-10, -10).
void OpenGraphics();

// One whole chart in its fixed order: frame, stars, figures, frame again in marginColour and
// solid, margin black-out, band or field scale, track. Reads both data files from their start.
void DrawPass(const ChartSettings& settings, const DataFiles& files);

// Writes the files the options ask for (--png, --svg, --pdf) from the finished pass.
void WriteExports(const Options& options);

// The end of a pass: shows the finished chart in the window, writes the exports
// (WriteExports), writes the hint on stderr (NoteWaitHint), then waits for Enter: a line on the
// console, or Enter or closing in the window, while the labels can be moved in the window
// (WaitMovingLabels); the end of input there throws Failure. When labels were moved, their
// offsets are saved for --save-labels and the exports written again.
void WaitAfterPass(const Options& options);

// The whole run after the options: title, dialog, refused values, then passes and correction
// prompts until Esc. Returns the exit status of a normal end, 0; failures throw Failure.
int RunProgram(const Options& options);

}  // namespace traseu
