#include "almanac/event_days.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kDaySize = 5.5;     // points
constexpr double kGridStep = 0.25;   // between the places tried
constexpr double kLeaderFrom = 2.6;  // a day farther than this from its point gets a leader
constexpr double kHalo = 0.4;

// The points a day could be taken for: the other shown events and the shown date marks.
std::vector<Point> OtherPoints(const std::vector<EventMark>& marks, std::size_t own,
                               const DateMarks& dateMarks) {
  std::vector<Point> points;
  for (std::size_t j = 0; j < marks.size(); ++j)
    if (j != own && marks[j].shown) points.push_back(marks[j].point);
  for (int k = 1; k <= 13; ++k)
    if (dateMarks[k].shown) points.push_back(dateMarks[k].point);
  return points;
}

bool NearerToAnother(const std::vector<Point>& others, Point own, const Box& box, double distance,
                     double s) {
  const double reach = distance + 1.0 * s;
  for (const Point& p : others) {
    // A point whose larger side from the box is already out of reach is: the distance is no
    // less (hypot never rounds below it).
    if (std::max({box.left - p.x, p.x - box.right, box.top - p.y, p.y - box.bottom}) >= reach)
      continue;
    if (Length(Sub(p, own)) < 1e-6) continue;  // the same point
    if (DistanceToBox(p, box) < reach) return true;
  }
  return false;
}

// The leader from the symbol's edge at point to the box.
void Leader(Point point, const Box& box, double s, Point& start, Point& end) {
  end = NearestInBox(point, Grow(box, 0.3 * s));
  const Point dir = Sub(end, point);
  start = Add(point, Mul(dir, (kEventSymbolSize / 2 + 0.2) * s / Length(dir)));
}

bool LeaderCrossesTexts(const Clutter& near, Point start, Point end) {
  for (const Box& b : near.boxes)
    if (SegmentMeetsBox(start, end, b)) return true;
  return false;
}

// True when a shown date mark of the same day stands by the mark: its label says the day.
bool SaidByDateLabel(const EventMark& m, const DateMarks& dateMarks, double s) {
  for (int k = 1; k <= 13; ++k) {
    const MarkPlace& d = dateMarks[k];
    if (d.shown && d.text == m.day && Length(Sub(d.point, m.point)) < kEventDayReach * s)
      return true;
  }
  return false;
}

// A place tried for a day: a bound below its cost without the nearness to another point, the
// move's share of that cost, the move, and its rank in rows from the top left.
struct Try {
  double bound;
  double moveCost;
  Point d;
  int order;
};

}  // namespace

void PlaceEventDays(const Furnishing& c, const std::vector<EventMark>& marks,
                    const DateMarks& dateMarks, Clutter& clutter, PlacementReport& report) {
  const double s = c.layout.scale;
  const int steps = static_cast<int>(std::lround(kEventDayReach / kGridStep));
  // The moves tried, and their share of the cost, the same for every day.
  std::vector<Point> moves;
  std::vector<double> moveCosts;
  for (int iy = -steps; iy <= steps; ++iy) {
    for (int ix = -steps; ix <= steps; ++ix) {
      const Point d{ix * kGridStep * s, iy * kGridStep * s};
      moves.push_back(d);
      moveCosts.push_back(0.02 * Length(d));
    }
  }
  std::vector<Try> tries;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const EventMark& m = marks[i];
    if (!m.shown || SaidByDateLabel(m, dateMarks, s)) continue;
    PageItem rest = TextItem(c.face, Layer::Events, m.day, kDaySize * s, TextWeight::Normal, 0, 0,
                             c.scheme.label);
    rest.haloWidth = kHalo * s;
    rest.haloColour = c.scheme.paper;
    MoveText(rest, m.point.x - (rest.box.left + rest.box.right) / 2,
             m.point.y - (rest.box.top + rest.box.bottom) / 2);
    const Clutter near = Near(clutter, Grow(rest.box, kEventDayReach * s));
    const std::vector<Point> others = OtherPoints(marks, i, dateMarks);
    const Box* frame = &c.layout.frame[m.strip];
    // The place of least cost, the first in rows from the top left among equals. The places
    // are tried cheapest first by their cost without the nearness to another point (which only
    // adds to it), so that the search stops at the first that wins: the places beyond cannot
    // do better.
    // A heap on a bound of each place's base cost (its distance no less than the larger of
    // its two sides): only the places that could still win are taken off it and worked out.
    tries.clear();
    for (std::size_t k = 0; k < moves.size(); ++k) {
      const Box box = Shift(rest.box, moves[k]);
      const double side = std::max({box.left - m.point.x, m.point.x - box.right,
                                    box.top - m.point.y, m.point.y - box.bottom, 0.0});
      tries.push_back({side + moveCosts[k], moveCosts[k], moves[k], static_cast<int>(k)});
    }
    const auto later = [](const Try& a, const Try& b) {
      return a.bound != b.bound ? a.bound > b.bound : a.order > b.order;
    };
    std::make_heap(tries.begin(), tries.end(), later);
    double best = 1e300;
    int bestOrder = 0;
    Point move;
    bool found = false;
    for (auto end = tries.end(); end != tries.begin(); --end) {
      std::pop_heap(tries.begin(), end, later);
      const Try& t = *(end - 1);
      if (t.bound > best) break;
      const double distance = DistanceToBox(m.point, Shift(rest.box, t.d));
      const double base = distance + t.moveCost;
      if (base > best) continue;
      const Box box = Shift(rest.box, t.d);
      const double cost = base + (NearerToAnother(others, m.point, box, distance, s) ? 4 * s : 0);
      if (cost > best || (cost == best && t.order > bestOrder)) continue;
      if (HoldingFrame(c.layout, box, kClearance * s) != frame) continue;
      if (!Clear(near, box, kClearance * s, kTextGap * s)) continue;
      if (distance > kLeaderFrom * s) {
        Point start;
        Point end;
        Leader(m.point, box, s, start, end);
        if (LeaderCrossesTexts(near, start, end)) continue;
      }
      best = cost;
      bestOrder = t.order;
      move = t.d;
      found = true;
    }
    if (!found) {
      ++report.eventDaysDropped;
      continue;
    }
    PageItem item = rest;
    MoveText(item, move.x, move.y);
    if (DistanceToBox(m.point, item.box) > kLeaderFrom * s) {
      Point start;
      Point end;
      Leader(m.point, item.box, s, start, end);
      c.page.items.push_back(
          LineItem(Layer::Events, c.scheme.label, 0.3 * kMmPerPoint * s, start, end, false));
      clutter.segA.push_back(start);
      clutter.segB.push_back(end);
    }
    clutter.boxes.push_back(item.box);
    c.page.items.push_back(std::move(item));
    ++report.eventDays;
  }
}

}  // namespace traseu::almanac
