#include "almanac/ecliptic.h"

#include <cmath>
#include <numbers>

#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/romanian_text.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Sizes at A4, mm (times the layout's scale).
constexpr double kNameReach = 40;    // how far in along the line the name may stand
constexpr double kNameStep = 0.5;    // the places tried along the line
constexpr double kOffTheLine = 0.4;  // the room between the name and the line
constexpr double kNameSpace = 1.5;   // more across, beside the name, as for the names

bool StrictlyInside(Point p, const Box& b) {
  return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom;
}

// Where the segment from in (inside b) to out (not inside) leaves b.
Point Leaving(Point in, Point out, const Box& b) {
  double t = 1;
  const Point d = Sub(out, in);
  if (d.x > 0) t = std::min(t, (b.right - in.x) / d.x);
  if (d.x < 0) t = std::min(t, (b.left - in.x) / d.x);
  if (d.y > 0) t = std::min(t, (b.bottom - in.y) / d.y);
  if (d.y < 0) t = std::min(t, (b.top - in.y) / d.y);
  return Add(in, Mul(d, t));
}

// The line going in from one crossing of a rectangle's edge: the crossing, then the points
// inside in order.
using Walk = std::vector<Point>;

// Every walk into b from a crossing of its edge.
std::vector<Walk> WalksInto(const std::vector<std::vector<Point>>& runs, const Box& b) {
  std::vector<Walk> walks;
  for (const auto& run : runs) {
    for (std::size_t j = 0; j + 1 < run.size(); ++j) {
      const bool in0 = StrictlyInside(run[j], b);
      const bool in1 = StrictlyInside(run[j + 1], b);
      if (in0 == in1) continue;
      Walk walk;
      if (in1) {
        walk.push_back(Leaving(run[j + 1], run[j], b));
        for (std::size_t k = j + 1; k < run.size() && StrictlyInside(run[k], b); ++k)
          walk.push_back(run[k]);
      } else {
        walk.push_back(Leaving(run[j], run[j + 1], b));
        for (std::size_t k = j + 1; k-- > 0 && StrictlyInside(run[k], b);) walk.push_back(run[k]);
      }
      if (walk.size() >= 2) walks.push_back(std::move(walk));
    }
  }
  return walks;
}

// The point at length along the walk and the unit direction of the line there; false beyond
// its end.
bool AlongWalk(const Walk& walk, double length, Point& at, Point& direction) {
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    const Point d = Sub(walk[i + 1], walk[i]);
    const double l = Length(d);
    if (l < 1e-12) continue;
    if (length <= l) {
      direction = Mul(d, 1 / l);
      at = Add(walk[i], Mul(direction, length));
      return true;
    }
    length -= l;
  }
  return false;
}

// True when the box comes within room of the ecliptic.
bool NearTheLine(const std::vector<std::vector<Point>>& runs, const Box& box, double room) {
  const Box grown = Grow(box, room);
  for (const auto& run : runs)
    for (std::size_t j = 0; j + 1 < run.size(); ++j)
      if (SegmentMeetsBox(run[j], run[j + 1], grown)) return true;
  return false;
}

}  // namespace

std::vector<SkyPlace> EclipticPlaces() {
  const double eps = 23.4392911 * kDegree;
  std::vector<SkyPlace> places;
  for (int i = 0; i <= 720; ++i) {
    const double lambda = i * 0.5 * kDegree;
    double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda)) / kDegree / 15;
    if (alpha < 0) alpha += 24;
    places.push_back({alpha, std::asin(std::sin(eps) * std::sin(lambda)) / kDegree});
  }
  return places;
}

std::vector<std::vector<Point>> EclipticRuns(const Furnishing& c) {
  std::vector<SkyStar> ecliptic;
  for (const SkyPlace& p : EclipticPlaces()) ecliptic.push_back({p.alpha, p.delta, 0});
  return SkyRuns(c.settings, c.layout, ecliptic);
}

void AddEclipticName(const Furnishing& c, Clutter& clutter) {
  const double s = c.layout.scale;
  const auto runs = EclipticRuns(c);
  const PageItem name = TextItem(c.face, Layer::Names, kEclipticWord, kEclipticNameSize * s,
                                 TextWeight::Normal, 0, 0, c.scheme.ecliptic);
  const double halfWidth = name.box.Width() / 2;
  const double halfHeight = name.box.Height() / 2;
  for (int f = 0; f < c.layout.frames; ++f) {
    const Box& frame = c.layout.frame[f];
    const std::vector<Walk> walks = WalksInto(runs, frame);
    bool placed = false;
    for (double a = kNameStep * s; a <= kNameReach * s && !placed; a += kNameStep * s) {
      for (const Walk& walk : walks) {
        Point at;
        Point u;
        if (!AlongWalk(walk, a, at, u)) continue;
        Point up{-u.y, u.x};
        if (up.y > 0) up = Mul(up, -1);
        for (const Point side : {up, Mul(up, -1)}) {
          // The centre far enough along side that the box keeps its room off the line.
          const double reach = halfWidth * std::fabs(side.x) + halfHeight * std::fabs(side.y) +
                               (kOffTheLine + 0.2) * s;
          const Point centre = Add(at, Mul(side, reach));
          PageItem item = name;
          MoveText(item, centre.x - (item.box.left + item.box.right) / 2,
                   centre.y - (item.box.top + item.box.bottom) / 2);
          if (HoldingFrame(c.layout, item.box, kClearance * s) != &frame) continue;
          if (NearTheLine(runs, item.box, kOffTheLine * s)) continue;
          if (!Clear(Near(clutter, item.box), item.box, kClearance * s, kTextGap * s)) continue;
          item.haloWidth = 0.3 * s;
          item.haloColour = c.scheme.paper;
          Box keep = item.box;
          keep.left -= kNameSpace * s;
          keep.right += kNameSpace * s;
          clutter.boxes.push_back(keep);
          c.page.items.push_back(std::move(item));
          placed = true;
          break;
        }
        if (placed) break;
      }
    }
  }
}

}  // namespace traseu::almanac
