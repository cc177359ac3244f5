#pragma once
#include <cstdio>

#include "driver/flow.h"
#include "sky/chart_settings.h"

namespace traseu {

// The wait after a pass of an interactive run, where the date labels can be moved in the window.

// The hint written once after each chart of an interactive run, on standard error (the dialog's
// transcript on standard output stays as it is): without a window, and with one.
extern const char kWaitHint[];
extern const char kWindowWaitHint[];

// Writes the hint for a run with or without a window to out.
void NoteWaitHint(bool window, FILE* out);

// Waits for Enter (WaitForEnter: in the window, closing it, or a line on the console) while the
// labels of the chart of settings can be moved in the window (TakeLabelInput): after the inputs
// that move one, the whole pass is drawn again (DrawPass with files, the window showing only
// the finished chart) and the selected label's offsets stand in the title. Every end of the wait
// keeps the offsets shown, in settings.corrections; the title is given back. True when they
// differ from those the pass was drawn with. Without a window, just the wait for a line.
bool WaitMovingLabels(ChartSettings& settings, const DataFiles& files, const char* where);

}  // namespace traseu
