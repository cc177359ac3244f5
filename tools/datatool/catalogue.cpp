/*
 * Writes the stars brighter than the limit as fixed-size binary records, back to back in source
 * order. For each star WriteCatalogue fills a StarRecord, with CopyText fitting the strings into
 * its character fields, and EncodeStarRecord turns it into the bytes that go out.
 */
#include "catalogue.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "base/failure.h"
#include "classic/stars.h"
#include "sky/star_record.h"

namespace traseu::data {

namespace {

// Cuts text to fieldSize - 1 bytes and ends it with a zero: 20 bytes in a field of 16 keep the
// first 15. fieldSize must be at least 1, or the subtraction wraps round.
void CopyText(const std::string& text, char* field, std::size_t fieldSize) {
  const std::size_t length = text.size() < fieldSize - 1 ? text.size() : fieldSize - 1;
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

}  // namespace

int WriteCatalogue(const SkySource& source, double equinox, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Failure("nu pot scrie " + path);
  int records = 0;
  for (const SourceStar& star : source.stars) {
    if (!(star.magnitude < kCatalogueMagnitudeLimit)) continue;
    StarRecord record;
    record.alpha = star.position.alpha;
    record.delta = star.position.delta;
    record.magnitude = star.magnitude;
    CopyText(star.hasBv ? "" : "?", record.text1, sizeof record.text1);
    record.real1 = star.bv;
    record.real2 = equinox;
    CopyText(std::to_string(star.hip), record.text2, sizeof record.text2);
    const auto identity = source.identities.find(star.hip);
    if (identity != source.identities.end()) {
      CopyText(identity->second.hd, record.text3, sizeof record.text3);
      CopyText(identity->second.designation, record.text4, sizeof record.text4);
    }
    std::uint8_t bytes[kStarRecordSize];
    if (!EncodeStarRecord(record, bytes)) {
      throw Failure(path + ": steaua HIP " + std::to_string(star.hip) + " nu incape in Float48");
    }
    out.write(reinterpret_cast<const char*>(bytes), kStarRecordSize);
    ++records;
  }
  out.close();
  // Tested after close, which flushes the buffer, so a failure of any earlier write shows up here
  // too.
  if (!out) throw Failure("nu pot scrie " + path);
  return records;
}

}  // namespace traseu::data
