#include "almanac/sky_window.h"

#include <algorithm>
#include <cmath>

#include "base/clip_segment.h"

namespace traseu::almanac {

namespace {

// The window's box in sky units (x hours, y degrees), grown by room mm: left is the least
// right ascension, top the least declination.
struct SkyRect {
  double left, top, right, bottom;
};

SkyRect Reach(const SkyWindow& w, double room) {
  const double ra = room * (w.alphaLeft - w.alphaRight) / w.box.Width();
  const double rd = room * (w.deltaTop - w.deltaBottom) / w.box.Height();
  return {w.alphaRight - ra, w.deltaBottom - rd, w.alphaLeft + ra, w.deltaTop + rd};
}

// The difference b - a of two right ascensions taken the short way, in (-12, 12].
double Step(double a, double b) {
  double d = b - a;
  while (d > 12) d -= 24;
  while (d <= -12) d += 24;
  return d;
}

// The places with their right ascensions made continuous (no jump of 24 hours).
std::vector<SkyPlace> Unwrapped(const std::vector<SkyPlace>& places) {
  std::vector<SkyPlace> u = places;
  for (std::size_t i = 1; i < u.size(); ++i)
    u[i].alpha = u[i - 1].alpha + Step(places[i - 1].alpha, places[i].alpha);
  return u;
}

// The whole turns of 24 hours by which places spanning lo..hi hours must move to meet r.
void Turns(const SkyRect& r, double lo, double hi, int& first, int& last) {
  first = static_cast<int>(std::floor((r.left - hi) / 24));
  last = static_cast<int>(std::ceil((r.right - lo) / 24));
}

void Span(const std::vector<SkyPlace>& u, double& lo, double& hi) {
  lo = 1e300;
  hi = -1e300;
  for (const SkyPlace& p : u) {
    lo = std::min(lo, p.alpha);
    hi = std::max(hi, p.alpha);
  }
}

// One side of the rectangle for the polygon cut: keeps what lies at or above limit along the
// axis (x or y), times sign.
std::vector<SkyPlace> CutSide(const std::vector<SkyPlace>& in, bool x, double limit, double sign) {
  std::vector<SkyPlace> out;
  if (in.empty()) return out;
  auto value = [&](const SkyPlace& p) { return sign * ((x ? p.alpha : p.delta) - limit); };
  SkyPlace prev = in.back();
  double vPrev = value(prev);
  for (const SkyPlace& p : in) {
    const double v = value(p);
    if ((v >= 0) != (vPrev >= 0)) {
      const double t = vPrev / (vPrev - v);
      out.push_back(
          {prev.alpha + t * (p.alpha - prev.alpha), prev.delta + t * (p.delta - prev.delta)});
    }
    if (v >= 0) out.push_back(p);
    prev = p;
    vPrev = v;
  }
  return out;
}

// Whether CutSide would keep every point of poly as it is (all on the kept side), or none.
enum class SideHolds { All, None, Some };
SideHolds Holds(const std::vector<SkyPlace>& poly, bool x, double limit, double sign) {
  bool any = false;
  bool all = true;
  for (const SkyPlace& p : poly) {
    const bool kept = sign * ((x ? p.alpha : p.delta) - limit) >= 0;
    any = any || kept;
    all = all && kept;
  }
  return all ? SideHolds::All : any ? SideHolds::Some : SideHolds::None;
}

std::vector<SkyPlace> CutToRect(std::vector<SkyPlace> poly, const SkyRect& r) {
  // A side that keeps every point leaves the polygon as it is, one that keeps none leaves
  // nothing: most of a field's Milky Way lies wholly off it, and the cut is only made where it
  // crosses.
  const struct {
    bool x;
    double limit;
    double sign;
  } sides[] = {{true, r.left, 1}, {true, r.right, -1}, {false, r.top, 1}, {false, r.bottom, -1}};
  for (const auto& side : sides) {
    if (poly.empty()) break;
    const SideHolds holds = Holds(poly, side.x, side.limit, side.sign);
    if (holds == SideHolds::None) return {};
    if (holds == SideHolds::Some) poly = CutSide(poly, side.x, side.limit, side.sign);
  }
  return poly;
}

}  // namespace

Point OnWindow(const SkyWindow& w, double alpha, double delta) {
  return {w.box.left + (w.alphaLeft - alpha) / (w.alphaLeft - w.alphaRight) * w.box.Width(),
          w.box.top + (w.deltaTop - delta) / (w.deltaTop - w.deltaBottom) * w.box.Height()};
}

std::vector<SkyWindow> FrameWindows(const ChartSettings& settings, const PageLayout& layout) {
  std::vector<SkyWindow> windows;
  if (layout.band) {
    const double d = settings.deltamax;
    windows.push_back({layout.frame[0], 24, 12, d, -d});
    windows.push_back({layout.frame[1], 12, 0, d, -d});
  } else if (layout.frames == 1) {
    const double a = settings.fieldAlpha / 2;
    const double d = settings.fieldDelta / 2;
    windows.push_back({layout.frame[0], settings.centreAlpha + a, settings.centreAlpha - a,
                       settings.centreDelta + d, settings.centreDelta - d});
  }
  return windows;
}

std::vector<std::vector<Point>> LineOnWindow(const SkyWindow& w, const std::vector<SkyPlace>& line,
                                             double room) {
  std::vector<std::vector<Point>> runs;
  if (line.size() < 2) return runs;
  const std::vector<SkyPlace> u = Unwrapped(line);
  const SkyRect r = Reach(w, room);
  double lo = 0;
  double hi = 0;
  Span(u, lo, hi);
  int first = 0;
  int last = 0;
  Turns(r, lo, hi, first, last);
  for (int k = first; k <= last; ++k) {
    const double shift = 24.0 * k;
    bool open = false;  // the last run ends where the line goes on
    for (std::size_t i = 1; i < u.size(); ++i) {
      double x1 = u[i - 1].alpha + shift;
      double y1 = u[i - 1].delta;
      double x2 = u[i].alpha + shift;
      double y2 = u[i].delta;
      if (!ClipSegment(x1, y1, x2, y2, r.left, r.top, r.right, r.bottom)) {
        open = false;
        continue;
      }
      const bool startCut = x1 != u[i - 1].alpha + shift || y1 != u[i - 1].delta;
      if (!open || startCut) runs.push_back({OnWindow(w, x1, y1)});
      runs.back().push_back(OnWindow(w, x2, y2));
      open = x2 == u[i].alpha + shift && y2 == u[i].delta;
    }
  }
  return runs;
}

std::vector<std::vector<Point>> RingOnWindow(const SkyWindow& w, const std::vector<SkyPlace>& ring,
                                             double room, double minStep) {
  std::vector<std::vector<Point>> polygons;
  if (ring.size() < 3) return polygons;
  std::vector<SkyPlace> u = Unwrapped(ring);
  // A ring that goes round the sky ends a whole turn from where it began: it is closed through
  // the south pole, which the meridian rule puts inside it.
  const double turn = u.back().alpha + Step(ring.back().alpha, ring.front().alpha) - u[0].alpha;
  if (std::fabs(turn) > 12) {
    const SkyPlace start = u[0];
    u.push_back({start.alpha + turn, start.delta});
    u.push_back({start.alpha + turn, -90});
    u.push_back({start.alpha, -90});
  }
  const SkyRect r = Reach(w, room);
  double lo = 0;
  double hi = 0;
  Span(u, lo, hi);
  int first = 0;
  int last = 0;
  Turns(r, lo, hi, first, last);
  for (int k = first; k <= last; ++k) {
    std::vector<SkyPlace> moved = u;
    for (SkyPlace& p : moved) p.alpha += 24.0 * k;
    const std::vector<SkyPlace> cut = CutToRect(std::move(moved), r);
    if (cut.size() < 3) continue;
    std::vector<Point> polygon;
    for (const SkyPlace& p : cut) {
      const Point q = OnWindow(w, p.alpha, p.delta);
      if (!polygon.empty() && std::hypot(q.x - polygon.back().x, q.y - polygon.back().y) < minStep)
        continue;
      polygon.push_back(q);
    }
    if (polygon.size() >= 3) polygons.push_back(std::move(polygon));
  }
  return polygons;
}

}  // namespace traseu::almanac
