#include "almanac/track_line.h"

#include "almanac/near_sun_track.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"

namespace traseu::almanac {

namespace {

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

}  // namespace

void AddTrackLine(const Furnishing& c, const SkyContent& content, bool dots,
                  std::vector<TrackPiece>& pieces) {
  const double s = c.layout.scale;
  std::vector<SkyStar> places;
  for (const SkyTrackPoint& p : content.track) places.push_back({p.alpha, p.delta, 0});
  int runIndex = 0;
  std::vector<std::vector<int>> sources;  // the track point of each run point
  const auto runs = SkyRuns(c.settings, c.layout, places, &sources);
  const std::vector<DaySpan> nearSun = NearSunSpans(c.settings, content.events);
  for (const auto& run : runs) {
    PageItem item = PathItem(Layer::Track, c.scheme.track, kTrackLine * s, true);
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
        pieces.push_back({last, q, runIndex, along});
        along += Length(Sub(q, last));
        last = q;
      }
      last = step.c[2];
    }
    std::vector<double> days;
    for (int point : sources[runIndex]) days.push_back(content.track[point].day);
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

}  // namespace traseu::almanac
