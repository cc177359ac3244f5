#include "chart/figures.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/failure.h"
#include "base/report_text.h"
#include "chart/figure_format.h"
#include "chart/figure_rules.h"
#include "chart/layout_projection.h"
#include "display/graphics.h"
#include "geometry/current_point.h"
#include "geometry/field.h"

namespace traseu {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* path, const std::string& what) {
  throw Failure("fisierul de figuri " + Escaped(path) + ": " + what);
}

[[noreturn]] void FailAt(const char* path, int line, const std::string& what) {
  throw Failure("fisierul de figuri " + Escaped(path) + ", linia " + std::to_string(line) + ": " +
                what);
}

// Reads one line, keeping its first 60 characters in line (NUL-terminated) and skipping the
// rest up to the line end. A CR right before the LF belongs to the line end. False at the end
// of the file when no character is left.
bool ReadFigureLine(std::FILE* file, const char* path, int lineNumber,
                    char line[kFigureLineColumns + 1]) {
  int length = 0;
  bool any = false;
  bool crLast = false;  // the last kept character is a CR
  int ch = 0;
  long bytes = 0;
  while ((ch = std::getc(file)) != EOF) {
    any = true;
    if (ch == '\n') break;
    if (++bytes > kMaxFigureLineBytes) {
      FailAt(path, lineNumber,
             "linia trece de " + std::to_string(kMaxFigureLineBytes / (1024 * 1024)) +
                 " MB fara sfirsit de linie (din ea se citesc doar primele 60 de caractere)");
    }
    if (length < kFigureLineColumns) {
      line[length++] = static_cast<char>(ch);
      crLast = ch == '\r';
    } else {
      crLast = false;  // characters past column 60 are skipped, a CR among them too
    }
  }
  if (ch == EOF && std::ferror(file)) {
    FailAt(path, lineNumber, std::string("eroare la citire (") + std::strerror(errno) + ")");
  }
  if (crLast && length > 0) --length;
  line[length] = '\0';
  return any;
}

bool IsClosingName(const char* name) { return std::strcmp(name, "gata!") == 0; }

// Follows the figures the way the drawing does (figure 1 from line 2, each next header right
// after the points its count announces, up to the figure before "gata!") and throws for the
// first place where the file does not hold what the walk needs.
void CheckFigureWalk(const char* path, const FigureTable& table,
                     const int headerLine[kMaxFigureHeaders + 1]) {
  if (table.figures == 0) Fail(path, "niciun antet de figura (nici \"gata!\")");
  if (headerLine[1] != 1) FailAt(path, 1, "prima linie trebuie sa fie antetul unei figuri");
  int s = 2;
  for (int c = 1;; ++c) {
    const int e = s + table.count[c];
    if (e - 1 > table.lines) {
      FailAt(path, headerLine[c],
             "figura anunta " + std::to_string(table.count[c]) +
                 " puncte, dar fisierul se termina la linia " + std::to_string(table.lines));
    }
    if (c + 1 > table.figures) {
      FailAt(path, headerLine[c], "lipseste antetul \"gata!\" dupa aceasta figura");
    }
    if (headerLine[c + 1] != e) {
      FailAt(path, e,
             "astept antetul figurii urmatoare dupa cele " + std::to_string(table.count[c]) +
                 " puncte anuntate la linia " + std::to_string(headerLine[c]));
    }
    if (IsClosingName(table.name[c + 1])) return;
    s = e + 1;
  }
}

}  // namespace

void ReadFigures(const ChartSettings& settings, const char* path, FigureTable& table) {
  table = FigureTable{};
  int headerLine[kMaxFigureHeaders + 1] = {};
  File file(std::fopen(path, "r"), &std::fclose);
  if (!file) Fail(path, std::string("nu pot deschide fisierul (") + std::strerror(errno) + ")");
  char line[kFigureLineColumns + 1];
  int d = 1;
  while (ReadFigureLine(file.get(), path, d, line)) {
    if (d > kMaxFigureLines) FailAt(path, d, "mai mult de 1000 de linii");
    const double alpha = ParseFigureReal(line, kFigureAlphaFirst, kFigureAlphaLast);
    const double delta = ParseFigureReal(line, kFigureDeltaFirst, kFigureDeltaLast);
    if (alpha == 0 && delta == 0) {
      const int c = table.figures + 1;
      if (c > kMaxFigureHeaders) FailAt(path, d, "mai mult de 90 de antete de figura");
      const int count = ParseFigureCount(line, kFigureCountFirst, kFigureCountLast);
      if (count < 0) FailAt(path, d, "numar de puncte negativ: " + std::to_string(count));
      table.figures = c;
      headerLine[c] = d;
      table.count[c] = static_cast<std::int16_t>(count);  // two columns: at most 99
      const int length = static_cast<int>(std::strlen(line));
      int n = length - (kFigureNameFirst - 1);
      if (n > kFigureNameLength) n = kFigureNameLength;
      if (n < 0) n = 0;
      std::memcpy(table.name[c], line + kFigureNameFirst - 1, static_cast<std::size_t>(n));
      table.name[c][n] = '\0';
    } else if (alpha != 0 && delta != 0) {
      ProjectIntoLayout(settings, alpha, delta, {});  // no in-range test
      table.pointX[d] = currentPoint.x;
      table.pointY[d] = currentPoint.y;
      table.alpha[d] = alpha;
      table.delta[d] = delta;
      if (IsFieldLayout(settings.planet)) {
        FieldProject(alpha, settings.centreAlpha, delta, settings.centreDelta, settings.fieldAlpha,
                     table.offsetX[d], table.offsetY[d]);
      }
    }
    // A line with just one coordinate 0 starts no figure and keeps the point (0, 0).
    table.lines = d;
    ++d;
  }
  if (std::fclose(file.release()) != 0) Fail(path, "nu pot inchide fisierul");
  if (table.lines == 0) Fail(path, "fisier gol");
  CheckFigureWalk(path, table, headerLine);
  if (IsFieldLayout(settings.planet) && settings.fieldAlpha != 0 && settings.fieldDelta != 0) {
    // The offsets the pixel (0, 0) stands for, kept by the lines that are not projected.
    const double zeroX = -GetMaxX() / 2.0 * settings.fieldAlpha / (GetMaxX() - 2 * settings.margin);
    const double zeroY =
        -GetMaxY() / 2.0 * settings.fieldDelta / (GetMaxY() - 2 * settings.margin - 40);
    for (int i = 1; i <= table.lines; ++i) {
      if (table.offsetX[i] == 0 && table.offsetY[i] == 0 && table.pointX[i] == 0 &&
          table.pointY[i] == 0) {
        table.offsetX[i] = zeroX;
        table.offsetY[i] = zeroY;
      }
    }
  }
}

FigurePoint TablePoint(const FigureTable& table, int i) {
  return FigurePoint{table.pointX[i], table.pointY[i], table.offsetX[i], table.offsetY[i]};
}

void DrawFigureTable(const ChartSettings& settings, const FigureTable& table) {
  const bool lines = AnswerIsYes(settings.figuresAnswer);
  const bool names = AnswerIsYes(settings.namesAnswer);
  auto point = [&](int i) { return TablePoint(table, i); };
  int s = 2;
  for (int c = 1; c <= table.figures && c <= kMaxFigureHeaders; ++c) {
    const int e = s + table.count[c];
    // A table that ReadFigures accepted always passes; any other stops here, inside the arrays.
    if (table.count[c] < 0 || s > kMaxFigureLines || e - 1 > kMaxFigureLines) return;
    // The points that count for the name, at most one per line of the figure.
    FigurePoint counted[kMaxFigureLines];
    int k = 0;
    if (CountsForFigureName(settings, point(s), true)) counted[k++] = point(s);
    for (int i = s; i <= e - 2; ++i) {
      MoveTo(table.pointX[i], table.pointY[i]);
      const FigurePoint a = point(i);
      const FigurePoint b = point(i + 1);
      if (!KeepFigureSegment(settings, a, b)) continue;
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
  ReadFigures(settings, path, table);
  DrawFigureTable(settings, table);
}

}  // namespace traseu
