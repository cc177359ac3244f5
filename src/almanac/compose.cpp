#include "almanac/compose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "almanac/page_furniture.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/scheme.h"
#include "almanac/star_disc.h"
#include "classic/label_placement.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kFigureLine = 0.3 * kMmPerPoint;
constexpr double kTrackLine = 1.0 * kMmPerPoint;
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
    const Furnishing f{settings_, layout_, scheme_, face_, page_};
    GridValues grid;
    if (layout_.frames > 0) {
      AddGrid(f, grid);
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
      AddFrame(f);
      AddScales(f, grid);
    }
    AddTitles(f, content_.equinox, AddKey(f));
    std::stable_sort(page_.items.begin(), page_.items.end(),
                     [](const PageItem& a, const PageItem& b) { return a.layer < b.layer; });
  }

 private:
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
  std::vector<Point> faintCentre_;  // the other stars, which names keep off where they can
  std::vector<double> faintRadius_;
  MarkPlace marks_[14];
  PageItem labels_[14];
  bool labelPlaced_[14] = {};
};

}  // namespace

void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report) {
  Composer composer(settings, content, layout, look, face, page);
  composer.Build(autoLabels, corrections, report);
}

}  // namespace traseu::almanac
