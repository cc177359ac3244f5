/*
 * Draws the track as smooth curves and sets small date ticks across it. AddTrackLine splits the
 * track points into runs, turns each into a path and also records it as short chords in pieces.
 * AddDayTicks reads those chords to find the line's direction, so it has to come after
 * AddTrackLine with the same pieces.
 */
#include "almanac/track_line.h"

#include <algorithm>

#include "almanac/near_sun_track.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "ephemeris/julian_day.h"

namespace traseu::almanac {

void SmoothThrough(PageItem& item, const std::vector<Point>& run) {
  if (run.empty()) return;
  MoveTo(item, run[0]);
  const std::size_t n = run.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point p0 = run[i == 0 ? 0 : i - 1];
    const Point p1 = run[i];
    const Point p2 = run[i + 1];
    const Point p3 = run[i + 2 < n ? i + 2 : n - 1];
    // A sixth of the step between a point's two neighbours gives the handle on either side of it,
    // so adjoining pieces share a tangent. For (0, 0), (6, 0), (12, 6) the first piece has c1 =
    // (1, 0) and c2 = (4, -1). A run of one point leaves just the move.
    const Point c1 = Add(p1, Mul(Sub(p2, p0), 1.0 / 6));
    const Point c2 = Sub(p2, Mul(Sub(p3, p1), 1.0 / 6));
    item.steps.push_back({PathStep::Kind::Curve, {c1, c2, p2}});
  }
}

void AppendChords(const PageItem& item, int run, std::vector<TrackPiece>& pieces) {
  if (item.steps.empty()) return;
  double along = 0;
  Point last = item.steps[0].c[0];
  for (const PathStep& step : item.steps) {
    // Other steps are skipped without moving last, so the item must be one unbroken chain of
    // curves after its first point.
    if (step.kind != PathStep::Kind::Curve) continue;
    const Point p0 = last;
    for (int k = 1; k <= 4; ++k) {
      const double t = k / 4.0;
      const double u = 1 - t;
      const Point q = Add(Add(Mul(p0, u * u * u), Mul(step.c[0], 3 * u * u * t)),
                          Add(Mul(step.c[1], 3 * u * t * t), Mul(step.c[2], t * t * t)));
      // along is where the chord starts, and it carries on from one curve piece to the next. A
      // straight piece from (0, 0) to (6, 0) with handles at 1 and 5 gives chords starting at 0,
      // 1.21875, 3 and 4.78125.
      pieces.push_back({last, q, run, along});
      along += Length(Sub(q, last));
      last = q;
    }
    last = step.c[2];
  }
}

void AddTrackLine(const Furnishing& c, const SkyContent& content, bool dots,
                  std::vector<TrackPiece>& pieces) {
  const double s = c.layout.scale;
  std::vector<SkyStar> places;
  // One place per track point, in the same order, so that the indexes in sources are valid for
  // content.track too.
  for (const SkyTrackPoint& p : content.track) places.push_back({p.alpha, p.delta, 0});
  int runIndex = 0;
  std::vector<std::vector<int>> sources;  // the track point of each run point
  const auto runs = SkyRuns(c.settings, c.layout, places, &sources);
  const std::vector<DaySpan> nearSun = NearSunSpans(c.settings, content.events);
  for (const auto& run : runs) {
    PageItem item = PathItem(Layer::Track, c.scheme.track, kTrackLine * s, true);
    SmoothThrough(item, run);
    // The placement keeps off the curve as drawn.
    AppendChords(item, runIndex, pieces);
    std::vector<double> days;
    for (int point : sources[runIndex]) days.push_back(content.track[point].day);
    // The item is moved away here, so its chords must have been taken before. days runs parallel
    // to the points of the run.
    AddTrackRun(c, nearSun, std::move(item), days);
    ++runIndex;
  }
  if (dots) {
    for (const SkyTrackPoint& p : content.track) {
      PageItem dot;
      dot.kind = PageItem::Kind::Disc;
      dot.layer = Layer::Track;
      dot.clipToSky = true;
      dot.colour = c.scheme.label;  // beads on the line, in the marks' colour
      int strip = 0;
      dot.centre = ProjectOnPage(c.settings, c.layout, p.alpha, p.delta, strip);
      dot.diameter = 1.5 * kTrackLine * s;
      c.page.items.push_back(std::move(dot));
    }
  }
}

void AddDayTicks(const Furnishing& c, const SkyContent& content,
                 const std::vector<TrackPiece>& pieces, Clutter& clutter) {
  const double s = c.layout.scale;
  // The points that carry a month mark or a tick already.
  std::vector<bool> taken(content.track.size(), false);
  for (const SkyMark& mark : content.marks)
    if (mark.point >= 0 && static_cast<std::size_t>(mark.point) < taken.size())
      taken[static_cast<std::size_t>(mark.point)] = true;
  PageItem item = PathItem(Layer::Track, c.scheme.label, kDayTickLine * s, true);
  for (int month = 1; month <= 12; ++month) {
    for (int day : {11, 21}) {
      const double jd = JulianDay(day, month, c.settings.year);
      // The binary search needs the track sorted by day.
      const auto at = std::lower_bound(content.track.begin(), content.track.end(), jd,
                                       [](const SkyTrackPoint& p, double d) { return p.day < d; });
      if (at == content.track.end()) continue;
      const auto i = static_cast<std::size_t>(at - content.track.begin());
      if (taken[i]) continue;
      // With points on the 5th and the 25th only, both the 11th and the 21st find the 25th;
      // marking it leaves one tick there.
      taken[i] = true;
      int strip = 0;
      const Point p = ProjectOnPage(c.settings, c.layout, at->alpha, at->delta, strip);
      if (!HoldingFrame(c.layout, {p.x, p.y, p.x, p.y}, 0)) continue;
      // Square to the nearest chord of the line as drawn.
      const TrackPiece* nearest = nullptr;
      double best = 1e300;
      for (const TrackPiece& piece : pieces) {
        const double d = DistanceToSegment(p, piece.a, piece.b);
        // Chords of almost no length are passed over, since the division by the length below would
        // fail on them.
        if (d < best && Length(Sub(piece.b, piece.a)) > 1e-9) {
          best = d;
          nearest = &piece;
        }
      }
      Point across{0, 1};
      if (nearest != nullptr) {
        const Point along = Sub(nearest->b, nearest->a);
        // The chord turned a quarter and brought to length 1: (3, 4) gives (-0.8, 0.6), and at
        // scale 1 the tick reaches (-0.48, 0.36) to one side and the opposite to the other.
        // Without a usable chord the tick stands upright.
        across = Mul(Point{-along.y, along.x}, 1 / Length(along));
      }
      const Point h = Mul(across, kDayTickHalf * s);
      MoveTo(item, Sub(p, h));
      LineTo(item, Add(p, h));
      // segA and segB are parallel lists: both must grow together, one end of the tick in each.
      clutter.segA.push_back(Sub(p, h));
      clutter.segB.push_back(Add(p, h));
    }
  }
  if (!item.steps.empty()) c.page.items.push_back(std::move(item));
}

}  // namespace traseu::almanac
