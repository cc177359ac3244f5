#include "sky/catalogue_equinox.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>

#include "base/float48.h"
#include "ephemeris/precession.h"
#include "sky/catalogue.h"
#include "sky/star_record.h"

namespace traseu {

double CatalogueEquinox(const char* path) {
  // Only a regular file can be read here and again by the star pass: from a pipe or a device
  // this read would take the first bytes away from the pass (or wait for a writer that has
  // already gone).
  struct stat info {};
  if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return kJ2000Equinox;
  std::uint8_t record[kStarRecordSize];
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return kJ2000Equinox;
  const std::size_t got = std::fread(record, 1, kStarRecordSize, file);
  std::fclose(file);
  if (got != kStarRecordSize) return kJ2000Equinox;
  const double year = DecodeFloat48(record + 26);
  if (!(year >= kEarliestEquinox && year <= kLatestEquinox)) return kJ2000Equinox;
  return year;
}

}  // namespace traseu
