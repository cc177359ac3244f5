#include "almanac/frame_clip.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "almanac/page_geometry.h"
#include "base/clip_segment.h"

namespace traseu::almanac {

namespace {

// Halving a curve stops at this depth whatever is left: 2^-60 of a curve is below a
// millimetre's rounding at any size a double holds.
constexpr int kMostHalvings = 60;
// The chords a curve's length is measured by, for the dashes' phase.
constexpr int kLengthChords = 16;

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The length of the dash pattern: its on and off lengths repeated (an odd count twice over, as
// the renderer repeats it), or a dash and a gap of item.dash; 0 for a solid line.
double DashPeriod(const PageItem& item) {
  if (!item.dashes.empty()) {
    const double sum = std::accumulate(item.dashes.begin(), item.dashes.end(), 0.0);
    return item.dashes.size() % 2 == 1 ? 2 * sum : sum;
  }
  return item.dash > 0 ? 2 * item.dash : 0;
}

struct Cubic {
  Point p0, c1, c2, p3;
};

Point At(const Cubic& q, double t) {
  const double u = 1 - t;
  return Add(Add(Mul(q.p0, u * u * u), Mul(q.c1, 3 * u * u * t)),
             Add(Mul(q.c2, 3 * u * t * t), Mul(q.p3, t * t * t)));
}

double CurveLength(const Cubic& q) {
  double length = 0;
  Point last = q.p0;
  for (int k = 1; k <= kLengthChords; ++k) {
    const Point p = At(q, static_cast<double>(k) / kLengthChords);
    length += Length(Sub(p, last));
    last = p;
  }
  return length;
}

Box Hull(const Cubic& q) {
  return {std::min({q.p0.x, q.c1.x, q.c2.x, q.p3.x}), std::min({q.p0.y, q.c1.y, q.c2.y, q.p3.y}),
          std::max({q.p0.x, q.c1.x, q.c2.x, q.p3.x}), std::max({q.p0.y, q.c1.y, q.c2.y, q.p3.y})};
}

// The curve's two halves (de Casteljau at t = 1/2).
void Halve(const Cubic& q, Cubic& a, Cubic& b) {
  const Point m01 = Mul(Add(q.p0, q.c1), 0.5);
  const Point m12 = Mul(Add(q.c1, q.c2), 0.5);
  const Point m23 = Mul(Add(q.c2, q.p3), 0.5);
  const Point m012 = Mul(Add(m01, m12), 0.5);
  const Point m123 = Mul(Add(m12, m23), 0.5);
  const Point mid = Mul(Add(m012, m123), 0.5);
  a = {q.p0, m01, m012, mid};
  b = {mid, m123, m23, q.p3};
}

// The cut path as it is built: steps, whether its last step ends where the original path has
// got to (so the next step goes on from it), and how far along its subpath that is.
struct Cutter {
  const Box& box;
  Box keep;       // a curve lying wholly in this is kept as it is
  double period;  // the dash pattern's length; 0 for none
  std::vector<PathStep> steps;
  bool open = false;
  double along = 0;  // length of the original subpath up to the current point

  // Starts a part at p, heading along direction (a unit vector or zero), where the original
  // subpath has run along mm: for a dashed path from a point behind p by the pattern's
  // remainder, so that the dash at p is the one the uncut path had there.
  void Start(Point p, Point direction) {
    Point from = p;
    if (period > 0) from = Sub(p, Mul(direction, std::fmod(along, period)));
    steps.push_back({PathStep::Kind::Move, {from, {}, {}}});
    if (from.x != p.x || from.y != p.y) steps.push_back({PathStep::Kind::Line, {p, {}, {}}});
    open = true;
  }

  void LineStep(Point a, Point b) {
    const double length = Length(Sub(b, a));
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    if (!Finite(a) || !Finite(b) ||
        !ClipSegment(x1, y1, x2, y2, box.left, box.top, box.right, box.bottom)) {
      open = false;
      along += length;
      return;
    }
    const Point in{x1, y1};
    const Point out{x2, y2};
    if (!open || in.x != a.x || in.y != a.y) {
      const double before = along;
      along += Length(Sub(in, a));
      Start(in, length > 0 ? Mul(Sub(b, a), 1 / length) : Point{});
      along = before;
    }
    steps.push_back({PathStep::Kind::Line, {out, {}, {}}});
    open = out.x == b.x && out.y == b.y;
    along += length;
  }

  void CurveStep(const Cubic& q, int depth) {
    const Box hull = Hull(q);
    const bool meets = hull.left <= box.right && hull.right >= box.left && hull.top <= box.bottom &&
                       hull.bottom >= box.top;
    if (!Finite(q.p0) || !Finite(q.c1) || !Finite(q.c2) || !Finite(q.p3) || !meets) {
      open = false;
      along += period > 0 && Finite(q.p0) && Finite(q.p3) ? CurveLength(q) : 0;
      return;
    }
    if (Inside(hull, keep) || depth >= kMostHalvings) {
      if (!open) {
        Point d = Sub(q.c1, q.p0);
        if (Length(d) == 0) d = Sub(q.c2, q.p0);
        if (Length(d) == 0) d = Sub(q.p3, q.p0);
        Start(q.p0, Length(d) > 0 ? Mul(d, 1 / Length(d)) : Point{});
      }
      steps.push_back({PathStep::Kind::Curve, {q.c1, q.c2, q.p3}});
      open = true;
      if (period > 0) along += CurveLength(q);
      return;
    }
    Cubic a, b;
    Halve(q, a, b);
    CurveStep(a, depth + 1);
    CurveStep(b, depth + 1);
  }
};

}  // namespace

Box LineClipBox(const PageLayout& layout) {
  if (layout.frames == 0) return {0, 0, 0, 0};
  Box b = layout.frame[0];
  for (int f = 1; f < layout.frames; ++f) {
    b = {std::min(b.left, layout.frame[f].left), std::min(b.top, layout.frame[f].top),
         std::max(b.right, layout.frame[f].right), std::max(b.bottom, layout.frame[f].bottom)};
  }
  return Grow(b, std::max(b.Width(), b.Height()));
}

std::vector<std::vector<Point>> ClipRun(const std::vector<Point>& run, const Box& box,
                                        double period) {
  std::vector<std::vector<Point>> parts;
  if (run.size() == 1) {
    if (Inside({run[0].x, run[0].y, run[0].x, run[0].y}, box)) parts.push_back(run);
    return parts;
  }
  Cutter cut{box, box, period, {}};
  for (std::size_t i = 1; i < run.size(); ++i) cut.LineStep(run[i - 1], run[i]);
  for (const PathStep& step : cut.steps) {
    if (step.kind == PathStep::Kind::Move) parts.emplace_back();
    parts.back().push_back(step.c[0]);
  }
  return parts;
}

void ClipPathItem(PageItem& item, const Box& box) {
  if (item.kind != PageItem::Kind::Path || item.fill || item.steps.empty()) return;
  // A path wholly inside the box is left as it was, bit for bit.
  bool inside = true;
  for (const PathStep& step : item.steps) {
    const int points = step.kind == PathStep::Kind::Curve ? 3 : 1;
    for (int i = 0; i < points && inside; ++i)
      inside = Inside({step.c[i].x, step.c[i].y, step.c[i].x, step.c[i].y}, box);
  }
  if (inside) return;
  Cutter cut{box, Grow(box, std::max(box.Width(), box.Height()) / 3), DashPeriod(item), {}};
  Point current = item.steps[0].c[0];
  for (const PathStep& step : item.steps) {
    switch (step.kind) {
      case PathStep::Kind::Move:
        cut.open = false;
        cut.along = 0;
        current = step.c[0];
        break;
      case PathStep::Kind::Line:
        cut.LineStep(current, step.c[0]);
        current = step.c[0];
        break;
      case PathStep::Kind::Curve:
        cut.CurveStep({current, step.c[0], step.c[1], step.c[2]}, 0);
        current = step.c[2];
        break;
    }
  }
  item.steps = std::move(cut.steps);
}

void ClipToFrame(Page& page, const PageLayout& layout) {
  if (layout.frames == 0) return;
  const Box box = LineClipBox(layout);
  std::erase_if(page.items, [&](PageItem& item) {
    if (!item.clipToSky) return false;
    if (item.kind == PageItem::Kind::Disc) {
      const Box ink = Grow({item.centre.x, item.centre.y, item.centre.x, item.centre.y},
                           item.diameter / 2 + item.haloWidth);
      return !Overlap(ink, box);
    }
    if (item.kind != PageItem::Kind::Path || item.steps.empty()) return false;
    ClipPathItem(item, box);
    return item.steps.empty();
  });
}

}  // namespace traseu::almanac
