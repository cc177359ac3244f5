#include "chart/stars.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "base/float48.h"
#include "base/read_block.h"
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

// Records read with one call: 1024 of them, 55 KiB, keep the star pass to a few dozen reads.
constexpr std::size_t kBlockRecords = 1024;

[[noreturn]] void Fail(const char* path, const std::string& what) {
  throw Failure("catalogul de stele " + Escaped(path) + ": " + what);
}

// The catalogue's descriptor, closed on the way out of a failing pass.
struct OpenCatalogue {
  int fd = -1;
  explicit OpenCatalogue(const char* path) : fd(::open(path, O_RDONLY | O_CLOEXEC)) {}
  ~OpenCatalogue() {
    if (fd >= 0) ::close(fd);
  }
  OpenCatalogue(const OpenCatalogue&) = delete;
  OpenCatalogue& operator=(const OpenCatalogue&) = delete;
};

// Hands one record on.
void VisitRecord(const std::uint8_t* bytes, CatalogueVisitor visit, void* context) {
  CatalogueStar star;
  star.alpha = DecodeFloat48(bytes + 0);
  star.delta = DecodeFloat48(bytes + 6);
  star.magnitude = DecodeFloat48(bytes + 12);
  visit(star, context);
}

// What DrawStars hands to each record.
struct StarPass {
  const ChartSettings* settings = nullptr;
};

// Places and draws the star of one record.
void DrawRecord(const CatalogueStar& star, void* context) {
  const ChartSettings& settings = *static_cast<StarPass*>(context)->settings;
  ResetCurrentPoint();
  // Only the three reals at the front matter to the chart; the rest of the record is left.
  if (star.magnitude < settings.limitingMagnitude)
    ProjectIntoLayout(settings, star.alpha, star.delta, {.band = true, .field = true});
  // Every record draws its symbol: one that was not placed sits at (-10, -10), off the screen.
  SetColor(settings.starColour);
  DrawStarSymbol(star.magnitude);
}

}  // namespace

void DrawStars(const ChartSettings& settings, const char* path) {
  StarPass pass{&settings};
  ReadCatalogue(path, DrawRecord, &pass);
}

void ReadCatalogue(const char* path, CatalogueVisitor visit, void* context) {
  OpenCatalogue file(path);
  if (file.fd < 0)
    Fail(path, std::string("nu pot deschide fisierul (") + std::strerror(errno) + ")");
  CheckCatalogueSize(file.fd, path);
  // The records are decoded from a block in memory; the block is the pass's own and is gone
  // with it, so every pass reads the whole file again.
  std::uint8_t block[kBlockRecords * kStarRecordSize];
  long records = 0;
  for (;;) {
    int error = 0;
    const std::size_t got = ReadBlock(file.fd, block, sizeof block, error);
    const std::size_t whole = got / kStarRecordSize;
    CheckCatalogueCount(records + static_cast<long long>(whole), path);
    for (std::size_t i = 0; i < whole; ++i)
      VisitRecord(block + i * kStarRecordSize, visit, context);
    records += static_cast<long>(whole);
    if (error != 0) {
      Fail(path, "eroare la citire dupa " + std::to_string(records) + " inregistrari (" +
                     std::strerror(error) + ")");
    }
    if (got % kStarRecordSize != 0) {
      Fail(path, "inregistrare trunchiata: inregistrarea " + std::to_string(records + 1) + " are " +
                     std::to_string(got % kStarRecordSize) + " octeti din " +
                     std::to_string(kStarRecordSize));
    }
    if (got < sizeof block) break;  // the end of the file
  }
  // An empty catalogue is an error: the first record is read before any test for the end.
  if (records == 0) Fail(path, "fisier gol");
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) Fail(path, "nu pot inchide fisierul");
}

}  // namespace traseu
