#include "classic/figures.h"

#include <cstring>

#include "classic/canvas_grid.h"
#include "classic/figure_pixels.h"
#include "display/graphics.h"

namespace traseu {

namespace {

bool IsClosingName(const char* name) { return std::strcmp(name, "gata!") == 0; }

}  // namespace

void DrawFigureTable(const ChartSettings& settings, const FigureTable& table) {
  const bool lines = AnswerIsYes(settings.figuresAnswer);
  const bool names = AnswerIsYes(settings.namesAnswer);
  auto point = [&](int i) { return TablePoint(table, i); };
  const PixelGrid grid = CanvasGrid();
  // The points of a figure that count for its name, at most one per line of the figure; each
  // figure fills it from the start and reads only what it filled.
  FigurePoint counted[kMaxFigureLines];
  int s = 2;
  for (int c = 1; c <= table.figures && c <= kMaxFigureHeaders; ++c) {
    const int e = s + table.count[c];
    // A table that ReadFigures accepted always passes; any other stops here, inside the arrays.
    if (table.count[c] < 0 || s > kMaxFigureLines || e - 1 > kMaxFigureLines) return;
    int k = 0;
    if (CountsForFigureName(settings, point(s), true)) counted[k++] = point(s);
    for (int i = s; i <= e - 2; ++i) {
      MoveTo(table.pointX[i], table.pointY[i]);
      const FigurePoint a = point(i);
      const FigurePoint b = point(i + 1);
      if (!KeepFigureSegment(settings, grid, a, b)) continue;
      if (lines) {
        SetColor(settings.constellationColour);
        SetLineStyle(DottedLn, 0, NormWidth);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        FigureSegmentPixels(settings, a, b, x1, y1, x2, y2);
        if (x1 != a.x || y1 != a.y) MoveTo(x1, y1);
        LineTo(x2, y2);
      }
      if (CountsForFigureName(settings, b, false)) counted[k++] = b;
    }
    int x = 0, y = 0;
    if (names && FigureNameCorner(settings, counted, k, x, y)) {
      if (FitFigureName(settings, table.name[c], x, y)) {
        SetColor(settings.constellationColour);
        SetTextStyle(SmallFont, HorizDir, 4);
        OutTextXY(x, y, table.name[c]);
      }
    }
    s = e + 1;
    if (c + 1 > table.figures || c + 1 > kMaxFigureHeaders) return;
    if (IsClosingName(table.name[c + 1])) return;
  }
}

void DrawConstellations(const ChartSettings& settings, const char* path) {
  FigureTable table;
  ReadFigures(settings, CanvasGrid(), path, table);
  DrawFigureTable(settings, table);
}

}  // namespace traseu
