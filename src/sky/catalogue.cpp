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

// What ReadCatalogue hands each block to, for its visitor of one record.
struct RecordByRecord {
  CatalogueVisitor visit = nullptr;
  void* context = nullptr;
};

void VisitEachRecord(const CatalogueStar* stars, std::size_t count, void* context) {
  const RecordByRecord& each = *static_cast<RecordByRecord*>(context);
  for (std::size_t i = 0; i < count; ++i) each.visit(stars[i], each.context);
}

}  // namespace

void ReadCatalogue(const char* path, CatalogueVisitor visit, void* context) {
  RecordByRecord each{visit, context};
  ReadCatalogueBlocks(path, VisitEachRecord, &each);
}

void ReadCatalogueBlocks(const char* path, CatalogueBlockVisitor visit, void* context) {
  OpenCatalogue file(path);
  if (file.fd < 0)
    Fail(path, std::string("nu pot deschide fisierul (") + std::strerror(errno) + ")");
  CheckCatalogueSize(file.fd, path);
  // The records are decoded from a block in memory; the block is the pass's own and is gone
  // with it, so every pass reads the whole file again.
  std::uint8_t block[kBlockRecords * kStarRecordSize];
  CatalogueStar stars[kBlockRecords];
  long records = 0;
  for (;;) {
    int error = 0;
    const std::size_t got = ReadBlock(file.fd, block, sizeof block, error);
    const std::size_t whole = got / kStarRecordSize;
    CheckCatalogueCount(records + static_cast<long long>(whole), path);
    // The three reals at the front are decoded; the rest of the record is handed on as bytes.
    for (std::size_t i = 0; i < whole; ++i) {
      const std::uint8_t* bytes = block + i * kStarRecordSize;
      stars[i].alpha = DecodeFloat48(bytes + 0);
      stars[i].delta = DecodeFloat48(bytes + 6);
      stars[i].magnitude = DecodeFloat48(bytes + 12);
      stars[i].record = bytes;
    }
    if (whole > 0) visit(stars, whole, context);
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
