#pragma once
#include "sky/chart_settings.h"
#include "sky/figure_table.h"

namespace traseu {

// Draws the figures of a table from figure 1 up to the one before the next "gata!" header:
// the dotted segments that KeepFigureSegment keeps when figuresAnswer is exactly "d" or "D",
// and when namesAnswer is, each name at the truncated mean of its points that count for it
// (CountsForFigureName), moved inside its frame by FitFigureName or left out when it cannot
// fit. A table that ReadFigures did not fill is drawn as far as it stays inside its arrays.
void DrawFigureTable(const ChartSettings& settings, const FigureTable& table);

// Both steps on the figure file at path (the file the dialog named, in the data directory).
void DrawConstellations(const ChartSettings& settings, const char* path);

}  // namespace traseu
