#pragma once
#include "sky/catalogue.h"
#include "sky/star_record.h"

namespace traseu {

// The largest star catalogue the program reads: ten million records, 550 MB. Far more stars than
// any chart can show; a larger file is taken for the wrong file, or a device that never ends.
constexpr long long kMaxCatalogueRecords = 10'000'000;
constexpr long long kMaxCatalogueBytes = kMaxCatalogueRecords * kStarRecordSize;

// Refuses, before any record is read, a catalogue open at fd whose size is known (a regular file)
// and larger than kMaxCatalogueBytes: throws Failure naming the file and the bound. A pipe or a
// device has no size; its records are counted instead (CheckCatalogueCount).
void CheckCatalogueSize(int fd, const char* path);

// Refuses the catalogue once records, the number of records read so far, passes
// kMaxCatalogueRecords: throws Failure naming the file and the bound.
void CheckCatalogueCount(long long records, const char* path);

}  // namespace traseu
