#include "almanac/compose.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "almanac/page_geometry.h"
#include "almanac/scale_text.h"
#include "almanac/scheme.h"
#include "almanac/star_disc.h"
#include "chart/label_placement.h"
#include "chart/planet_name.h"
#include "ephemeris/ephemeris_method.h"
#include "geometry/field.h"

namespace traseu::almanac {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kFigureLine = 0.3 * kMmPerPoint;
constexpr double kTrackLine = 1.0 * kMmPerPoint;
constexpr double kFrameLine = 0.6 * kMmPerPoint;
constexpr double kGridLine = 0.25 * kMmPerPoint;
constexpr double kTickHalf = 1.1;    // half the length of a date tick across the track
constexpr double kLabelDrop = 0.7;   // from the tick's end to the top of a label at rest
constexpr double kClearance = 0.35;  // kept free around texts
constexpr double kTextGap = 1.0;     // between two texts
constexpr double kNameSpace = 1.5;   // more across, beside a name
constexpr double kOwnStretch = 6;    // the track this far along either way is a label's own
constexpr double kOtherLegNear = 3;  // a leg of the track this near makes a label's inner side
constexpr double kLeaderFrom = 2.6;  // a label farther than this from its point gets a leader
constexpr double kNameReach = 12;    // how far a name may move from its figure's middle
constexpr double kLabelSize = 6.5;   // points
constexpr double kNameSize = 6.0;
constexpr double kScaleSize = 6.0;
constexpr double kTitleSize = 15.0;
constexpr double kSubtitleSize = 7.5;

PageItem PathItem(Layer layer, const Colour& colour, double width, bool clip) {
  PageItem item;
  item.kind = PageItem::Kind::Path;
  item.layer = layer;
  item.colour = colour;
  item.lineWidth = width;
  item.clipToSky = clip;
  return item;
}

void MoveTo(PageItem& item, Point p) { item.steps.push_back({PathStep::Kind::Move, {p, {}, {}}}); }
void LineTo(PageItem& item, Point p) { item.steps.push_back({PathStep::Kind::Line, {p, {}, {}}}); }

PageItem LineItem(Layer layer, const Colour& colour, double width, Point a, Point b, bool clip) {
  PageItem item = PathItem(layer, colour, width, clip);
  MoveTo(item, a);
  LineTo(item, b);
  return item;
}

// A smooth curve through every point of run (Catmull-Rom, as cubic Bezier pieces): it passes
// through each point exactly and turns with the neighbours.
void SmoothThrough(PageItem& item, const std::vector<Point>& run) {
  if (run.empty()) return;
  MoveTo(item, run[0]);
  const std::size_t n = run.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point p0 = run[i == 0 ? 0 : i - 1];
    const Point p1 = run[i];
    const Point p2 = run[i + 1];
    const Point p3 = run[i + 2 < n ? i + 2 : n - 1];
    const Point c1 = Add(p1, Mul(Sub(p2, p0), 1.0 / 6));
    const Point c2 = Sub(p2, Mul(Sub(p3, p1), 1.0 / 6));
    item.steps.push_back({PathStep::Kind::Curve, {c1, c2, p2}});
  }
}

// The sky positions of a line (consecutive places joined) as runs of page points: a band line
// breaks where it changes strip, each side running on past its strip's edge to the next point
// so that the clip ends it on the edge; a field line breaks where it jumps across the sky.
std::vector<std::vector<Point>> SkyRuns(const ChartSettings& settings, const PageLayout& layout,
                                        const std::vector<SkyStar>& places) {
  std::vector<std::vector<Point>> runs;
  if (places.empty() || layout.frames == 0) return runs;
  int strip = 0;
  Point p = ProjectOnPage(settings, layout, places[0].alpha, places[0].delta, strip);
  runs.push_back({p});
  for (std::size_t i = 1; i < places.size(); ++i) {
    int next = 0;
    const Point q = ProjectOnPage(settings, layout, places[i].alpha, places[i].delta, next);
    if (layout.band && next != strip) {
      // The right ascensions taken across the 0h seam, so that each side runs on smoothly.
      double a = places[i].alpha;
      if (a - places[i - 1].alpha > 12) a -= 24;
      if (a - places[i - 1].alpha < -12) a += 24;
      double b = places[i - 1].alpha;
      if (b - places[i].alpha > 12) b -= 24;
      if (b - places[i].alpha < -12) b += 24;
      runs.back().push_back(ProjectInStrip(settings, layout, a, places[i].delta, strip));
      runs.push_back({ProjectInStrip(settings, layout, b, places[i - 1].delta, next), q});
    } else if (!layout.band && std::fabs(q.x - p.x) > layout.frame[0].Width() * 12 /
                                                          std::max(settings.fieldAlpha, 1e-9)) {
      runs.push_back({q});
    } else {
      runs.back().push_back(q);
    }
    p = q;
    strip = next;
  }
  return runs;
}

// Everything a name or a label keeps off, near one place of the page.
struct Obstacles {
  std::vector<Point> segA, segB;  // track pieces and ticks (and their half width below)
  std::vector<Point> discCentre;  // bright stars
  std::vector<double> discRadius;
  std::vector<Box> boxes;  // texts already placed
};

struct Clutter {
  double trackHalf = 0;
  std::vector<Point> segA, segB;
  std::vector<Point> discCentre;
  std::vector<double> discRadius;
  std::vector<Box> boxes;
};

// The obstacles of clutter that can meet a box within region.
Obstacles Near(const Clutter& c, const Box& region) {
  Obstacles o;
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
  return o;
}

// Clear of the track and the stars by clearance, of the other texts by textGap.
bool Clear(const Obstacles& o, const Box& box, double trackHalf, double clearance, double textGap) {
  const Box grown = Grow(box, trackHalf + clearance);
  for (std::size_t i = 0; i < o.segA.size(); ++i)
    if (SegmentMeetsBox(o.segA[i], o.segB[i], grown)) return false;
  for (std::size_t i = 0; i < o.discCentre.size(); ++i)
    if (DistanceToBox(o.discCentre[i], box) < o.discRadius[i] + clearance) return false;
  const Box spaced = Grow(box, textGap);
  for (const Box& b : o.boxes)
    if (Overlap(b, spaced)) return false;
  return true;
}

// The frame rectangle that holds the box with room to spare, or nullptr.
const Box* HoldingFrame(const PageLayout& layout, const Box& box, double room) {
  for (int f = 0; f < layout.frames; ++f) {
    if (Inside(box, Grow(layout.frame[f], -room))) return &layout.frame[f];
  }
  return nullptr;
}

// A chord of the drawn track: its ends, which run of the line it belongs to, and how far along
// that run it starts (mm).
struct TrackPiece {
  Point a, b;
  int run = 0;
  double along = 0;
};

struct MarkPlace {
  int run = 0;       // the run of the track the mark lies on
  double along = 0;  // and how far along it, mm
  bool shown = false;
  Point point;
  Point across;  // unit vector across the track at the point
  // A label's inner side, unit vector: between into the track's turn, when the mark stands
  // near one, and towards the nearest other leg of the track within kOtherLegNear; or zero.
  Point inward;
  bool besideLeg = false;  // another leg of the track runs within kOtherLegNear
  int strip = 0;
  std::string text;
};

// A round step of the grid: the first of steps that gives at most about six lines over span.
double GridStep(double span, const double* steps, int count) {
  for (int i = 0; i < count; ++i)
    if (span / steps[i] <= 6) return steps[i];
  return steps[count - 1];
}

class Composer {
 public:
  Composer(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
           const Look& look, const TextFace& face, Page& page)
      : settings_(settings),
        content_(content),
        layout_(layout),
        face_(face),
        page_(page),
        scheme_(look.print ? PrintScheme() : ScreenScheme()),
        s_(layout.scale),
        look_(look) {}

  void Build(bool autoLabels, LabelCorrections& corrections, PlacementReport& report) {
    page_ = Page{};
    page_.width = layout_.width;
    page_.height = layout_.height;
    page_.paper = scheme_.paper;
    for (int f = 0; f < layout_.frames; ++f) page_.sky.push_back(layout_.frame[f]);
    report = PlacementReport{};
    if (layout_.frames > 0) {
      Grid();
      Figures();
      Stars();
      TrackLine();
      Marks();
      clutter_.trackHalf = kTrackLine * s_ / 2;
      if (autoLabels) {
        Names(report);
        ChooseLabels(corrections, report);
      } else {
        FixedLabels(corrections, report);
        Names(report);
      }
      Frame();
      Scales();
    }
    Key();
    Titles();
    std::stable_sort(page_.items.begin(), page_.items.end(),
                     [](const PageItem& a, const PageItem& b) { return a.layer < b.layer; });
  }

 private:
  void Grid() {
    const double w = kGridLine * s_;
    if (layout_.band) {
      for (int f = 0; f < 2; ++f) {
        const Box& b = layout_.frame[f];
        for (int h = 1; h < 12; ++h) {
          const double x = b.left + b.Width() * h / 12;
          page_.items.push_back(
              LineItem(Layer::Grid, scheme_.grid, w, {x, b.top}, {x, b.bottom}, true));
        }
        for (int d = -settings_.deltamax + 1; d < settings_.deltamax; ++d) {
          if (d % 10 != 0) continue;
          const Point p = ProjectInStrip(settings_, layout_, 24 - 12 * f, d, f);
          page_.items.push_back(
              LineItem(Layer::Grid, scheme_.grid, w, {b.left, p.y}, {b.right, p.y}, true));
        }
      }
    } else {
      const Box& b = layout_.frame[0];
      static constexpr double kHourSteps[] = {1.0 / 60,  2.0 / 60, 5.0 / 60, 10.0 / 60, 15.0 / 60,
                                              20.0 / 60, 0.5,      1,        2,         3};
      static constexpr double kDegreeSteps[] = {1.0 / 6, 0.25, 1.0 / 3, 0.5, 1, 2, 5, 10, 15, 30};
      raStep_ = GridStep(settings_.fieldAlpha, kHourSteps, 10);
      deStep_ = GridStep(settings_.fieldDelta, kDegreeSteps, 10);
      const double a0 = settings_.centreAlpha - settings_.fieldAlpha / 2;
      for (double a = std::ceil(a0 / raStep_) * raStep_; a < a0 + settings_.fieldAlpha;
           a += raStep_) {
        int strip = 0;
        const Point p = ProjectOnPage(settings_, layout_, a, settings_.centreDelta, strip);
        if (p.x <= b.left + 0.01 || p.x >= b.right - 0.01) continue;
        page_.items.push_back(
            LineItem(Layer::Grid, scheme_.grid, w, {p.x, b.top}, {p.x, b.bottom}, true));
        gridHours_.push_back({a, p.x});
      }
      const double d0 = settings_.centreDelta - settings_.fieldDelta / 2;
      for (double d = std::ceil(d0 / deStep_) * deStep_; d < d0 + settings_.fieldDelta;
           d += deStep_) {
        int strip = 0;
        const Point p = ProjectOnPage(settings_, layout_, settings_.centreAlpha, d, strip);
        if (p.y <= b.top + 0.01 || p.y >= b.bottom - 0.01) continue;
        page_.items.push_back(
            LineItem(Layer::Grid, scheme_.grid, w, {b.left, p.y}, {b.right, p.y}, true));
        gridDegrees_.push_back({d, p.y});
      }
    }
    // The ecliptic of the stars' equinox, dashed.
    const double eps = 23.4392911 * kDegree;
    std::vector<SkyStar> ecliptic;
    for (int i = 0; i <= 720; ++i) {
      const double lambda = i * 0.5 * kDegree;
      double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda)) / kDegree / 15;
      if (alpha < 0) alpha += 24;
      const double delta = std::asin(std::sin(eps) * std::sin(lambda)) / kDegree;
      ecliptic.push_back({alpha, delta, 0});
    }
    for (const auto& run : SkyRuns(settings_, layout_, ecliptic)) {
      PageItem item = PathItem(Layer::Grid, scheme_.ecliptic, 0.4 * kMmPerPoint * s_, true);
      item.dash = 1.2 * s_;
      MoveTo(item, run[0]);
      for (std::size_t i = 1; i < run.size(); ++i) LineTo(item, run[i]);
      page_.items.push_back(std::move(item));
    }
  }

  void Figures() {
    if (!content_.figureLines) return;
    for (const SkyFigure& figure : content_.figures) {
      for (const SkySegment& seg : figure.segments) {
        int strip = 0;
        const Point a = ProjectOnPage(settings_, layout_, seg.alpha1, seg.delta1, strip);
        const Point b = ProjectInStrip(settings_, layout_, seg.alpha2, seg.delta2, strip);
        page_.items.push_back(
            LineItem(Layer::Figures, scheme_.figure, kFigureLine * s_, a, b, true));
      }
    }
  }

  void Stars() {
    const std::size_t first = page_.items.size();
    for (const SkyStar& star : content_.stars) {
      PageItem item;
      item.kind = PageItem::Kind::Disc;
      item.layer = Layer::Stars;
      item.clipToSky = true;
      item.colour = scheme_.star;
      int strip = 0;
      item.centre = ProjectOnPage(settings_, layout_, star.alpha, star.delta, strip);
      item.diameter = StarDiameter(star.magnitude, settings_.limitingMagnitude, s_);
      const double halo = kStarHalo * s_;
      item.haloColour = scheme_.paper;
      if (star.magnitude < kBrightMagnitude) {
        item.bright = true;
        clutter_.discCentre.push_back(item.centre);
        clutter_.discRadius.push_back(item.diameter / 2 + halo);
      } else {
        faintCentre_.push_back(item.centre);
        faintRadius_.push_back(item.diameter / 2 + halo);
      }
      page_.items.push_back(std::move(item));
    }
    // A halo stops short of the discs drawn before it, so that a close pair stays two round
    // discs instead of one disc and a crescent; lines still stop short of both.
    for (std::size_t i = first; i < page_.items.size(); ++i) {
      PageItem& item = page_.items[i];
      double halo = kStarHalo * s_;
      for (std::size_t j = first; j < i; ++j) {
        const PageItem& before = page_.items[j];
        const double reach = (item.diameter + before.diameter) / 2 + halo;
        if (std::fabs(item.centre.x - before.centre.x) > reach) continue;
        const double gap =
            Length(Sub(item.centre, before.centre)) - item.diameter / 2 - before.diameter / 2;
        if (gap < halo) halo = std::max(0.0, gap);
      }
      item.haloWidth = halo;
    }
  }

  void TrackLine() {
    std::vector<SkyStar> places;
    for (const SkyTrackPoint& p : content_.track) places.push_back({p.alpha, p.delta, 0});
    int runIndex = 0;
    for (const auto& run : SkyRuns(settings_, layout_, places)) {
      PageItem item = PathItem(Layer::Track, scheme_.track, kTrackLine * s_, true);
      SmoothThrough(item, run);
      double along = 0;
      // The placement keeps off the curve as drawn: each piece in four chords.
      Point last = run[0];
      for (const PathStep& step : item.steps) {
        if (step.kind != PathStep::Kind::Curve) continue;
        const Point p0 = last;
        for (int k = 1; k <= 4; ++k) {
          const double t = k / 4.0;
          const double u = 1 - t;
          const Point q = Add(Add(Mul(p0, u * u * u), Mul(step.c[0], 3 * u * u * t)),
                              Add(Mul(step.c[1], 3 * u * t * t), Mul(step.c[2], t * t * t)));
          clutter_.segA.push_back(last);
          clutter_.segB.push_back(q);
          pieces_.push_back({last, q, runIndex, along});
          along += Length(Sub(q, last));
          last = q;
        }
        last = step.c[2];
      }
      page_.items.push_back(std::move(item));
      ++runIndex;
    }
    if (look_.trackDots) {
      for (const SkyTrackPoint& p : content_.track) {
        PageItem dot;
        dot.kind = PageItem::Kind::Disc;
        dot.layer = Layer::Track;
        dot.clipToSky = true;
        dot.colour = scheme_.label;  // beads on the line, in the marks' colour
        int strip = 0;
        dot.centre = ProjectOnPage(settings_, layout_, p.alpha, p.delta, strip);
        dot.diameter = 1.5 * kTrackLine * s_;
        page_.items.push_back(std::move(dot));
      }
    }
  }

  // Each mark's tick, across the track at its point.
  void Marks() {
    for (const SkyMark& mark : content_.marks) {
      if (mark.k < 1 || mark.k > 13) continue;
      MarkPlace& m = marks_[mark.k];
      const SkyTrackPoint& p = content_.track[static_cast<std::size_t>(mark.point)];
      m.point = ProjectOnPage(settings_, layout_, p.alpha, p.delta, m.strip);
      if (!HoldingFrame(layout_, {m.point.x, m.point.y, m.point.x, m.point.y}, 0)) continue;
      m.shown = true;
      m.text = mark.text;
      const std::size_t i = static_cast<std::size_t>(mark.point);
      const SkyTrackPoint& before = content_.track[i > 0 ? i - 1 : i];
      const SkyTrackPoint& after = content_.track[i + 1 < content_.track.size() ? i + 1 : i];
      const Point a = Neighbour(before.alpha, before.delta, p.alpha, m.strip);
      const Point b = Neighbour(after.alpha, after.delta, p.alpha, m.strip);
      const Point along = Sub(b, a);
      const double length = Length(along);
      m.across = length > 1e-9 ? Point{-along.y / length, along.x / length} : Point{0, 1};
      // Where the mark lies along the drawn line: the nearest piece.
      double nearest = 1e300;
      for (const TrackPiece& piece : pieces_) {
        const double d = DistanceToSegment(m.point, piece.a, piece.b);
        if (d < nearest) {
          nearest = d;
          m.run = piece.run;
          m.along = piece.along;
        }
      }
      const Point leg = TowardsOtherLeg(m);
      m.besideLeg = leg.x != 0 || leg.y != 0;
      const Point inward = Add(IntoTurn(m), leg);
      const double inwardLength = Length(inward);
      m.inward = inwardLength > 1e-9 ? Mul(inward, 1 / inwardLength) : Point{};
      // Labels keep off the whole tick; it is drawn with the labels (see EmitLabels).
      const Point h = Mul(m.across, kTickHalf * s_);
      clutter_.segA.push_back(Sub(m.point, h));
      clutter_.segB.push_back(Add(m.point, h));
    }
  }

  // The unit vector from mark m's point towards the nearest point of another leg of the track
  // within kOtherLegNear, or zero when there is none. Another leg is a part of the line that
  // comes back: another run, or one farther along the line than twice its distance and 1 mm
  // more, so that the turn of a loop is still the mark's own stretch but the leg beside it,
  // however thin the loop, is not.
  Point TowardsOtherLeg(const MarkPlace& m) const {
    double nearest = kOtherLegNear * s_;
    Point towards;
    for (const TrackPiece& piece : pieces_) {
      const Point q = NearestOnSegment(m.point, piece.a, piece.b);
      const Point d = Sub(q, m.point);
      const double distance = Length(d);
      if (distance >= nearest || distance < 1e-9) continue;
      const double apart =
          std::min(std::fabs(piece.along - m.along),
                   std::fabs(piece.along + Length(Sub(piece.b, piece.a)) - m.along));
      if (piece.run == m.run && apart <= 2 * distance + 1.0 * s_) continue;
      nearest = distance;
      towards = Mul(d, 1 / distance);
    }
    return towards;
  }

  // The unit vector from mark m's point into the track's turn when the line kOwnStretch before
  // and after the mark lies on one side of it (the end of a loop), else zero.
  Point IntoTurn(const MarkPlace& m) const {
    const double reach = kOwnStretch * s_;
    const TrackPiece* before = nullptr;
    const TrackPiece* after = nullptr;
    for (const TrackPiece& piece : pieces_) {
      if (piece.run != m.run) continue;
      if (piece.along <= m.along - reach) before = &piece;
      if (after == nullptr && piece.along >= m.along + reach) after = &piece;
    }
    if (before == nullptr || after == nullptr) return {};
    const Point u = Sub(before->a, m.point);
    const Point v = Sub(after->a, m.point);
    const double lu = Length(u);
    const double lv = Length(v);
    if (lu < 1e-9 || lv < 1e-9) return {};
    const Point sum = Add(Mul(u, 1 / lu), Mul(v, 1 / lv));
    // Within 60 degrees of each other: the line comes back.
    if ((u.x * v.x + u.y * v.y) / (lu * lv) < 0.5) return {};
    return Mul(sum, 1 / Length(sum));
  }

  // A neighbour of a track point in the point's strip, across the 0h seam when it must be.
  Point Neighbour(double alpha, double delta, double near, int strip) const {
    if (alpha - near > 12) alpha -= 24;
    if (alpha - near < -12) alpha += 24;
    return ProjectInStrip(settings_, layout_, alpha, delta, strip);
  }

  // The label of mark k at rest: centred under its tick.
  PageItem RestingLabel(int k) const {
    const MarkPlace& m = marks_[k];
    PageItem item = TextItem(face_, Layer::Labels, m.text, kLabelSize * s_, TextWeight::Normal, 0,
                             0, scheme_.label);
    const double top = m.point.y + (kTickHalf + kLabelDrop) * s_;
    MoveText(item, m.point.x - (item.box.left + item.box.right) / 2, top - item.box.top);
    item.haloWidth = 0.4 * s_;
    item.haloColour = scheme_.paper;
    return item;
  }

  PageItem LabelAt(int k, int dx, int dy) const {
    PageItem item = RestingLabel(k);
    const Point d = CorrectionOnPage(layout_, dx, dy);
    MoveText(item, d.x, d.y);
    return item;
  }

  // Whether label item of mark k is clear of everything near it; its own tick included.
  bool LabelClear(int k, const PageItem& item, const Obstacles& near) const {
    const MarkPlace& m = marks_[k];
    if (HoldingFrame(layout_, item.box, kClearance * s_) != &layout_.frame[m.strip]) return false;
    return Clear(near, item.box, clutter_.trackHalf, kClearance * s_, kTextGap * s_);
  }

  void PlaceLabel(int k, const PageItem& item, PlacementReport& report, bool free) {
    report.present[k] = true;
    report.free[k] = free;
    labels_[k] = item;
    labelPlaced_[k] = true;
  }

  void FixedLabels(const LabelCorrections& c, PlacementReport& report) {
    for (int k = 1; k <= 13; ++k) {
      if (!marks_[k].shown) continue;
      const PageItem item = LabelAt(k, c.x[k], c.y[k]);
      Clutter others = clutter_;
      for (int j = 1; j < k; ++j)
        if (labelPlaced_[j]) others.boxes.push_back(labels_[j].box);
      PlaceLabel(k, item, report, LabelClear(k, item, Near(others, item.box)));
    }
    for (int k = 1; k <= 13; ++k)
      if (labelPlaced_[k]) clutter_.boxes.push_back(labels_[k].box);
    EmitLabels();
  }

  // The best place of label k among the whole-pixel corrections within reach, given the
  // clutter and the other labels placed so far; false when none is clear.
  bool BestLabel(int k, const Clutter& clutter, int& bx, int& by) const {
    const MarkPlace& m = marks_[k];
    const PageItem rest = RestingLabel(k);
    const Point reach = CorrectionOnPage(layout_, kLabelReach, kLabelReach);
    Box region = Grow(rest.box, 0);
    region.left -= reach.x;
    region.right += reach.x;
    region.top -= reach.y;
    region.bottom += reach.y;
    const Obstacles near = Near(clutter, region);
    // The track's pieces near the label that are not its own stretch of the line.
    std::vector<const TrackPiece*> others;
    const Box wide = Grow(region, 2 * s_);
    for (const TrackPiece& piece : pieces_) {
      if (piece.run == m.run && std::fabs(piece.along - m.along) < kOwnStretch * s_) continue;
      if (SegmentMeetsBox(piece.a, piece.b, wide)) others.push_back(&piece);
    }
    double best = 1e300;
    bool found = false;
    for (int dy = -kLabelReach; dy <= kLabelReach; ++dy) {
      for (int dx = -kLabelReach; dx <= kLabelReach; ++dx) {
        const Point d = CorrectionOnPage(layout_, dx, dy);
        PageItem item = rest;
        MoveText(item, d.x, d.y);
        const double distance = DistanceToBox(m.point, item.box);
        if (distance < (kTickHalf + 0.3) * s_) continue;
        // A place nearer to another mark's point costs as much as moving 4 mm further; one
        // squeezed against another part of the track (the other leg of a loop) 2 mm, and one
        // on the side of that other leg 5 mm more: on a loop each leg's labels stand on its
        // outer side, and a reader tells the legs' dates apart by the side they are on.
        const Point centre{(item.box.left + item.box.right) / 2,
                           (item.box.top + item.box.bottom) / 2};
        const Point off = Sub(centre, m.point);
        const bool inner = off.x * m.inward.x + off.y * m.inward.y > 0;
        const double cost = distance + 0.05 * Length(d) +
                            (NearerToAnotherMark(k, item.box, distance) ? 4 * s_ : 0) +
                            (NearOtherLeg(k, item.box, others) ? 2 * s_ : 0) + (inner ? 5 * s_ : 0);
        if (cost >= best) continue;
        if (!LabelClear(k, item, near)) continue;
        best = cost;
        bx = dx;
        by = dy;
        found = true;
      }
    }
    return found;
  }

  // True when another part of the track passes within 2 mm of the label box.
  bool NearOtherLeg(int, const Box& box, const std::vector<const TrackPiece*>& others) const {
    const Box grown = Grow(box, 2 * s_);
    for (const TrackPiece* piece : others)
      if (SegmentMeetsBox(piece->a, piece->b, grown)) return true;
    return false;
  }

  // True when a label box at distance from its own point lies as near to another mark's
  // point (within a millimetre more): a reader could give it to the wrong date.
  bool NearerToAnotherMark(int k, const Box& box, double distance) const {
    for (int j = 1; j <= 13; ++j) {
      if (j == k || !marks_[j].shown) continue;
      if (Length(Sub(marks_[j].point, marks_[k].point)) < 1e-6) continue;  // the same point
      if (DistanceToBox(marks_[j].point, box) < distance + 1.0 * s_) return true;
    }
    return false;
  }

  void ChooseLabels(LabelCorrections& c, PlacementReport& report) {
    bool found[14] = {};
    for (int round = 0; round < 3; ++round) {
      for (int k = 1; k <= 13; ++k) {
        if (!marks_[k].shown) continue;
        Clutter clutter = clutter_;
        for (int j = 1; j <= 13; ++j)
          if (j != k && labelPlaced_[j]) clutter.boxes.push_back(labels_[j].box);
        int dx = round == 0 ? 0 : c.x[k];
        int dy = round == 0 ? 0 : c.y[k];
        found[k] = BestLabel(k, clutter, dx, dy);
        if (!found[k] && round == 0) dx = dy = 0;
        if (found[k] || round == 0) {
          c.x[k] = static_cast<std::int16_t>(dx);
          c.y[k] = static_cast<std::int16_t>(dy);
        }
        PlaceLabel(k, LabelAt(k, c.x[k], c.y[k]), report, found[k]);
      }
    }
    for (int k = 1; k <= 13; ++k) {
      if (!marks_[k].shown) {
        c.x[k] = 0;
        c.y[k] = 0;
      }
      if (labelPlaced_[k]) clutter_.boxes.push_back(labels_[k].box);
    }
    EmitLabels();
  }

  // Mark m's tick across the track; beside another leg only its half on the label's side,
  // so that it crosses its own leg alone and shows which leg the label belongs to.
  void EmitTick(const MarkPlace& m, const Box* label) {
    const Point h = Mul(m.across, kTickHalf * s_);
    Point a = Sub(m.point, h);
    Point b = Add(m.point, h);
    if (m.besideLeg && label != nullptr) {
      const Point off =
          Sub(Point{(label->left + label->right) / 2, (label->top + label->bottom) / 2}, m.point);
      a = m.point;
      b = off.x * m.across.x + off.y * m.across.y >= 0 ? Add(m.point, h) : Sub(m.point, h);
    }
    page_.items.push_back(
        LineItem(Layer::Track, scheme_.label, 0.5 * kMmPerPoint * s_, a, b, false));
  }

  void EmitLabels() {
    for (int k = 1; k <= 13; ++k) {
      if (marks_[k].shown) EmitTick(marks_[k], labelPlaced_[k] ? &labels_[k].box : nullptr);
      if (!labelPlaced_[k]) continue;
      const PageItem& item = labels_[k];
      const MarkPlace& m = marks_[k];
      if (DistanceToBox(m.point, item.box) > kLeaderFrom * s_) {
        const Box target = Grow(item.box, 0.3 * s_);
        const Point end = NearestInBox(m.point, target);
        const Point dir = Sub(end, m.point);
        const double length = Length(dir);
        const Point start = Add(m.point, Mul(dir, (kTickHalf + 0.3) * s_ / length));
        page_.items.push_back(
            LineItem(Layer::Labels, scheme_.label, 0.3 * kMmPerPoint * s_, start, end, false));
      }
      page_.items.push_back(item);
    }
  }

  // Moves a name to the nearest place within reach (rings 0.5 mm apart) that lies inside the
  // frame and is clear of near; false, the name unmoved, when there is none.
  bool PlaceNear(PageItem& item, const Obstacles& near, double reach) const {
    const double step = 0.5 * s_;
    for (double r = 0; r <= reach; r += step) {
      const int turns = r == 0 ? 1 : static_cast<int>(std::ceil(2 * std::numbers::pi * r / step));
      for (int t = 0; t < turns; ++t) {
        const double angle = 2 * std::numbers::pi * t / turns;
        const Point d{r * std::cos(angle), r * std::sin(angle)};
        const Box box = Shift(item.box, d);
        if (!HoldingFrame(layout_, box, kClearance * s_)) continue;
        if (!Clear(near, box, clutter_.trackHalf, kClearance * s_, kTextGap * s_)) continue;
        MoveText(item, d.x, d.y);
        return true;
      }
    }
    return false;
  }

  void Names(PlacementReport& report) {
    if (!content_.figureNames) return;
    for (const SkyFigure& figure : content_.figures) {
      if (figure.name.empty()) continue;
      // The middle of the figure's drawn points that lie in the frame.
      Point sum;
      int count = 0;
      for (const SkyStar& p : figure.namePoints) {
        int strip = 0;
        const Point q = ProjectOnPage(settings_, layout_, p.alpha, p.delta, strip);
        if (!HoldingFrame(layout_, {q.x, q.y, q.x, q.y}, 0)) continue;
        sum = Add(sum, q);
        ++count;
      }
      if (count == 0) continue;
      const Point anchor = Mul(sum, 1.0 / count);
      PageItem item = TextItem(face_, Layer::Names, figure.name, kNameSize * s_, TextWeight::Normal,
                               0, 0, scheme_.name);
      MoveText(item, anchor.x - (item.box.left + item.box.right) / 2,
               anchor.y - (item.box.top + item.box.bottom) / 2);
      item.haloWidth = 0.3 * s_;
      item.haloColour = scheme_.paper;
      const Box region = Grow(item.box, kNameReach * s_);
      // First a place within half the reach that hides no star at all, then one anywhere
      // within reach clear of the bright ones.
      Clutter everyStar = clutter_;
      everyStar.discCentre.insert(everyStar.discCentre.end(), faintCentre_.begin(),
                                  faintCentre_.end());
      everyStar.discRadius.insert(everyStar.discRadius.end(), faintRadius_.begin(),
                                  faintRadius_.end());
      bool placed = PlaceNear(item, Near(everyStar, region), kNameReach * s_ / 2);
      if (!placed) placed = PlaceNear(item, Near(clutter_, region), kNameReach * s_);
      if (!placed) {
        ++report.namesDropped;
        continue;
      }
      ++report.names;
      // Side by side, two names need more than a word's space between them, or "Scutum" and
      // "Serpens Cauda" read as one name.
      Box keep = item.box;
      keep.left -= kNameSpace * s_;
      keep.right += kNameSpace * s_;
      clutter_.boxes.push_back(keep);
      page_.items.push_back(std::move(item));
    }
  }

  void Frame() {
    for (int f = 0; f < layout_.frames; ++f) {
      const Box& b = layout_.frame[f];
      PageItem item = PathItem(Layer::Frame, scheme_.frame, kFrameLine * s_, false);
      MoveTo(item, {b.left, b.top});
      LineTo(item, {b.right, b.top});
      LineTo(item, {b.right, b.bottom});
      LineTo(item, {b.left, b.bottom});
      LineTo(item, {b.left, b.top});
      page_.items.push_back(std::move(item));
    }
  }

  // A scale text centred across at x, its ink's top at top (or its bottom at top, when above).
  void ScaleText(const std::string& text, double x, double y, bool above, double size,
                 const Colour& colour) {
    PageItem item = TextItem(face_, Layer::Scales, text, size, TextWeight::Normal, 0, 0, colour);
    MoveText(item, x - (item.box.left + item.box.right) / 2,
             above ? y - item.box.bottom : y - item.box.top);
    page_.items.push_back(std::move(item));
  }

  // A scale text left-aligned at x, its ink's middle at y.
  void SideText(const std::string& text, double x, double y, double size, const Colour& colour) {
    PageItem item = TextItem(face_, Layer::Scales, text, size, TextWeight::Normal, 0, 0, colour);
    MoveText(item, x - item.box.left, y - (item.box.top + item.box.bottom) / 2);
    page_.items.push_back(std::move(item));
  }

  void Tick(Point a, Point b) {
    page_.items.push_back(LineItem(Layer::Scales, scheme_.frame, kFrameLine * s_, a, b, false));
  }

  void Scales() {
    const double size = kScaleSize * s_;
    const double t = 1.2 * s_;
    if (layout_.band) {
      const Box& up = layout_.frame[0];
      const Box& down = layout_.frame[1];
      for (int i = 0; i <= 12; ++i) {
        const double x = up.left + up.Width() * i / 12;
        Tick({x, up.top}, {x, up.top - t});
        Tick({x, up.bottom}, {x, up.bottom + t});
        Tick({x, down.top}, {x, down.top - t});
        Tick({x, down.bottom}, {x, down.bottom + t});
        ScaleText(std::to_string(24 - i) + "h", x, up.top - t - 0.5 * s_, true, size, scheme_.text);
        ScaleText(std::to_string(12 - i) + "h", x, down.bottom + t + 0.6 * s_, false, size,
                  scheme_.text);
      }
      for (int f = 0; f < 2; ++f) {
        const Box& b = layout_.frame[f];
        for (int d = -settings_.deltamax; d <= settings_.deltamax; ++d) {
          if (d % 10 != 0 && std::abs(d) != settings_.deltamax) continue;
          const double y = ProjectInStrip(settings_, layout_, 24 - 12 * f, d, f).y;
          Tick({b.right, y}, {b.right + t, y});
          Tick({b.left, y}, {b.left - t, y});
          SideText(DegreeText(d), b.right + t + 0.8 * s_, y, size, scheme_.text);
        }
      }
      return;
    }
    const Box& b = layout_.frame[0];
    const double cx = (b.left + b.right) / 2;
    const double cy = (b.top + b.bottom) / 2;
    double left = settings_.centreAlpha + settings_.fieldAlpha / 2;
    if (left >= 24) left -= 24;
    double right = settings_.centreAlpha - settings_.fieldAlpha / 2;
    if (right < 0) right += 24;
    const double below = b.bottom + t + 0.6 * s_;
    for (const auto& [x, hours] : {std::pair{b.left, left}, std::pair{cx, settings_.centreAlpha},
                                   std::pair{b.right, right}}) {
      Tick({x, b.bottom}, {x, b.bottom + t});
      PageItem item = TextItem(face_, Layer::Scales, HmsText(hours), size, TextWeight::Bold, 0, 0,
                               scheme_.text);
      double shift = x - (item.box.left + item.box.right) / 2;
      if (x == b.left) shift = x - item.box.left;
      if (x == b.right) shift = x - item.box.right;
      MoveText(item, shift, below - item.box.top);
      page_.items.push_back(std::move(item));
    }
    Tick({cx, b.top}, {cx, b.top - t});
    const double side = b.right + t + 0.8 * s_;
    for (const auto& [y, degrees] :
         {std::pair{b.top, settings_.centreDelta + settings_.fieldDelta / 2},
          std::pair{cy, settings_.centreDelta},
          std::pair{b.bottom, settings_.centreDelta - settings_.fieldDelta / 2}}) {
      Tick({b.right, y}, {b.right + t, y});
      PageItem item = TextItem(face_, Layer::Scales, DmsText(degrees), size, TextWeight::Bold, 0, 0,
                               scheme_.text);
      double middle = y;
      if (y == b.top) middle = b.top + (item.box.bottom - item.box.top) / 2;
      if (y == b.bottom) middle = b.bottom - (item.box.bottom - item.box.top) / 2;
      MoveText(item, side - item.box.left, middle - (item.box.top + item.box.bottom) / 2);
      page_.items.push_back(std::move(item));
    }
    Tick({b.left, cy}, {b.left - t, cy});
    // The grid's round values: hours and minutes above the frame, degrees left of it.
    const Colour light = scheme_.name;
    for (const auto& [hours, x] : gridHours_) {
      ScaleText(GridHourText(hours, raStep_ >= 1), x, b.top - 0.6 * s_, true, size * 0.9, light);
    }
    for (const auto& [degrees, y] : gridDegrees_) {
      PageItem item = TextItem(face_, Layer::Scales, GridDegreeText(degrees), size * 0.9,
                               TextWeight::Normal, 0, 0, light);
      MoveText(item, b.left - 0.8 * s_ - item.box.right, y - (item.box.top + item.box.bottom) / 2);
      page_.items.push_back(std::move(item));
    }
  }

  void Titles() {
    const char* name = PlanetName(settings_.planet);
    const std::string title = (name != nullptr ? std::string(name) + " " : std::string()) +
                              std::to_string(settings_.year);
    const Box& t = layout_.title;
    PageItem item = TextItem(face_, Layer::Titles, title, kTitleSize * s_, TextWeight::Bold, 0, 0,
                             scheme_.text);
    MoveText(item, t.left - item.box.left, t.top - item.box.top);
    const double under = item.box.bottom;
    page_.items.push_back(std::move(item));
    // The stars' frame, then the track's: the method's own (the mean one is of date, the
    // precise one J2000) unless an equinox was given.
    const bool precise = settings_.ephemeris == EphemerisMethod::Precise;
    std::string trackFrame;
    if (settings_.equinox != kMethodEquinox) {
      trackFrame = "echinoctiul " + YearText(settings_.equinox);
    } else {
      trackFrame = precise ? "echinoctiul 2000.0" : "echinoctiul datei";
    }
    const std::string stars = "Stele pina la magnitudinea " +
                              MagnitudeText(settings_.limitingMagnitude) + ", echinoctiul " +
                              YearText(content_.equinox) + ".";
    const std::string track =
        std::string("Drumul: ") +
        (precise ? "teoria planetara VSOP87 (loc astrometric)"
                 : "elementele medii ale planetei si teoria lui Newcomb a Soarelui") +
        ", " + trackFrame + ".";
    // One line when it ends short of the key, else the stars and the track on a line each.
    PageItem sub = TextItem(face_, Layer::Titles, stars + " " + track, kSubtitleSize * s_,
                            TextWeight::Normal, 0, 0, scheme_.text);
    MoveText(sub, t.left - sub.box.left, under + 1.6 * s_ - sub.box.top);
    if (sub.box.right < keyLeft_ - 3 * s_) {
      page_.items.push_back(std::move(sub));
      return;
    }
    double top = under + 1.6 * s_;
    for (const std::string& line : {stars, track}) {
      PageItem part = TextItem(face_, Layer::Titles, line, kSubtitleSize * s_, TextWeight::Normal,
                               0, 0, scheme_.text);
      MoveText(part, t.left - part.box.left, top - part.box.top);
      top += 1.3 * kSubtitleSize * kMmPerPoint * s_;
      page_.items.push_back(std::move(part));
    }
  }

  static std::string YearText(double year) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", year);
    return text;
  }

  static std::string MagnitudeText(double m) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", m);
    return text;
  }

  // The disc sizes at whole magnitudes, right-aligned in the title's room.
  void Key() {
    const Box& t = layout_.title;
    const double limit = settings_.limitingMagnitude;
    std::vector<int> magnitudes;
    for (int m = -1; m < limit && m <= 12; ++m) magnitudes.push_back(m);
    if (magnitudes.empty()) return;
    const double pitch = 6.5 * s_;
    const double size = kScaleSize * s_;
    double x = t.right - pitch / 2 - pitch * (static_cast<double>(magnitudes.size()) - 1);
    const double discY = t.top + 3.5 * s_;
    PageItem caption =
        TextItem(face_, Layer::Key, "magnitudine", size, TextWeight::Normal, 0, 0, scheme_.text);
    MoveText(caption, x - pitch / 2 - 1.5 * s_ - caption.box.right,
             discY - (caption.box.top + caption.box.bottom) / 2);
    keyLeft_ = caption.box.left;
    page_.items.push_back(std::move(caption));
    for (int m : magnitudes) {
      PageItem disc;
      disc.kind = PageItem::Kind::Disc;
      disc.layer = Layer::Key;
      disc.colour = scheme_.star;
      disc.centre = {x, discY};
      disc.diameter = StarDiameter(m, limit, s_);
      page_.items.push_back(std::move(disc));
      PageItem number =
          TextItem(face_, Layer::Key, m < 0 ? "\u2212" + std::to_string(-m) : std::to_string(m),
                   size, TextWeight::Normal, 0, 0, scheme_.text);
      MoveText(number, x - (number.box.left + number.box.right) / 2,
               discY + 2.2 * s_ - number.box.top);
      page_.items.push_back(std::move(number));
      x += pitch;
    }
  }

  const ChartSettings& settings_;
  const SkyContent& content_;
  const PageLayout& layout_;
  const TextFace& face_;
  Page& page_;
  Scheme scheme_;
  double s_;
  Look look_;
  Clutter clutter_;
  std::vector<TrackPiece> pieces_;  // the drawn track, chord by chord
  double keyLeft_ = 1e300;          // where the magnitude key begins, mm
  std::vector<Point> faintCentre_;  // the other stars, which names keep off where they can
  std::vector<double> faintRadius_;
  MarkPlace marks_[14];
  PageItem labels_[14];
  bool labelPlaced_[14] = {};
  double raStep_ = 1;
  double deStep_ = 1;
  std::vector<std::pair<double, double>> gridHours_;    // hours, page x
  std::vector<std::pair<double, double>> gridDegrees_;  // degrees, page y
};

}  // namespace

void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report) {
  Composer composer(settings, content, layout, look, face, page);
  composer.Build(autoLabels, corrections, report);
}

}  // namespace traseu::almanac
