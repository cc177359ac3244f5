#include "almanac/box_grid.h"

#include <algorithm>
#include <cmath>

namespace traseu::almanac {

namespace {

// The cell of coordinate v along an axis of count cells from origin, clamped to the border
// cells; monotonic in v, so that two spans that meet give index ranges that meet.
int Clamped(double v, double origin, double cell, int count) {
  const double k = std::floor((v - origin) / cell);
  if (k <= 0) return 0;
  if (k >= count - 1) return count - 1;
  return static_cast<int>(k);
}

// The cells [i0, i1] that the span a..b covers along an axis; all of them for a NaN end.
void Range(double a, double b, double origin, double cell, int count, int& i0, int& i1) {
  if (std::isnan(a) || std::isnan(b)) {
    i0 = 0;
    i1 = count - 1;
    return;
  }
  const int ia = Clamped(a, origin, cell, count);
  const int ib = Clamped(b, origin, cell, count);
  i0 = std::min(ia, ib);
  i1 = std::max(ia, ib);
}

// How many cells of side cell an axis from lo to hi needs, at least one and at most 2^30 (a
// span of millions of mm, a tiny field's track, would need more than an int holds; the caller
// grows the cells until the count fits anyway).
int CellCount(double lo, double hi, double cell) {
  const double count = std::ceil((hi - lo) / cell);
  if (!(count > 1)) return 1;
  return count < 0x1p30 ? static_cast<int>(count) : 1 << 30;
}

}  // namespace

GridSpan GridCellsOf(const BoxGrid& g, const Box& b) {
  if (g.columns == 0 || g.rows == 0) return {0, -1, 0, -1};
  GridSpan s{};
  Range(b.left, b.right, g.left, g.cell, g.columns, s.c0, s.c1);
  Range(b.top, b.bottom, g.top, g.cell, g.rows, s.r0, s.r1);
  return s;
}

BoxGrid IndexBoxes(const std::vector<Box>& boxes, double cell) {
  BoxGrid g;
  // The span of the finite sides.
  double lo[2] = {HUGE_VAL, HUGE_VAL};
  double hi[2] = {-HUGE_VAL, -HUGE_VAL};
  for (const Box& b : boxes) {
    for (const double x : {b.left, b.right}) {
      if (!std::isfinite(x)) continue;
      lo[0] = std::min(lo[0], x);
      hi[0] = std::max(hi[0], x);
    }
    for (const double y : {b.top, b.bottom}) {
      if (!std::isfinite(y)) continue;
      lo[1] = std::min(lo[1], y);
      hi[1] = std::max(hi[1], y);
    }
  }
  for (int k = 0; k < 2; ++k) {
    if (lo[k] > hi[k]) lo[k] = hi[k] = 0;
  }
  g.left = lo[0];
  g.top = lo[1];
  g.cell = cell > 0 ? cell : 1;
  const double most = 4.0 * static_cast<double>(boxes.size()) + 64;
  for (;;) {
    g.columns = CellCount(lo[0], hi[0], g.cell);
    g.rows = CellCount(lo[1], hi[1], g.cell);
    if (static_cast<double>(g.columns) * g.rows <= most) break;
    g.cell *= 2;
  }
  // Counting sort of the entries into their cells.
  const std::size_t cellCount = static_cast<std::size_t>(g.columns) * g.rows;
  g.start.assign(cellCount + 1, 0);
  std::vector<GridSpan> spans(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    spans[i] = GridCellsOf(g, boxes[i]);
    const GridSpan& s = spans[i];
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c) ++g.start[static_cast<std::size_t>(r) * g.columns + c + 1];
  }
  for (std::size_t i = 0; i < cellCount; ++i) g.start[i + 1] += g.start[i];
  g.entries.resize(g.start[cellCount]);
  std::vector<std::uint32_t> fill(g.start.begin(), g.start.end() - 1);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const GridSpan& s = spans[i];
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c)
        g.entries[fill[static_cast<std::size_t>(r) * g.columns + c]++] =
            static_cast<std::uint32_t>(i);
  }
  return g;
}

void GridCandidates(const BoxGrid& grid, const Box& box, std::vector<std::uint32_t>& out) {
  out.clear();
  const GridSpan s = GridCellsOf(grid, box);
  if (s.c0 > s.c1) return;
  for (int r = s.r0; r <= s.r1; ++r) {
    const std::size_t row = static_cast<std::size_t>(r) * grid.columns;
    out.insert(out.end(), grid.entries.begin() + grid.start[row + s.c0],
               grid.entries.begin() + grid.start[row + s.c1 + 1]);
  }
  // One cell's entries are ascending; several cells' need merging.
  if (s.r0 == s.r1 && s.c0 == s.c1) return;
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace traseu::almanac
