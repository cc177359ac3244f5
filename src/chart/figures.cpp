#include "chart/figures.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/failure.h"
#include "chart/figure_format.h"
#include "chart/layout_projection.h"
#include "display/graphics.h"
#include "geometry/current_point.h"

namespace traseu {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* path, const std::string& what) {
  throw Failure(std::string("fisierul de figuri ") + path + ": " + what);
}

[[noreturn]] void FailAt(const char* path, int line, const std::string& what) {
  throw Failure(std::string("fisierul de figuri ") + path + ", linia " + std::to_string(line) +
                ": " + what);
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
  while ((ch = std::getc(file)) != EOF) {
    any = true;
    if (ch == '\n') break;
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

bool Wanted(const char* answer) {
  return std::strcmp(answer, "d") == 0 || std::strcmp(answer, "D") == 0;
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
      table.alpha[d] = alpha;
      table.delta[d] = delta;
      table.pointX[d] = currentPoint.x;
      table.pointY[d] = currentPoint.y;
    }
    // A line with just one coordinate 0 starts no figure and keeps the point (0, 0).
    table.lines = d;
    ++d;
  }
  if (std::fclose(file.release()) != 0) Fail(path, "nu pot inchide fisierul");
  if (table.lines == 0) Fail(path, "fisier gol");
  CheckFigureWalk(path, table, headerLine);
}

bool FigureSegmentDrawn(const FigureTable& table, int i) {
  const int maxLength = GetMaxY() / 2;  // integer halving: 239 for GetMaxY 479
  // The differences of two 16-bit points are squared as reals, so nothing overflows.
  const double dx = static_cast<double>(table.pointX[i + 1]) - table.pointX[i];
  const double dy = static_cast<double>(table.pointY[i + 1]) - table.pointY[i];
  return std::sqrt(dx * dx + dy * dy) < maxLength;
}

void DrawFigureTable(const ChartSettings& settings, const FigureTable& table) {
  const bool lines = Wanted(settings.figuresAnswer);
  const bool names = Wanted(settings.namesAnswer);
  int s = 2;
  for (int c = 1; c <= table.figures && c <= kMaxFigureHeaders; ++c) {
    const int e = s + table.count[c];
    // A table that ReadFigures accepted always passes; any other stops here, inside the arrays.
    if (table.count[c] < 0 || s > kMaxFigureLines || e - 1 > kMaxFigureLines) return;
    // Wider than 16 bits: 99 points near x = 639 would overflow a 16-bit sum.
    long k = 0;
    long sumX = 0;
    long sumY = 0;
    if (std::abs(table.pointX[s]) < 1000 && std::abs(table.pointY[s]) < 1000) {
      k = 1;
      sumX = table.pointX[s];
      sumY = table.pointY[s];
    }
    for (int i = s; i <= e - 2; ++i) {
      MoveTo(table.pointX[i], table.pointY[i]);
      if (FigureSegmentDrawn(table, i)) {
        if (lines) {
          SetColor(settings.constellationColour);
          SetLineStyle(DottedLn, 0, NormWidth);
          LineTo(table.pointX[i + 1], table.pointY[i + 1]);
        }
        ++k;
        sumX += table.pointX[i + 1];
        sumY += table.pointY[i + 1];
      }
    }
    if (names && k != 0) {
      SetColor(settings.constellationColour);
      SetTextStyle(SmallFont, HorizDir, 4);
      // Integer division truncates toward zero, as the mean is meant to.
      OutTextXY(static_cast<int>(sumX / k), static_cast<int>(sumY / k), table.name[c]);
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
