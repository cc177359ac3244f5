#pragma once
#include "sky/chart_settings.h"

namespace traseu {

enum class CorrectionChoice { Leave, Redraw };

// The correction prompt after a pass: writes its four lines (without clearing the screen) and
// reads one key. Esc gives Leave; "c" or "C" asks x[1], y[1], ... x[13], y[13] as whole numbers,
// each on its own line, replaces all 26 offsets of corrections and gives Redraw; any other key
// writes the four lines again. A malformed answer or the end of input throws Failure.
CorrectionChoice AskCorrections(LabelCorrections& corrections);

}  // namespace traseu
