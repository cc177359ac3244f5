#include "almanac/date_marks.h"

#include <algorithm>
#include <cmath>

#include "almanac/clutter.h"
#include "almanac/page_geometry.h"

namespace traseu::almanac {

namespace {

// The unit vector from mark m's point towards the nearest point of another leg of the track
// within kOtherLegNear, or zero when there is none. Another leg is a part of the line that
// comes back: another run, or one farther along the line than twice its distance and 1 mm
// more, so that the turn of a loop is still the mark's own stretch but the leg beside it,
// however thin the loop, is not.
Point TowardsOtherLeg(const MarkPlace& m, const std::vector<TrackPiece>& pieces, double s) {
  double nearest = kOtherLegNear * s;
  Point towards;
  for (const TrackPiece& piece : pieces) {
    const Point q = NearestOnSegment(m.point, piece.a, piece.b);
    const Point d = Sub(q, m.point);
    const double distance = Length(d);
    if (distance >= nearest || distance < 1e-9) continue;
    const double apart = std::min(std::fabs(piece.along - m.along),
                                  std::fabs(piece.along + Length(Sub(piece.b, piece.a)) - m.along));
    if (piece.run == m.run && apart <= 2 * distance + 1.0 * s) continue;
    nearest = distance;
    towards = Mul(d, 1 / distance);
  }
  return towards;
}

// The unit vector from mark m's point into the track's turn when the line kOwnStretch before
// and after the mark lies on one side of it (the end of a loop), else zero.
Point IntoTurn(const MarkPlace& m, const std::vector<TrackPiece>& pieces, double s) {
  const double reach = kOwnStretch * s;
  const TrackPiece* before = nullptr;
  const TrackPiece* after = nullptr;
  for (const TrackPiece& piece : pieces) {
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
Point Neighbour(const Furnishing& c, double alpha, double delta, double near, int strip) {
  if (alpha - near > 12) alpha -= 24;
  if (alpha - near < -12) alpha += 24;
  return ProjectInStrip(c.settings, c.layout, alpha, delta, strip);
}

}  // namespace

void LocateMarks(const Furnishing& c, const SkyContent& content,
                 const std::vector<TrackPiece>& pieces, DateMarks& marks) {
  const double s = c.layout.scale;
  for (const SkyMark& mark : content.marks) {
    if (mark.k < 1 || mark.k > 13) continue;
    MarkPlace& m = marks[static_cast<std::size_t>(mark.k)];
    const SkyTrackPoint& p = content.track[static_cast<std::size_t>(mark.point)];
    m.point = ProjectOnPage(c.settings, c.layout, p.alpha, p.delta, m.strip);
    if (!HoldingFrame(c.layout, {m.point.x, m.point.y, m.point.x, m.point.y}, 0)) continue;
    m.shown = true;
    m.text = mark.text;
    const std::size_t i = static_cast<std::size_t>(mark.point);
    const SkyTrackPoint& before = content.track[i > 0 ? i - 1 : i];
    const SkyTrackPoint& after = content.track[i + 1 < content.track.size() ? i + 1 : i];
    const Point a = Neighbour(c, before.alpha, before.delta, p.alpha, m.strip);
    const Point b = Neighbour(c, after.alpha, after.delta, p.alpha, m.strip);
    const Point along = Sub(b, a);
    const double length = Length(along);
    m.across = length > 1e-9 ? Point{-along.y / length, along.x / length} : Point{0, 1};
    // Where the mark lies along the drawn line: the nearest piece.
    double nearest = 1e300;
    for (const TrackPiece& piece : pieces) {
      const double d = DistanceToSegment(m.point, piece.a, piece.b);
      if (d < nearest) {
        nearest = d;
        m.run = piece.run;
        m.along = piece.along;
      }
    }
    const Point leg = TowardsOtherLeg(m, pieces, s);
    m.besideLeg = leg.x != 0 || leg.y != 0;
    const Point inward = Add(IntoTurn(m, pieces, s), leg);
    const double inwardLength = Length(inward);
    m.inward = inwardLength > 1e-9 ? Mul(inward, 1 / inwardLength) : Point{};
  }
}

}  // namespace traseu::almanac
