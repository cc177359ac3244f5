#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// The one program-wide ChartSettings of a run: filled once by the dialog, read by every pass;
// only its corrections change afterwards.
extern ChartSettings chartSettings;

}  // namespace traseu
