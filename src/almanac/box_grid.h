#pragma once
#include <cstdint>
#include <vector>

#include "almanac/page.h"

namespace traseu::almanac {

// A uniform grid of square cells over the page that finds, for a query box, the few entries
// whose boxes may meet it: each entry (its number in the list the grid was made from) is filed
// in every cell its box covers, so that two boxes that meet, edges included, share a cell. A
// query gives a superset of the entries whose boxes meet it; the caller keeps its own exact test.
struct BoxGrid {
  double left = 0;  // the first cell's top left corner, mm
  double top = 0;
  double cell = 1;  // side of a cell, mm
  int columns = 0;
  int rows = 0;
  std::vector<std::uint32_t> start;    // entries of cell (row * columns + column) are
  std::vector<std::uint32_t> entries;  // entries[start[i] .. start[i + 1]), ascending
};

// The grid of boxes, cells of side cell mm (more when the boxes' span would need more than
// about four cells an entry). The cells span the boxes' finite sides; what lies beyond falls in
// the border cells, and a NaN side counts as reaching across the whole grid.
BoxGrid IndexBoxes(const std::vector<Box>& boxes, double cell);

// The cells [c0, c1] x [r0, r1] (columns, rows) that box covers, clamped to the grid; a grid
// with no cells gives an empty span (c0 > c1).
struct GridSpan {
  int c0, c1, r0, r1;
};
GridSpan GridCellsOf(const BoxGrid& grid, const Box& box);

// Calls test(entry) for the entries filed in the cells that box covers, cell by cell (an entry
// filed in several of them perhaps more than once), until a test gives true; true when one did.
template <class Test>
bool GridAny(const BoxGrid& grid, const Box& box, Test test) {
  const GridSpan s = GridCellsOf(grid, box);
  for (int r = s.r0; r <= s.r1; ++r) {
    const std::size_t row = static_cast<std::size_t>(r) * grid.columns;
    for (std::uint32_t k = grid.start[row + s.c0]; k < grid.start[row + s.c1 + 1]; ++k)
      if (test(grid.entries[k])) return true;
  }
  return false;
}

// Replaces out with the entries filed in the cells that box covers, ascending, each once: every
// entry whose box meets box (edges included) is among them.
void GridCandidates(const BoxGrid& grid, const Box& box, std::vector<std::uint32_t>& out);

}  // namespace traseu::almanac
