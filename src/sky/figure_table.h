#pragma once
#include <cstdint>

#include "sky/chart_settings.h"
#include "sky/figure_rules.h"
#include "sky/pixel_grid.h"

namespace traseu {

constexpr int kMaxFigureLines = 1000;
constexpr int kMaxFigureHeaders = 90;

// What the figure reader keeps of one figure file, filled afresh on every pass. Index from 1
// (index 0 unused), as the file's line numbers and figure numbers.
struct FigureTable {
  std::int16_t pointX[kMaxFigureLines + 1] = {};
  std::int16_t pointY[kMaxFigureLines + 1] = {};
  // Field layout: each point's offsets from the centre (hours, degrees), for the segment and
  // name rules; a line that is not projected gets the offsets of the pixel (0, 0).
  double offsetX[kMaxFigureLines + 1] = {};
  double offsetY[kMaxFigureLines + 1] = {};
  // Each point line's coordinates as read (hours, degrees); 0 on headers and skipped lines.
  double alpha[kMaxFigureLines + 1] = {};
  double delta[kMaxFigureLines + 1] = {};
  char name[kMaxFigureHeaders + 1][21] = {};
  std::int16_t count[kMaxFigureHeaders + 1] = {};
  int lines = 0;    // lines read
  int figures = 0;  // headers read
};

// Reads the figure file at path and projects every point line into the layout of the settings
// on the pixel grid (no in-range test); header lines and lines with a coordinate 0 keep the point
// (0, 0). Only the first 60 characters of a line count; a CR before the line end is part of the
// line end. Throws Failure naming the file and line for a missing, unreadable or empty file and for
// one that breaks the limits: over 1000 lines or 90 headers, a negative count, a first line that is
// no header, a count that runs past the end of the file or does not end on the next header, no
// "gata!" header after the first figure. A table it fills is safe for DrawFigureTable.
void ReadFigures(const ChartSettings& settings, const PixelGrid& grid, const char* path,
                 FigureTable& table);

// Point line i of the table as the segment and name rules take it.
FigurePoint TablePoint(const FigureTable& table, int i);

}  // namespace traseu
