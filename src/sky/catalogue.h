#pragma once
#include <cstddef>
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

using CatalogueBlockVisitor = void (*)(const CatalogueStar* stars, std::size_t count,
                                       void* context);

// The same reading, handing on the records of each block read together: count stars (at least
// one), in the file's order, their record bytes valid during the call, and the next block only
// after visit returns. For a pass over every record that would rather not be called for each
// one.
void ReadCatalogueBlocks(const char* path, CatalogueBlockVisitor visit, void* context);

}  // namespace traseu
