#include "almanac/clutter.h"

#include <algorithm>
#include <cstdint>

#include "almanac/page_geometry.h"

namespace traseu::almanac {

namespace {

// How far beyond the region Near keeps soft discs, mm: kDiscClearance on paper up to 2.5 times
// A4's.
constexpr double kSoftReach = 1.0;
// Side of the grids' cells, mm; how much the filed boxes are grown, mm, so that rounding in the
// exact tests cannot find a thing the grid left out; from how many things Near's part is indexed.
constexpr double kCell = 2.0;
constexpr double kSlack = 1e-6;
constexpr std::size_t kIndexFrom = 64;

// Calls keep(i), ascending, for every i < count that may lie near query: through grid for the
// first indexed, then all the others.
template <class Keep>
void EachNear(const BoxGrid& grid, std::size_t indexed, std::size_t count, const Box& query,
              Keep keep) {
  std::size_t from = 0;
  if (indexed > 0 && indexed <= count) {
    std::vector<std::uint32_t> found;
    GridCandidates(grid, query, found);
    for (const std::uint32_t i : found)
      if (i < indexed) keep(i);
    from = indexed;
  }
  for (std::size_t i = from; i < count; ++i) keep(i);
}

// True when hit(i) holds for some i < count that may lie near query.
template <class Hit>
bool AnyNear(const BoxGrid& grid, std::size_t indexed, std::size_t count, const Box& query,
             Hit hit) {
  std::size_t from = 0;
  if (indexed > 0 && indexed <= count) {
    if (GridAny(grid, query, [&](std::uint32_t i) { return i < indexed && hit(i); })) return true;
    from = indexed;
  }
  for (std::size_t i = from; i < count; ++i)
    if (hit(i)) return true;
  return false;
}

// The grid of discs (centre, radius), each filed by its square grown by kSlack.
BoxGrid IndexDiscs(const std::vector<Point>& centre, const std::vector<double>& radius) {
  std::vector<Box> boxes;
  boxes.reserve(centre.size());
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const Point p = centre[i];
    boxes.push_back(Grow({p.x, p.y, p.x, p.y}, radius[i] + kSlack));
  }
  return IndexBoxes(boxes, kCell);
}

}  // namespace

void IndexClutter(Clutter& c) {
  std::vector<Box> boxes;
  boxes.reserve(c.segA.size());
  for (std::size_t i = 0; i < c.segA.size(); ++i) {
    const Point a = c.segA[i];
    const Point b = c.segB[i];
    boxes.push_back(Grow(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, kSlack));
  }
  c.segGrid = IndexBoxes(boxes, kCell);
  c.segIndexed = c.segA.size();
  c.discGrid = IndexDiscs(c.discCentre, c.discRadius);
  c.discIndexed = c.discCentre.size();
  c.softGrid = IndexDiscs(c.softCentre, c.softRadius);
  c.softIndexed = c.softCentre.size();
  std::vector<Box> centres;
  centres.reserve(c.softCentre.size());
  c.softReach = 0;
  for (std::size_t i = 0; i < c.softCentre.size(); ++i) {
    const Point p = c.softCentre[i];
    centres.push_back({p.x, p.y, p.x, p.y});
    c.softReach = std::max(c.softReach, c.softRadius[i]);
  }
  c.softCentreGrid = IndexBoxes(centres, kCell);
}

Clutter Near(const Clutter& c, const Box& region) {
  Clutter o;
  o.trackHalf = c.trackHalf;
  const Box r = Grow(region, c.trackHalf + kClearance);
  EachNear(c.segGrid, c.segIndexed, c.segA.size(), r, [&](std::size_t i) {
    if (SegmentMeetsBox(c.segA[i], c.segB[i], r)) {
      o.segA.push_back(c.segA[i]);
      o.segB.push_back(c.segB[i]);
    }
  });
  EachNear(c.discGrid, c.discIndexed, c.discCentre.size(), r, [&](std::size_t i) {
    if (DistanceToBox(c.discCentre[i], r) < c.discRadius[i]) {
      o.discCentre.push_back(c.discCentre[i]);
      o.discRadius.push_back(c.discRadius[i]);
    }
  });
  for (const Box& b : c.boxes) {
    if (Overlap(b, Grow(r, kTextGap))) o.boxes.push_back(b);
  }
  const Box soft = Grow(region, kSoftReach);
  EachNear(c.softGrid, c.softIndexed, c.softCentre.size(), soft, [&](std::size_t i) {
    if (DistanceToBox(c.softCentre[i], soft) < c.softRadius[i]) {
      o.softCentre.push_back(c.softCentre[i]);
      o.softRadius.push_back(c.softRadius[i]);
    }
  });
  if (o.segA.size() + o.discCentre.size() + o.softCentre.size() >= kIndexFrom) IndexClutter(o);
  return o;
}

int Crowding(const Clutter& near, const Box& box, double clearance, int enough) {
  int n = 0;
  // DistanceToBox squared, without the square root: this runs for every place tried.
  const auto count = [&](std::size_t i) {
    const Point& p = near.softCentre[i];
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
    const double reach = near.softRadius[i] + clearance;
    if (dx * dx + dy * dy < reach * reach) ++n;
  };
  std::size_t from = 0;
  if (near.softIndexed > 0 && near.softIndexed <= near.softCentre.size()) {
    // Each disc is filed once, by its centre, so the cells' lists need no merging: every disc
    // that can count has its centre within the box grown by its reach.
    if (GridAny(near.softCentreGrid, Grow(box, clearance + near.softReach + kSlack),
                [&](std::uint32_t i) {
                  if (i < near.softIndexed) count(i);
                  return n >= enough;
                }))
      return n;
    from = near.softIndexed;
  }
  for (std::size_t i = from; i < near.softCentre.size() && n < enough; ++i) count(i);
  return n;
}

bool Clear(const Clutter& near, const Box& box, double clearance, double textGap) {
  const Box grown = Grow(box, near.trackHalf + clearance);
  if (AnyNear(near.segGrid, near.segIndexed, near.segA.size(), grown,
              [&](std::size_t i) { return SegmentMeetsBox(near.segA[i], near.segB[i], grown); }))
    return false;
  if (AnyNear(near.discGrid, near.discIndexed, near.discCentre.size(), Grow(box, clearance),
              [&](std::size_t i) {
                return DistanceToBox(near.discCentre[i], box) < near.discRadius[i] + clearance;
              }))
    return false;
  const Box spaced = Grow(box, textGap);
  for (const Box& b : near.boxes)
    if (Overlap(b, spaced)) return false;
  return true;
}

const Box* HoldingFrame(const PageLayout& layout, const Box& box, double room) {
  for (int f = 0; f < layout.frames; ++f) {
    if (Inside(box, Grow(layout.frame[f], -room))) return &layout.frame[f];
  }
  return nullptr;
}

}  // namespace traseu::almanac
