#pragma once
#include <string>

#include "driver/options.h"
#include "sky/chart_settings.h"

namespace traseu {

// Label k as the chart writes it, for reports: "eticheta 5 (1. 5)", "eticheta 13 (31.)".
std::string LabelName(int k);

// --labels FILE: reads the 26 corrections from the file into corrections, replacing the zeros
// of the start; nothing without the option. A malformed file throws Failure (ReadLabelsFile).
void LoadLabels(const Options& options, LabelCorrections& corrections);

// --auto-labels, after the dialog and before the first pass: chooses the corrections of the
// settings with PlaceLabels, writes the chosen values on the console in the correction
// dialog's order x[1], y[1], ... x[13], y[13] and a line for every label that found no free
// place, then saves them for --save-labels. In batch mode nothing is written on the console;
// the labels without a free place are reported on stderr. Nothing without the option.
void AutoLabels(const Options& options, ChartSettings& settings, bool batch);

// --save-labels FILE: writes the 26 corrections (WriteLabelsFile); nothing without the option.
void SaveLabels(const Options& options, const LabelCorrections& corrections);

}  // namespace traseu
