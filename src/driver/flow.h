#pragma once
#include <string>

#include "classic/chart_pass.h"
#include "driver/options.h"
#include "sky/chart_settings.h"

namespace traseu {

// Clears the text screen, writes the nine title lines and reads one key without echo. False
// when the key is Esc (the program ends at once), true for every other key.
bool ShowTitle();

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
