#include "almanac/overview_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/text_face.h"
#include "sky/planets.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm (times the layout's scale).
constexpr double kNameReach = 8;      // how far a name may stand from its point
constexpr double kNumberReach = 3.5;  // and a number from its tick's point
constexpr double kSearchStep = 0.25;  // the grid of places tried

// A text to be placed near a point, and what makes one place better than another.
struct Want {
  Point point;                  // what it belongs to
  Point forward;                // the track's way there (zero: none)
  Point across;                 // square to the track there (zero: none)
  double least = 0;             // the box stays at least this far from point, mm
  double reach = 0;             // and at most this far
  double ahead = 0;             // cost of a place ahead of the point, the way the track runs
  double along = 0;             // cost of a place along the track instead of across it
  double otherNear = 0;         // another planet's track passes this near ...
  double otherCost = 0;         // ... at this cost
  bool apartFromTicks = false;  // nearer to its own tick than to any other by 0.3 mm
};

// What a placement looks at: the frame, the clutter, the ticks of every track and the
// tracks of the other planets.
struct Scene {
  const Furnishing& c;
  const std::vector<OverviewTrack>& tracks;
  Clutter& clutter;
  // The texts placed so far, by planet (1..7), drawn planet by planet at the end so that each
  // planet's group of labels stays one group.
  std::vector<PageItem> placed[kLastPlanet + 1];
};

// Moves item (a text at the origin) to the clear place of least cost for want among the
// grid of places within reach of want.point; false, the item unmoved, when none is clear.
bool PlaceNear(const Scene& scene, int planet, const Want& want, PageItem& item) {
  const Furnishing& c = scene.c;
  const double s = c.layout.scale;
  const double halfW = item.box.Width() / 2;
  const double halfH = item.box.Height() / 2;
  const Box region = {want.point.x - want.reach - 2 * halfW, want.point.y - want.reach - 2 * halfH,
                      want.point.x + want.reach + 2 * halfW, want.point.y + want.reach + 2 * halfH};
  const Clutter near = Near(scene.clutter, region);
  std::vector<const TrackPiece*> others;
  const Box wide = Grow(region, want.otherNear);
  for (const OverviewTrack& track : scene.tracks) {
    if (track.planet == planet) continue;
    for (const TrackPiece& piece : track.pieces)
      if (SegmentMeetsBox(piece.a, piece.b, wide)) others.push_back(&piece);
  }
  std::vector<Point> ticks;
  if (want.apartFromTicks) {
    for (const OverviewTrack& track : scene.tracks)
      for (int k = 1; k <= 12; ++k) {
        const MarkPlace& m = track.marks[static_cast<std::size_t>(k)];
        if (m.shown && Length(Sub(m.point, want.point)) > 1e-6 &&
            DistanceToBox(m.point, region) < want.reach + 1)
          ticks.push_back(m.point);
      }
  }
  // Every place of the grid within reach with its cost before the checks, cheapest first:
  // the checks only add to a cost, so the search ends at the first place that costs more
  // before them than the best clear place found.
  struct Place {
    double cost;
    Point shift;
    double distance;
  };
  std::vector<Place> places;
  const Point centre{(item.box.left + item.box.right) / 2, (item.box.top + item.box.bottom) / 2};
  const double step = kSearchStep * s;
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
        cost += want.along * (1 - std::fabs(u.x * want.across.x + u.y * want.across.y));
      }
      places.push_back({cost, shift, distance});
    }
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.cost < b.cost; });
  double best = 1e300;
  Point bestShift;
  bool found = false;
  for (const Place& place : places) {
    if (place.cost >= best) break;
    const Box box = Shift(item.box, place.shift);
    double cost = place.cost;
    const Box grown = Grow(box, want.otherNear);
    for (const TrackPiece* piece : others) {
      if (SegmentMeetsBox(piece->a, piece->b, grown)) {
        cost += want.otherCost;
        break;
      }
    }
    if (cost >= best) continue;
    bool nearer = false;
    for (const Point& q : ticks)
      if (DistanceToBox(q, box) < place.distance + 0.3 * s) nearer = true;
    if (nearer) continue;
    if (HoldingFrame(c.layout, box, kClearance * s) == nullptr) continue;
    if (!Clear(near, box, kClearance * s, kTextGap * s)) continue;
    best = cost;
    bestShift = place.shift;
    found = true;
  }
  if (found) MoveText(item, bestShift.x, bestShift.y);
  return found;
}

PageItem TrackText(const Furnishing& c, const OverviewTrack& track, const std::string& text,
                   double size, TextWeight weight) {
  PageItem item =
      TextItem(c.face, Layer::Labels, text, size * c.layout.scale, weight, 0, 0, track.style.text);
  item.haloWidth = 0.4 * c.layout.scale;
  item.haloColour = c.scheme.paper;
  item.group = LabelsGroup(track.planet);
  return item;
}

void Keep(Scene& scene, int planet, PageItem item) {
  scene.clutter.boxes.push_back(item.box);
  scene.placed[planet].push_back(std::move(item));
}

// The planet's name near the first point of its track inside the frame, or a little later on.
bool PlaceName(Scene& scene, const OverviewTrack& track) {
  const double s = scene.c.layout.scale;
  const char* name = PlanetProseName(track.planet);
  if (name == nullptr) return false;
  const std::size_t n = track.at.size();
  std::size_t first = 0;
  while (first < n && !track.inFrame[first]) ++first;
  const auto later = static_cast<std::size_t>(std::max(1.0, std::round(10 / track.step)));
  for (std::size_t i = first; i < n && i <= first + 9 * later; i += later) {
    if (!track.inFrame[i]) continue;
    PageItem item = TrackText(scene.c, track, name, kPlanetNameSize, TextWeight::Bold);
    Want want;
    want.point = track.at[i];
    want.forward = Forward(track, i, s);
    want.least = 0.3 * s;
    want.reach = kNameReach * s;
    want.ahead = 2 * s;
    want.otherNear = 1.5 * s;
    want.otherCost = 3 * s;
    if (!PlaceNear(scene, track.planet, want, item)) continue;
    Keep(scene, track.planet, std::move(item));
    return true;
  }
  return false;
}

// Month k's number beside its tick.
bool PlaceNumber(Scene& scene, const OverviewTrack& track, int k) {
  const double s = scene.c.layout.scale;
  const MarkPlace& m = track.marks[static_cast<std::size_t>(k)];
  PageItem item =
      TrackText(scene.c, track, std::to_string(k), kMonthNumberSize, TextWeight::Normal);
  Want want;
  want.point = m.point;
  want.across = m.across;
  want.least = (kMonthTickHalf + 0.25) * s;
  want.reach = kNumberReach * s;
  want.along = 1.5 * s;
  want.otherNear = 1.2 * s;
  want.otherCost = 2 * s;
  want.apartFromTicks = true;
  if (!PlaceNear(scene, track.planet, want, item)) return false;
  Keep(scene, track.planet, std::move(item));
  return true;
}

}  // namespace

void PlaceOverviewLabels(const Furnishing& c, const std::vector<OverviewTrack>& tracks,
                         Clutter& clutter, OverviewReport& report) {
  Scene scene{c, tracks, clutter, {}};
  for (const OverviewTrack& track : tracks)
    if (PlaceName(scene, track)) ++report.planetNames;
  for (const OverviewTrack& track : tracks) {
    for (int k = 1; k <= 12; ++k) {
      if (!track.marks[static_cast<std::size_t>(k)].shown) continue;
      if (PlaceNumber(scene, track, k)) {
        ++report.monthNumbers;
      } else {
        ++report.numbersDropped;
      }
    }
  }
  for (std::vector<PageItem>& items : scene.placed)
    for (PageItem& item : items) c.page.items.push_back(std::move(item));
}

}  // namespace traseu::almanac
