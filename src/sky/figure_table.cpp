#include "sky/figure_table.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/failure.h"
#include "base/report_text.h"
#include "base/round.h"
#include "geometry/field.h"
#include "sky/figure_format.h"
#include "sky/figure_rules.h"
#include "sky/layout_pixel.h"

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
  // The stream is this reading's own: its characters are taken without the stream's lock.
  while ((ch = getc_unlocked(file)) != EOF) {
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

void ReadFigures(const ChartSettings& settings, const PixelGrid& grid, const char* path,
                 FigureTable& table) {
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
      // No in-range test. A layout with no pixel for anything (refused by the dialog) leaves
      // the point (0, 0).
      long long x = 0;
      long long y = 0;
      if (LayoutPixel(settings, grid, alpha, delta, {}, x, y)) {
        table.pointX[d] = Saturate16(x);
        table.pointY[d] = Saturate16(y);
      }
      table.alpha[d] = alpha;
      table.delta[d] = delta;
      if ((settings.layout == Layout::Field)) {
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
  if ((settings.layout == Layout::Field) && settings.fieldAlpha != 0 && settings.fieldDelta != 0) {
    // The offsets the pixel (0, 0) stands for, kept by the lines that are not projected.
    const double zeroX = -grid.maxX / 2.0 * settings.fieldAlpha / (grid.maxX - 2 * settings.margin);
    const double zeroY =
        -grid.maxY / 2.0 * settings.fieldDelta / (grid.maxY - 2 * settings.margin - 40);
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

}  // namespace traseu
