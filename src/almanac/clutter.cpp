#include "almanac/clutter.h"

#include <algorithm>

#include "almanac/page_geometry.h"

namespace traseu::almanac {

namespace {

// How far beyond the region Near keeps soft discs, mm: kDiscClearance on paper up to 2.5 times
// A4's.
constexpr double kSoftReach = 1.0;

}  // namespace

Clutter Near(const Clutter& c, const Box& region) {
  Clutter o;
  o.trackHalf = c.trackHalf;
  const Box r = Grow(region, c.trackHalf + kClearance);
  for (std::size_t i = 0; i < c.segA.size(); ++i) {
    if (SegmentMeetsBox(c.segA[i], c.segB[i], r)) {
      o.segA.push_back(c.segA[i]);
      o.segB.push_back(c.segB[i]);
    }
  }
  for (std::size_t i = 0; i < c.discCentre.size(); ++i) {
    if (DistanceToBox(c.discCentre[i], r) < c.discRadius[i]) {
      o.discCentre.push_back(c.discCentre[i]);
      o.discRadius.push_back(c.discRadius[i]);
    }
  }
  for (const Box& b : c.boxes) {
    if (Overlap(b, Grow(r, kTextGap))) o.boxes.push_back(b);
  }
  const Box soft = Grow(region, kSoftReach);
  for (std::size_t i = 0; i < c.softCentre.size(); ++i) {
    if (DistanceToBox(c.softCentre[i], soft) < c.softRadius[i]) {
      o.softCentre.push_back(c.softCentre[i]);
      o.softRadius.push_back(c.softRadius[i]);
    }
  }
  return o;
}

int Crowding(const Clutter& near, const Box& box, double clearance) {
  int n = 0;
  for (std::size_t i = 0; i < near.softCentre.size(); ++i) {
    // DistanceToBox squared, without the square root: this runs for every place tried.
    const Point& p = near.softCentre[i];
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
    const double reach = near.softRadius[i] + clearance;
    if (dx * dx + dy * dy < reach * reach) ++n;
  }
  return n;
}

bool Clear(const Clutter& near, const Box& box, double clearance, double textGap) {
  const Box grown = Grow(box, near.trackHalf + clearance);
  for (std::size_t i = 0; i < near.segA.size(); ++i)
    if (SegmentMeetsBox(near.segA[i], near.segB[i], grown)) return false;
  for (std::size_t i = 0; i < near.discCentre.size(); ++i)
    if (DistanceToBox(near.discCentre[i], box) < near.discRadius[i] + clearance) return false;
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
