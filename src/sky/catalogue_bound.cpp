/*
 * Holds the catalogue to one limit in two ways: by file size before reading and by record count
 * during it. Both end in TooLarge, which throws.
 */
#include "sky/catalogue_bound.h"

#include <sys/stat.h>

#include <string>

#include "base/failure.h"
#include "base/report_text.h"

namespace traseu {

namespace {

[[noreturn]] void TooLarge(const char* path) {
  throw Failure("catalogul de stele " + Escaped(path) + ": are mai mult de " +
                std::to_string(kMaxCatalogueRecords) + " de inregistrari (" +
                std::to_string(kMaxCatalogueBytes / 1'000'000) +
                " MB), mai mult decit poate fi un catalog de stele al hartii");
}

}  // namespace

void CheckCatalogueSize(int fd, const char* path) {
  struct stat status {};
  // No usable size is no error here; the count still applies.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return;
  // Exactly the limit passes; one byte more is refused.
  if (status.st_size > kMaxCatalogueBytes) TooLarge(path);
}

void CheckCatalogueCount(long long records, const char* path) {
  if (records > kMaxCatalogueRecords) TooLarge(path);
}

}  // namespace traseu
