#pragma once
#include "driver/options.h"

namespace traseu {

// The batch run (--batch), after the canvas, the settings record and the labels file are set
// up: no title screen, the dialog's answers read from the console's input by the dialog's own
// reading rules with nothing written (no prompts), the refused values refused, automatic labels
// when asked (reported on stderr only), then one pass without a window, the files the options
// name written, and the end. Returns 0; a failure throws Failure as in the interactive run.
int RunBatch(const Options& options);

}  // namespace traseu
