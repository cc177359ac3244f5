#pragma once

namespace traseu {

// What the catalogue reader hands on for each record: the three reals the chart uses.
struct CatalogueStar {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
  double magnitude = 0;
};

using CatalogueVisitor = void (*)(const CatalogueStar& star, void* context);

// Reads the catalogue at path from its start in large blocks (nothing kept) and calls visit for
// each record, in the file's order. A missing, unreadable, empty or truncated catalogue throws
// Failure naming the file, after the records before the fault are visited.
void ReadCatalogue(const char* path, CatalogueVisitor visit, void* context);

}  // namespace traseu
