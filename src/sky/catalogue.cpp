#include "sky/catalogue.h"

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
#include "sky/catalogue_bound.h"
#include "sky/star_record.h"

namespace traseu {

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
  star.record = bytes;
  visit(star, context);
}

}  // namespace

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
