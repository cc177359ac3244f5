#pragma once
#include <algorithm>
#include <cmath>
#include <utility>

#include "almanac/page.h"

namespace traseu::almanac {

// Plane geometry on the page, millimetres (y downwards).

inline Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point Mul(Point a, double k) { return {a.x * k, a.y * k}; }
inline double Length(Point a) { return std::hypot(a.x, a.y); }

// The box with every side moved out by d (in when d < 0).
inline Box Grow(const Box& b, double d) {
  return {b.left - d, b.top - d, b.right + d, b.bottom + d};
}
// The box moved by d.
inline Box Shift(const Box& b, Point d) {
  return {b.left + d.x, b.top + d.y, b.right + d.x, b.bottom + d.y};
}
// True when the boxes share some area (touching edges do not count).
inline bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// True when inner lies within outer, edges included.
inline bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}
// How far p lies from the box: 0 inside it.
inline double DistanceToBox(Point p, const Box& b) {
  const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
  const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
  // hypot of a side and nought is that side exactly; std::hypot is slow for it (it sets and
  // restores the rounding mode), and most of the places tried lie level with the point.
  if (dx == 0) return dy;
  if (dy == 0) return dx;
  return std::hypot(dx, dy);
}
// The point of the box nearest to p.
inline Point NearestInBox(Point p, const Box& b) {
  return {std::clamp(p.x, b.left, b.right), std::clamp(p.y, b.top, b.bottom)};
}
// True when the segment a-b meets the box, edges included (Liang-Barsky).
inline bool SegmentMeetsBox(Point a, Point b, const Box& box) {
  double t0 = 0;
  double t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double lo[2] = {box.left - a.x, box.top - a.y};
  const double hi[2] = {box.right - a.x, box.bottom - a.y};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (lo[k] > 0 || hi[k] < 0) return false;
      continue;
    }
    double ta = lo[k] / d[k];
    double tb = hi[k] / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}
// The point of the segment a-b nearest to p, and its distance from p.
inline Point NearestOnSegment(Point p, Point a, Point b) {
  const Point ab = Sub(b, a);
  const double l2 = ab.x * ab.x + ab.y * ab.y;
  const double t =
      l2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / l2, 0.0, 1.0) : 0;
  return Add(a, Mul(ab, t));
}
inline double DistanceToSegment(Point p, Point a, Point b) {
  return Length(Sub(p, NearestOnSegment(p, a, b)));
}

}  // namespace traseu::almanac
