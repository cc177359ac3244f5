/*
 * Splits the planet's track into plain and near-Sun pieces. NearSunSpans turns the year's events
 * into stretches of days, and AddTrackRun cuts a run of curves wherever one of those days falls
 * inside a curve. Pieces holds the piece in hand: Start opens it, Curve extends it, and Finish
 * styles it and hands it to the page, after which Start must come before the next Curve.
 */
#include "almanac/near_sun_track.h"

#include <algorithm>

#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "ephemeris/apparent_longitude.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/near_sun.h"

namespace traseu::almanac {

namespace {

constexpr double kForever = 1e300;

// Each span is half open, so asking at the very day of a cut gives the state after it, which
// AddTrackRun relies on when it starts the next piece.
bool Inside(const std::vector<DaySpan>& spans, double day) {
  for (const DaySpan& span : spans)
    if (span.first <= day && day < span.end) return true;
  return false;
}

Colour Faded(const Colour& ink, const Colour& paper) {
  const double k = kNearSunFade;
  return {ink.r + (paper.r - ink.r) * k, ink.g + (paper.g - ink.g) * k,
          ink.b + (paper.b - ink.b) * k};
}

// The cubic from a through controls b, c to d split at u: left and right halves.
void SplitCubic(const Point q[4], double u, Point left[4], Point right[4]) {
  auto mix = [u](Point p, Point r) { return Add(p, Mul(Sub(r, p), u)); };
  const Point ab = mix(q[0], q[1]);
  const Point bc = mix(q[1], q[2]);
  const Point cd = mix(q[2], q[3]);
  const Point abc = mix(ab, bc);
  const Point bcd = mix(bc, cd);
  // The curve's own point at u, shared by both halves so that they join without a gap.
  const Point mid = mix(abc, bcd);
  left[0] = q[0];
  left[1] = ab;
  left[2] = abc;
  left[3] = mid;
  right[0] = mid;
  right[1] = bcd;
  right[2] = cd;
  right[3] = q[3];
}

// The pieces of one run as they are cut: the one being drawn, and whether it is near the Sun.
struct Pieces {
  const Furnishing& c;
  // A reference to the uncut run: it must outlive the pieces and stay unmoved while they are
  // copied from it.
  const PageItem& model;
  PageItem current;
  bool near = false;

  void Start(Point at, bool nearSun) {
    current = model;
    current.steps.clear();
    MoveTo(current, at);
    near = nearSun;
  }
  void Curve(const Point q[4]) {
    current.steps.push_back({PathStep::Kind::Curve, {q[1], q[2], q[3]}});
  }
  void Finish() {
    // A lone move draws nothing and is dropped.
    if (current.steps.size() < 2) return;
    if (near) LookNearSun(c, current);
    c.page.items.push_back(std::move(current));
  }
};

}  // namespace

void LookNearSun(const Furnishing& c, PageItem& item) {
  // Fades whatever colour the item has now, so a second call would fade it again.
  item.colour = Faded(item.colour, c.scheme.paper);
  item.dash = 1.0 * c.layout.scale;
  item.svgClass = "near-sun";
}

std::vector<DaySpan> NearSunSpans(const ChartSettings& settings,
                                  const std::vector<PlanetEvent>& events) {
  std::vector<const PlanetEvent*> crossings;
  for (const PlanetEvent& e : events) {
    if (e.kind == EventKind::NearSunBegins || e.kind == EventKind::NearSunEnds)
      crossings.push_back(&e);
  }
  bool inside = false;
  if (!crossings.empty()) {
    inside = crossings.front()->kind == EventKind::NearSunEnds;
  } else if (settings.planet >= 1 && settings.planet <= 7) {
    const double newYear = TerrestrialOfUniversal(JulianDay(1, 1, settings.year));
    inside = ApparentEclipticAt(settings.planet, newYear).elongation < kNearSunElongation;
  }
  std::vector<DaySpan> spans;
  // Open at both ends for now; if the first crossing is an end, the loop below closes it there.
  if (inside) spans.push_back({-kForever, kForever});
  // An end closes the latest span, so the events must come in order of time.
  for (const PlanetEvent* e : crossings) {
    const double day = TerrestrialOfUniversal(e->julianDayUT);
    if (e->kind == EventKind::NearSunBegins) {
      spans.push_back({day, kForever});
    } else if (!spans.empty()) {
      spans.back().end = day;
    }
  }
  return spans;
}

void AddTrackRun(const Furnishing& c, const std::vector<DaySpan>& spans, PageItem item,
                 const std::vector<double>& days) {
  // With no spans, or days that do not match the steps one to one, the run goes in whole and
  // unstyled.
  if (item.steps.size() < 2 || days.size() != item.steps.size() || spans.empty()) {
    c.page.items.push_back(std::move(item));
    return;
  }
  Pieces pieces{c, item, {}, false};
  Point from = item.steps[0].c[0];
  pieces.Start(from, Inside(spans, days[0]));
  for (std::size_t k = 1; k < item.steps.size(); ++k) {
    const PathStep& step = item.steps[k];
    Point q[4] = {from, step.c[0], step.c[1], step.c[2]};
    double done = days[k - 1];
    const double end = days[k];
    std::vector<double> cuts;
    for (const DaySpan& span : spans) {
      for (double t : {span.first, span.end})
        if (t > done && t < end) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    // Each cut splits what is left of the curve, so the cuts must rise and the fraction is taken
    // of the remaining days: from day 10 to 20, cuts at 12 and 16 split at 0.2 and then at 4 / 8 =
    // 0.5.
    for (double t : cuts) {
      Point left[4];
      Point right[4];
      SplitCubic(q, (t - done) / (end - done), left, right);
      pieces.Curve(left);
      pieces.Finish();
      pieces.Start(left[3], Inside(spans, t));
      // The right half becomes the curve still to be cut or drawn.
      std::copy(right, right + 4, q);
      done = t;
    }
    pieces.Curve(q);
    from = step.c[2];
  }
  pieces.Finish();
}

}  // namespace traseu::almanac
