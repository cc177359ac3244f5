/*
 * Finds a free corner on a one-frame page and draws a small chart of the wider sky there.
 * ChooseLocatorBox tries corners at shrinking sizes and yields a box; AddLocator takes such a box,
 * has LocatorWindow work out which stretch of sky fills it, and places the sky's points through
 * that window. The items are unclipped, so the drawing steps themselves have to stay within the
 * box. They are appended to c.page.items in one layer, from the paper up to the border, and the
 * centres of the discs drawn are gathered on the way, which is why AddLocatorNames runs after the
 * stars.
 */
#include "almanac/locator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "almanac/ecliptic.h"
#include "almanac/milky_way_layer.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/star_labels.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// How far the segment a-b passes from the box, mm: 0 when it meets it.
double SegmentToBox(Point a, Point b, const Box& box) {
  if (SegmentMeetsBox(a, b, box)) return 0;
  // When the two do not meet, the shortest gap starts either at an end of the segment or at a
  // corner of the box, so these six distances are enough.
  double d = std::min(DistanceToBox(a, box), DistanceToBox(b, box));
  const Point corners[4] = {
      {box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
  // The ends alone would overstate the gap where a segment slants past a corner: for a box from
  // (0, 0) to (10, 10) and a segment from (8, 20) to (20, 8), both ends are 10 away but the corner
  // (10, 10) only about 5.7.
  for (const Point& p : corners) d = std::min(d, DistanceToSegment(p, a, b));
  return d;
}

// A path of the points, closed when closed.
void AddRun(PageItem& item, const std::vector<Point>& run, bool closed) {
  // The run must hold at least one point, as its first is read unchecked.
  MoveTo(item, run[0]);
  for (std::size_t i = 1; i < run.size(); ++i) LineTo(item, run[i]);
  if (closed) LineTo(item, run[0]);
}

std::vector<Point> Corners(const Box& b) {
  return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

// The right ascension taken round by whole turns to lie nearest the window's middle.
double NearMiddle(const SkyWindow& w, double alpha) {
  const double middle = (w.alphaLeft + w.alphaRight) / 2;
  // With the middle at 23.5 h, a star at 0.5 h becomes 24.5 h and lands one hour from the middle
  // instead of 23 hours away.
  return alpha + 24 * std::round((middle - alpha) / 24);
}

// The disc of a star of the inset, mm: kLocatorDisc at kLocatorMagnitude, 0.35 mm more a
// magnitude, at most 2 mm (times the scale above kLocatorDisc).
double LocatorDisc(double magnitude, double s) {
  // The clamp keeps a star fainter than the limit at the least disc. At scale 1, two magnitudes
  // brighter gives 0.3 + 0.7 = 1 mm, and five gives 2.05 mm, which the cap cuts to 2.
  const double brighter = std::clamp(kLocatorMagnitude - magnitude, 0.0, 5.0);
  return std::min(kLocatorDisc + 0.35 * s * brighter, 2.0 * s);
}

// The figures' names in the inset, small: each at the middle of its segments' ends that lie in
// the window, or the nearest of a few places around it inside the box that keeps off the names
// before it and the discs' centres; left out when none does.
void AddLocatorNames(const Furnishing& c, const SkyContent& content, const SkyWindow& w,
                     const std::vector<Point>& discs) {
  const double s = c.layout.scale;
  const Box room = Grow(w.box, -0.8 * s);
  std::vector<Box> taken;
  for (const SkyFigure& figure : content.wholeFigures) {
    Point sum;
    int count = 0;
    for (const SkySegment& seg : figure.segments) {
      // An end shared by two segments counts twice, so the middle leans towards the figure's
      // joints.
      for (const SkyPlace& p :
           {SkyPlace{seg.alpha1, seg.delta1}, SkyPlace{seg.alpha2, seg.delta2}}) {
        const Point q = OnWindow(w, NearMiddle(w, p.alpha), p.delta);
        if (DistanceToBox(q, w.box) > 0) continue;
        sum = Add(sum, q);
        ++count;
      }
    }
    // A single end in the window is too little of a figure to name; the test also keeps the
    // division below from a count of zero.
    if (count < 2) continue;
    const Point at = Mul(sum, 1.0 / count);
    PageItem item = TextItem(c.face, Layer::Locator, figure.name,
                             std::max(kLeastStarText, kLocatorNameSize * s), TextWeight::Normal, 0,
                             0, c.scheme.name);
    item.haloWidth = 0.2 * s;
    item.haloColour = c.scheme.paper;
    MoveText(item, at.x - (item.box.left + item.box.right) / 2,
             at.y - (item.box.top + item.box.bottom) / 2);
    // One step is the text's height and a little more, so a name moved up or down by it clears a
    // name of the same height at the first place.
    const double h = item.box.Height() + 0.6 * s;
    // The order is the preference, as the first place that passes wins: the middle, then up, down,
    // left, right, then two steps up and down.
    const Point moves[] = {{0, 0}, {0, -h}, {0, h}, {-h, 0}, {h, 0}, {0, -2 * h}, {0, 2 * h}};
    for (const Point& d : moves) {
      // Each try shifts a copy of the box; the item itself moves once, when a place is found.
      const Box box = Shift(item.box, d);
      if (!Inside(box, room)) continue;
      bool clear = true;
      // Side by side, names need more than a word's space, or two read as one.
      for (const Box& t : taken)
        clear =
            clear &&
            !Overlap({t.left - 2 * s, t.top - 0.5 * s, t.right + 2 * s, t.bottom + 0.5 * s}, box);
      for (const Point& p : discs) clear = clear && DistanceToBox(p, box) > 0.3 * s;
      if (!clear) continue;
      MoveText(item, d.x, d.y);
      // The box has to be noted before the item is moved into the page.
      taken.push_back(item.box);
      c.page.items.push_back(std::move(item));
      break;
    }
  }
}

}  // namespace

SkyWindow LocatorWindow(const ChartSettings& settings, const Box& box) {
  // The floor takes over beyond about 87 degrees of declination, where dividing by the true cosine
  // would stretch the window over ever more hours.
  const double cosine = std::max(std::cos(settings.centreDelta * std::numbers::pi / 180), 0.05);
  const double aspect = box.Width() / box.Height();
  // Degrees across and up, in the box's proportions.
  double wide = std::max({kLocatorSkyWide, 2.0 * settings.fieldAlpha * 15 * cosine,
                          2.0 * settings.fieldDelta * aspect});
  // In a 4 : 3 box a small field gets 40 by 30 degrees; a field of 2 h by 20 degrees on the
  // equator asks for 60 across, and so 45 up.
  wide = std::max(wide, kLocatorSkyHigh * aspect);
  const double high = wide / aspect;
  SkyWindow w;
  w.box = box;
  const double hours = wide / 15 / cosine / 2;
  // Right ascension grows to the left. The edges may pass 0 h or 24 h and are left so, which keeps
  // the window unbroken; NearMiddle brings the places round to match.
  w.alphaLeft = settings.centreAlpha + hours;
  w.alphaRight = settings.centreAlpha - hours;
  // Near a pole only one side is cut: a centre at 80 with 30 degrees up gives 65 to 89, so the
  // centre is no longer halfway.
  w.deltaTop = std::min(settings.centreDelta + high / 2, 89.0);
  w.deltaBottom = std::max(settings.centreDelta - high / 2, -89.0);
  return w;
}

bool ChooseLocatorBox(const Furnishing& c, const SkyContent& content,
                      const std::vector<TrackPiece>& pieces, Box& box) {
  if (c.layout.band || c.layout.frames != 1) return false;
  const double s = c.layout.scale;
  const Box& f = c.layout.frame[0];
  // The first size with a free corner ends the search, however many stars it hides; a smaller one
  // is not weighed against it.
  for (const double size : {1.0, 0.8, 0.6}) {
    // On paper 210 mm wide the tries are 42 by 31.5, 33.6 by 25.2 and 25.2 by 18.9 mm.
    const double w = kLocatorShare * c.layout.width * size;
    const double h = w * 3 / 4;
    if (w > f.Width() / 2 || h > f.Height() / 2) continue;
    const Box corners[4] = {{f.left, f.top, f.left + w, f.top + h},
                            {f.right - w, f.top, f.right, f.top + h},
                            {f.left, f.bottom - h, f.left + w, f.bottom},
                            {f.right - w, f.bottom - h, f.right, f.bottom}};
    int best = -1;
    int bestHidden = 0;
    for (int k = 0; k < 4; ++k) {
      // Without track pieces this stays huge and each corner counts as free.
      double near = 1e300;
      for (const TrackPiece& piece : pieces)
        near = std::min(near, SegmentToBox(piece.a, piece.b, corners[k]));
      if (near < kLocatorRoom * s) continue;
      int hidden = 0;
      for (const SkyStar& star : content.stars) {
        // Written as a negation so that a magnitude that is not a number is passed over too.
        if (!(star.magnitude < kLocatorMagnitude)) continue;
        int strip = 0;
        const Point p = ProjectOnPage(c.settings, c.layout, star.alpha, star.delta, strip);
        if (DistanceToBox(p, corners[k]) == 0) ++hidden;
      }
      // The strict comparison keeps the earlier corner on a tie: counts of 5, 3, 3, 4 choose the
      // top right.
      if (best < 0 || hidden < bestHidden) {
        best = k;
        bestHidden = hidden;
      }
    }
    if (best >= 0) {
      box = corners[best];
      return true;
    }
  }
  return false;
}

void AddLocator(const Furnishing& c, const SkyContent& content, const Box& box) {
  const double s = c.layout.scale;
  const SkyWindow w = LocatorWindow(c.settings, box);
  PageItem paper = PathItem(Layer::Locator, c.scheme.paper, 0, false);
  paper.fill = true;
  // Left open, since filling closes a path by itself.
  AddRun(paper, Corners(box), false);
  c.page.items.push_back(std::move(paper));
  // No room beyond the box and no clipping, unlike the main chart's call: nothing would trim a
  // ring that ran past the inset's edge.
  AddMilkyWayOn(c, content.finder.milkyWay, {w}, 0, Layer::Locator, false);

  PageItem ecliptic = PathItem(Layer::Locator, c.scheme.ecliptic, 0.4 * kMmPerPoint * s, false);
  ecliptic.dash = 1.0 * s;
  for (const auto& run : LineOnWindow(w, EclipticPlaces(), 0)) AddRun(ecliptic, run, false);
  if (!ecliptic.steps.empty()) c.page.items.push_back(std::move(ecliptic));

  PageItem figures = PathItem(Layer::Locator, c.scheme.figure, 0.3 * kMmPerPoint * s, false);
  for (const SkyFigure& figure : content.wholeFigures) {
    for (const SkySegment& seg : figure.segments) {
      const std::vector<SkyPlace> line = {{seg.alpha1, seg.delta1}, {seg.alpha2, seg.delta2}};
      for (const auto& run : LineOnWindow(w, line, 0)) AddRun(figures, run, false);
    }
  }
  if (!figures.steps.empty()) c.page.items.push_back(std::move(figures));

  // The field's outline, cut to the inset where the field is larger.
  const double a = c.settings.fieldAlpha / 2;
  const double d = c.settings.fieldDelta / 2;
  const double a0 = c.settings.centreAlpha;
  const double d0 = c.settings.centreDelta;
  // The first corner is repeated at the end so that the loop below gets all four sides. The right
  // ascensions need no NearMiddle, being offsets from the same centre as the window's.
  const std::vector<SkyPlace> outline = {
      {a0 + a, d0 + d}, {a0 - a, d0 + d}, {a0 - a, d0 - d}, {a0 + a, d0 - d}, {a0 + a, d0 + d}};
  PageItem field = PathItem(Layer::Locator, c.scheme.track, 0.7 * kMmPerPoint * s, false);
  for (std::size_t i = 1; i < outline.size(); ++i) {
    Point p = OnWindow(w, outline[i - 1].alpha, outline[i - 1].delta);
    Point q = OnWindow(w, outline[i].alpha, outline[i].delta);
    // A side wholly outside has to be dropped before its ends are pulled in, or it would be drawn
    // along the inset's edge.
    if (!SegmentMeetsBox(p, q, box)) continue;
    // Pulling each end to the box cuts a level or upright side exactly; a slanting one would be
    // bent off its line.
    p = NearestInBox(p, box);
    q = NearestInBox(q, box);
    AddRun(field, {p, q}, false);
  }
  if (!field.steps.empty()) c.page.items.push_back(std::move(field));

  std::vector<Point> discs;
  for (const SkyStar& star : content.locatorStars) {
    const Point p = OnWindow(w, NearMiddle(w, star.alpha), star.delta);
    PageItem disc;
    disc.kind = PageItem::Kind::Disc;
    disc.layer = Layer::Locator;
    disc.colour = c.scheme.star;
    disc.centre = p;
    disc.diameter = LocatorDisc(star.magnitude, s);
    disc.haloWidth = 0.15 * s;
    disc.haloColour = c.scheme.paper;
    // The halo counts in the radius, and a disc that would cross the edge is left out whole. Only
    // discs that pass are noted, so names do not dodge stars that are not drawn.
    const double r = disc.diameter / 2 + disc.haloWidth;
    if (!Inside({p.x - r, p.y - r, p.x + r, p.y + r}, box)) continue;
    discs.push_back(p);
    c.page.items.push_back(std::move(disc));
  }
  AddLocatorNames(c, content, w, discs);

  PageItem border = PathItem(Layer::Locator, c.scheme.frame, 0.5 * kMmPerPoint * s, false);
  // A stroke lies half on each side of its path, so the path goes in by half the line's width to
  // keep the border within the box.
  const double inset = border.lineWidth / 2;
  AddRun(border, Corners(Grow(box, -inset)), true);
  c.page.items.push_back(std::move(border));
}

}  // namespace traseu::almanac
