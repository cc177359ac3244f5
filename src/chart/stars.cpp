#include "chart/stars.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/failure.h"
#include "base/float48.h"
#include "base/report_text.h"
#include "chart/catalogue_bound.h"
#include "chart/layout_projection.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "geometry/current_point.h"

namespace traseu {

void DrawStarSymbol(double magnitude) {
  const int x = currentPoint.x;
  const int y = currentPoint.y;
  if (magnitude < -1.5) return;
  if (magnitude < 0) {  // 21 pixels: a 5 by 5 square without its corners
    Line(x - 2, y, x + 2, y);
    Line(x - 2, y - 1, x + 2, y - 1);
    Line(x - 2, y + 1, x + 2, y + 1);
    Line(x - 1, y - 2, x + 1, y - 2);
    Line(x - 1, y + 2, x + 1, y + 2);
  } else if (magnitude < 1) {  // 11 pixels: a 3 by 3 square, one more each side of its middle
    Line(x - 2, y, x + 2, y);
    Line(x, y - 1, x, y + 1);
    Line(x - 1, y - 1, x - 1, y + 1);
    Line(x + 1, y - 1, x + 1, y + 1);
  } else if (magnitude < 2) {  // 6 pixels: 3 wide, rows y and y + 1
    Line(x - 1, y, x + 1, y);
    Line(x - 1, y + 1, x + 1, y + 1);
  } else if (magnitude < 3) {  // the four neighbours; the centre stays unlit
    const int colour = graphicsState.colour;
    PutPixel(x - 1, y, colour);
    PutPixel(x + 1, y, colour);
    PutPixel(x, y - 1, colour);
    PutPixel(x, y + 1, colour);
  } else if (magnitude < 4) {
    Line(x, y, x + 1, y);
  } else {
    PutPixel(x, y, graphicsState.colour);
  }
}

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* path, const std::string& what) {
  throw Failure("catalogul de stele " + Escaped(path) + ": " + what);
}

// Places one star of the catalogue into the CurrentPoint when it lies inside the layout.
// Reads the next record into bytes; gives the number of bytes read (0 at the end of the file).
std::size_t ReadRecord(std::FILE* file, const char* path, long recordsRead,
                       std::uint8_t bytes[kStarRecordSize]) {
  const std::size_t got = std::fread(bytes, 1, kStarRecordSize, file);
  if (std::ferror(file)) {
    Fail(path, "eroare la citire dupa " + std::to_string(recordsRead) + " inregistrari (" +
                   std::strerror(errno) + ")");
  }
  return got;
}

}  // namespace

void DrawStars(const ChartSettings& settings, const char* path) {
  File file(std::fopen(path, "rb"), &std::fclose);
  if (!file) Fail(path, std::string("nu pot deschide fisierul (") + std::strerror(errno) + ")");
  CheckCatalogueSize(file.get(), path);
  std::uint8_t bytes[kStarRecordSize];
  long records = 0;
  // The first read comes before any test for the end of the file, so an empty file is an error.
  std::size_t got = ReadRecord(file.get(), path, records, bytes);
  if (got == 0) Fail(path, "fisier gol");
  while (got > 0) {
    if (got < kStarRecordSize) {
      Fail(path, "inregistrare trunchiata: inregistrarea " + std::to_string(records + 1) + " are " +
                     std::to_string(got) + " octeti din " + std::to_string(kStarRecordSize));
    }
    ++records;
    CheckCatalogueCount(records, path);
    ResetCurrentPoint();
    // Only the three reals at the front matter to the chart; the rest of the record is left.
    const double alpha = DecodeFloat48(bytes + 0);
    const double delta = DecodeFloat48(bytes + 6);
    const double magnitude = DecodeFloat48(bytes + 12);
    if (magnitude < settings.limitingMagnitude)
      ProjectIntoLayout(settings, alpha, delta, {.band = true, .field = true});
    // Every record draws its symbol: one that was not placed sits at (-10, -10), off the screen.
    SetColor(settings.starColour);
    DrawStarSymbol(magnitude);
    got = ReadRecord(file.get(), path, records, bytes);
  }
  if (std::fclose(file.release()) != 0) Fail(path, "nu pot inchide fisierul");
}

}  // namespace traseu
