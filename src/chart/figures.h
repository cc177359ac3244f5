#pragma once
#include <cstdint>
#include "chart/chart_settings.h"

namespace traseu {

constexpr int kMaxFigureLines = 1000;
constexpr int kMaxFigureHeaders = 90;

// What the figure reader keeps of one figure file, filled afresh on every pass. Index from 1
// (index 0 unused), as the file's line numbers and figure numbers.
struct FigureTable {
  std::int16_t pointX[kMaxFigureLines + 1] = {};
  std::int16_t pointY[kMaxFigureLines + 1] = {};
  char name[kMaxFigureHeaders + 1][21] = {};
  std::int16_t count[kMaxFigureHeaders + 1] = {};
  int lines = 0;    // lines read
  int figures = 0;  // headers read
};

// Reads the figure file at path and projects every point line into the layout of the settings.
// Throws Failure naming the file and line for a missing or unreadable file and for a file that
// breaks the limits (over 1000 lines or 90 headers, a negative count, counts running past the
// end, no "gata!" header after the first figure).
void ReadFigures(const ChartSettings& settings, const char* path, FigureTable& table);

// Draws the figures of a table as dotted lines and writes their names, as the two answers ask.
void DrawFigureTable(const ChartSettings& settings, const FigureTable& table);

// Both steps on the figure file at path (the file the dialog named, in the data directory).
void DrawConstellations(const ChartSettings& settings, const char* path);

}  // namespace traseu
