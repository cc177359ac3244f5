/*
 * Finds where a track's text can stand by trying a square grid of places around its point and
 * taking the cheapest one that passes the checks. PlaceTrackText first cuts the clutter, the other
 * planets' chords and the ticks down to what the text could reach, then prices the grid, sorts it
 * and checks places in order of price. OtherPieces and AnyMeets make the repeated test against
 * other tracks cheap. OtherTrackNear answers a separate question, from a point instead of a box,
 * and shares no state with the search.
 */
#include "almanac/overview_search.h"

#include <algorithm>
#include <cmath>

#include "almanac/page_geometry.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// The chords of the other planets' tracks that meet region, in bundles of up to 16 along a
// track with the box that bounds them, so that a test against a small box skips most of them.
struct Bundle {
  // Inside out, so that the first chord's ends replace all four sides.
  Box bound{1e300, 1e300, -1e300, -1e300};
  std::vector<const TrackPiece*> pieces;
};

// The bundles point into tracks, which must stay unchanged while they are in use. A chord outside
// region ends the bundle, so that no bound stretches across a part of the track that was left out.
std::vector<Bundle> OtherPieces(const std::vector<OverviewTrack>& tracks, int planet,
                                const Box& region) {
  std::vector<Bundle> bundles;
  for (const OverviewTrack& track : tracks) {
    if (track.planet == planet) continue;
    Bundle bundle;
    auto close = [&]() {
      if (!bundle.pieces.empty()) bundles.push_back(std::move(bundle));
      bundle = Bundle{};
    };
    for (const TrackPiece& piece : track.pieces) {
      if (!SegmentMeetsBox(piece.a, piece.b, region)) {
        close();
        continue;
      }
      bundle.pieces.push_back(&piece);
      Box& b = bundle.bound;
      b = {std::min({b.left, piece.a.x, piece.b.x}), std::min({b.top, piece.a.y, piece.b.y}),
           std::max({b.right, piece.a.x, piece.b.x}), std::max({b.bottom, piece.a.y, piece.b.y})};
      if (bundle.pieces.size() == 16) close();
    }
    close();
  }
  return bundles;
}

bool AnyMeets(const std::vector<Bundle>& bundles, const Box& box) {
  for (const Bundle& bundle : bundles) {
    const Box& b = bundle.bound;
    if (b.left > box.right || b.right < box.left || b.top > box.bottom || b.bottom < box.top)
      continue;
    for (const TrackPiece* piece : bundle.pieces)
      if (SegmentMeetsBox(piece->a, piece->b, box)) return true;
  }
  return false;
}

}  // namespace

bool PlaceTrackText(const Furnishing& c, const std::vector<OverviewTrack>& tracks,
                    const Clutter& clutter, int planet, const TextWant& want, PageItem& item) {
  const double s = c.layout.scale;
  const double halfW = item.box.Width() / 2;
  const double halfH = item.box.Height() / 2;
  // A box within reach of the point extends at most reach plus its own full width or height from
  // it, so region holds every place that can be accepted.
  const Box region = Grow({want.point.x - 2 * halfW, want.point.y - 2 * halfH,
                           want.point.x + 2 * halfW, want.point.y + 2 * halfH},
                          want.reach);
  const Clutter near = Near(clutter, region);
  // With ownNearest a box is later grown by its distance from the point, which can be as much as
  // reach, so chords that far out are needed too.
  const std::vector<Bundle> others = OtherPieces(
      tracks, planet,
      Grow(region, want.ownNearest ? std::max(want.otherNear, want.reach) : want.otherNear));
  std::vector<Point> ticks;
  if (want.apartFromTicks) {
    for (const OverviewTrack& track : tracks) {
      for (int k = 1; k <= 12; ++k) {
        const MarkPlace& m = track.marks[static_cast<std::size_t>(k)];
        // The text's own tick stands at want.point and is left out here; otherwise it would refuse
        // every place.
        if (m.shown && Length(Sub(m.point, want.point)) > 1e-6 &&
            DistanceToBox(m.point, region) < want.reach + 1)
          ticks.push_back(m.point);
      }
    }
  }
  // Every place of the grid within reach with its cost before the checks, cheapest first: the
  // checks only add to a cost, so the search ends at the first place that costs more before
  // them than the best clear place found.
  struct Place {
    double cost;
    Point shift;
    double distance;
  };
  std::vector<Place> places;
  const Point centre{(item.box.left + item.box.right) / 2, (item.box.top + item.box.bottom) / 2};
  const double step = want.step;
  // The step must be above zero. With reach 3.5, a larger half side of 2 and step 0.25, n is 22,
  // which gives 45 by 45 places.
  const int n = static_cast<int>(std::ceil((want.reach + std::max(halfW, halfH)) / step));
  for (int iy = -n; iy <= n; ++iy) {
    for (int ix = -n; ix <= n; ++ix) {
      const Point to{want.point.x + ix * step, want.point.y + iy * step};
      const Point shift = Sub(to, centre);
      const double distance = DistanceToBox(want.point, Shift(item.box, shift));
      if (distance < want.least || distance > want.reach) continue;
      const Point off = Sub(to, want.point);
      const double length = Length(off);
      double cost = distance;
      if (length > 1e-9) {
        const Point u = Mul(off, 1 / length);
        if (u.x * want.forward.x + u.y * want.forward.y > 0.3) cost += want.ahead;
        // With along 1.5, a place 60 degrees off across pays 1.5 * (1 - 0.5) = 0.75.
        cost += want.along * (1 - std::fabs(u.x * want.across.x + u.y * want.across.y));
      }
      places.push_back({cost, shift, distance});
    }
  }
  // Stable, so places of equal cost keep the grid's order and the same input gives the same place.
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.cost < b.cost; });
  double best = 1e300;
  Point bestShift;
  bool found = false;
  for (const Place& place : places) {
    if (place.cost >= best) break;
    const Box box = Shift(item.box, place.shift);
    const double cost =
        place.cost + (AnyMeets(others, Grow(box, want.otherNear)) ? want.otherCost : 0);
    // Only this place is passed over: with best at 3, a place of 2 + 2 loses, but a later one of
    // 2.5 with no track near still wins.
    if (cost >= best) continue;
    bool refused = false;
    for (const Point& q : ticks)
      if (DistanceToBox(q, box) < place.distance + 0.3 * s) refused = true;
    if (want.ownNearest && AnyMeets(others, Grow(box, place.distance))) refused = true;
    if (refused) continue;
    if (HoldingFrame(c.layout, box, kClearance * s) == nullptr) continue;
    if (!Clear(near, box, kClearance * s, kTextGap * s)) continue;
    best = cost;
    bestShift = place.shift;
    found = true;
  }
  // The shifts were measured from the box's first position, so the item moves once, after the
  // search.
  if (found) MoveText(item, bestShift.x, bestShift.y);
  return found;
}

bool OtherTrackNear(const std::vector<OverviewTrack>& tracks, int planet, Point p,
                    double distance) {
  for (const OverviewTrack& track : tracks) {
    if (track.planet == planet) continue;
    for (const TrackPiece& piece : track.pieces)
      if (DistanceToSegment(p, piece.a, piece.b) < distance) return true;
  }
  return false;
}

}  // namespace traseu::almanac
