#pragma once
#include <cstdint>

namespace traseu {

// What the catalogue reader hands on for each record: the three reals the chart uses, and the
// record's 55 bytes for a visitor that needs more of it (DecodeStarRecord, StarDesignation); the
// bytes are valid only during the call.
struct CatalogueStar {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
  double magnitude = 0;
  const std::uint8_t* record = nullptr;
};

using CatalogueVisitor = void (*)(const CatalogueStar& star, void* context);

// Reads the catalogue at path from its start in large blocks (nothing kept) and calls visit for
// each record, in the file's order. A missing, unreadable, empty or truncated catalogue throws
// Failure naming the file, after the records before the fault are visited.
void ReadCatalogue(const char* path, CatalogueVisitor visit, void* context);

}  // namespace traseu
