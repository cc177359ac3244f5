#include "almanac/label_placement.h"

#include <cmath>
#include <cstdint>

#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/page_layout.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kLabelSize = 6.5;    // points
constexpr double kLabelDrop = 0.7;    // from the tick's end to the top of a label at rest
constexpr double kLeaderFrom = 2.6;   // a label farther than this from its point gets a leader
constexpr double kCrowdedDisc = 1.5;  // the cost of a star disc within kDiscClearance of a label

// The labels of one page as they are placed, by k = 1..13.
struct Labels {
  const Furnishing& c;
  const DateMarks& marks;
  PageItem item[14] = {};
  bool placed[14] = {};
};

// The label of mark m at rest: centred under its tick.
PageItem RestingLabel(const Furnishing& c, const MarkPlace& m) {
  const double s = c.layout.scale;
  PageItem item = TextItem(c.face, Layer::Labels, m.text, kLabelSize * s, TextWeight::Normal, 0, 0,
                           c.scheme.label);
  const double top = m.point.y + (kTickHalf + kLabelDrop) * s;
  MoveText(item, m.point.x - (item.box.left + item.box.right) / 2, top - item.box.top);
  item.haloWidth = 0.4 * s;
  item.haloColour = c.scheme.paper;
  return item;
}

// The label of mark m moved from rest by the correction (dx, dy), classic pixels.
PageItem LabelAt(const Furnishing& c, const MarkPlace& m, int dx, int dy) {
  PageItem item = RestingLabel(c, m);
  const Point d = CorrectionOnPage(c.layout, dx, dy);
  MoveText(item, d.x, d.y);
  return item;
}

// Whether label item of mark m lies in m's frame rectangle and is clear of near; the mark's own
// tick is among near's segments.
bool LabelClear(const Furnishing& c, const MarkPlace& m, const PageItem& item,
                const Clutter& near) {
  const double s = c.layout.scale;
  if (HoldingFrame(c.layout, item.box, kClearance * s) != &c.layout.frame[m.strip]) return false;
  return Clear(near, item.box, kClearance * s, kTextGap * s);
}

void PlaceLabel(Labels& labels, int k, const PageItem& item, PlacementReport& report, bool free) {
  report.present[k] = true;
  report.free[k] = free;
  labels.item[k] = item;
  labels.placed[k] = true;
}

// True when another part of the track passes within 2 mm of the label box.
bool NearOtherLeg(const Box& box, const std::vector<const TrackPiece*>& others, double s) {
  const Box grown = Grow(box, 2 * s);
  for (const TrackPiece* piece : others)
    if (SegmentMeetsBox(piece->a, piece->b, grown)) return true;
  return false;
}

// True when a label box at distance from mark k's point lies as near to another mark's point
// (within a millimetre more): a reader could give it to the wrong date.
bool NearerToAnotherMark(const DateMarks& marks, int k, const Box& box, double distance, double s) {
  for (int j = 1; j <= 13; ++j) {
    if (j == k || !marks[j].shown) continue;
    if (Length(Sub(marks[j].point, marks[k].point)) < 1e-6) continue;  // the same point
    if (DistanceToBox(marks[j].point, box) < distance + 1.0 * s) return true;
  }
  return false;
}

// The best place of label k among the whole-pixel corrections within reach, given the
// clutter and the other labels placed so far; false when none is clear.
bool BestLabel(const Labels& labels, const std::vector<TrackPiece>& pieces, int k,
               const Clutter& clutter, int& bx, int& by) {
  const Furnishing& c = labels.c;
  const double s = c.layout.scale;
  const MarkPlace& m = labels.marks[k];
  const PageItem rest = RestingLabel(c, m);
  const Point reach = CorrectionOnPage(c.layout, kLabelReach, kLabelReach);
  Box region = Grow(rest.box, 0);
  region.left -= reach.x;
  region.right += reach.x;
  region.top -= reach.y;
  region.bottom += reach.y;
  const Clutter near = Near(clutter, region);
  // The track's pieces near the label that are not its own stretch of the line.
  std::vector<const TrackPiece*> others;
  const Box wide = Grow(region, 2 * s);
  for (const TrackPiece& piece : pieces) {
    if (piece.run == m.run && std::fabs(piece.along - m.along) < kOwnStretch * s) continue;
    if (SegmentMeetsBox(piece.a, piece.b, wide)) others.push_back(&piece);
  }
  double best = 1e300;
  bool found = false;
  for (int dy = -kLabelReach; dy <= kLabelReach; ++dy) {
    for (int dx = -kLabelReach; dx <= kLabelReach; ++dx) {
      const Point d = CorrectionOnPage(c.layout, dx, dy);
      PageItem item = rest;
      MoveText(item, d.x, d.y);
      const double distance = DistanceToBox(m.point, item.box);
      if (distance < (kTickHalf + 0.3) * s) continue;
      // A place nearer to another mark's point costs as much as moving 4 mm further; one
      // squeezed against another part of the track (the other leg of a loop) 2 mm, and one
      // on the side of that other leg 5 mm more: on a loop each leg's labels stand on its
      // outer side, and a reader tells the legs' dates apart by the side they are on.
      const Point centre{(item.box.left + item.box.right) / 2,
                         (item.box.top + item.box.bottom) / 2};
      const Point off = Sub(centre, m.point);
      const bool inner = off.x * m.inward.x + off.y * m.inward.y > 0;
      double cost = distance + 0.05 * Length(d) +
                    (NearerToAnotherMark(labels.marks, k, item.box, distance, s) ? 4 * s : 0) +
                    (NearOtherLeg(item.box, others, s) ? 2 * s : 0) + (inner ? 5 * s : 0);
      if (cost >= best) continue;
      // A star disc of any size within kDiscClearance costs kCrowdedDisc, each.
      cost += kCrowdedDisc * s * Crowding(near, item.box, kDiscClearance * s);
      if (cost >= best) continue;
      if (!LabelClear(c, m, item, near)) continue;
      best = cost;
      bx = dx;
      by = dy;
      found = true;
    }
  }
  return found;
}

// Mark m's tick across the track; beside another leg only its half on the label's side,
// so that it crosses its own leg alone and shows which leg the label belongs to.
void EmitTick(const Furnishing& c, const MarkPlace& m, const Box* label) {
  const double s = c.layout.scale;
  const Point h = Mul(m.across, kTickHalf * s);
  Point a = Sub(m.point, h);
  Point b = Add(m.point, h);
  if (m.besideLeg && label != nullptr) {
    const Point off =
        Sub(Point{(label->left + label->right) / 2, (label->top + label->bottom) / 2}, m.point);
    a = m.point;
    b = off.x * m.across.x + off.y * m.across.y >= 0 ? Add(m.point, h) : Sub(m.point, h);
  }
  c.page.items.push_back(
      LineItem(Layer::Track, c.scheme.label, 0.5 * kMmPerPoint * s, a, b, false));
}

// The ticks, the leaders and the labels onto the page, mark by mark.
void EmitLabels(const Labels& labels) {
  const Furnishing& c = labels.c;
  const double s = c.layout.scale;
  for (int k = 1; k <= 13; ++k) {
    const MarkPlace& m = labels.marks[k];
    if (m.shown) EmitTick(c, m, labels.placed[k] ? &labels.item[k].box : nullptr);
    if (!labels.placed[k]) continue;
    const PageItem& item = labels.item[k];
    if (DistanceToBox(m.point, item.box) > kLeaderFrom * s) {
      const Box target = Grow(item.box, 0.3 * s);
      const Point end = NearestInBox(m.point, target);
      const Point dir = Sub(end, m.point);
      const double length = Length(dir);
      const Point start = Add(m.point, Mul(dir, (kTickHalf + 0.3) * s / length));
      c.page.items.push_back(
          LineItem(Layer::Labels, c.scheme.label, 0.3 * kMmPerPoint * s, start, end, false));
    }
    c.page.items.push_back(item);
  }
}

}  // namespace

void KeepOffTicks(const DateMarks& marks, double scale, Clutter& clutter) {
  for (int k = 1; k <= 13; ++k) {
    const MarkPlace& m = marks[k];
    if (!m.shown) continue;
    const Point h = Mul(m.across, kTickHalf * scale);
    clutter.segA.push_back(Sub(m.point, h));
    clutter.segB.push_back(Add(m.point, h));
  }
}

void PlaceLabelsAt(const Furnishing& c, const DateMarks& marks, const LabelCorrections& corrections,
                   Clutter& clutter, PlacementReport& report) {
  Labels labels{c, marks};
  for (int k = 1; k <= 13; ++k) {
    if (!marks[k].shown) continue;
    const PageItem item = LabelAt(c, marks[k], corrections.x[k], corrections.y[k]);
    Clutter others = clutter;
    for (int j = 1; j < k; ++j)
      if (labels.placed[j]) others.boxes.push_back(labels.item[j].box);
    PlaceLabel(labels, k, item, report, LabelClear(c, marks[k], item, Near(others, item.box)));
  }
  for (int k = 1; k <= 13; ++k)
    if (labels.placed[k]) clutter.boxes.push_back(labels.item[k].box);
  EmitLabels(labels);
}

void ChooseLabelPlaces(const Furnishing& c, const DateMarks& marks,
                       const std::vector<TrackPiece>& pieces, LabelCorrections& corrections,
                       Clutter& clutter, PlacementReport& report) {
  Labels labels{c, marks};
  bool found[14] = {};
  for (int round = 0; round < 3; ++round) {
    for (int k = 1; k <= 13; ++k) {
      if (!marks[k].shown) continue;
      Clutter others = clutter;
      for (int j = 1; j <= 13; ++j)
        if (j != k && labels.placed[j]) others.boxes.push_back(labels.item[j].box);
      int dx = round == 0 ? 0 : corrections.x[k];
      int dy = round == 0 ? 0 : corrections.y[k];
      found[k] = BestLabel(labels, pieces, k, others, dx, dy);
      if (!found[k] && round == 0) dx = dy = 0;
      if (found[k] || round == 0) {
        corrections.x[k] = static_cast<std::int16_t>(dx);
        corrections.y[k] = static_cast<std::int16_t>(dy);
      }
      PlaceLabel(labels, k, LabelAt(c, marks[k], corrections.x[k], corrections.y[k]), report,
                 found[k]);
    }
  }
  for (int k = 1; k <= 13; ++k) {
    if (!marks[k].shown) {
      corrections.x[k] = 0;
      corrections.y[k] = 0;
    }
    if (labels.placed[k]) clutter.boxes.push_back(labels.item[k].box);
  }
  EmitLabels(labels);
}

}  // namespace traseu::almanac
