#include "almanac/star_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/page_geometry.h"
#include "almanac/star_disc.h"
#include "almanac/text_face.h"
#include "sky/designation.h"
#include "sky/star_names.h"

namespace traseu::almanac {

namespace {

// The faintest stars named on the band and on a field, and lettered on the band.
constexpr double kBandNamed = 1.5;
constexpr double kFieldNamed = 3.0;
constexpr double kBandLettered = 3.5;
// The most discs of faint stars a name may hide.
constexpr int kHiddenMost = 3;

// One text to place beside a star.
struct StarText {
  double magnitude = 0;
  Point centre;       // the star's disc, mm
  double radius = 0;  // its ink
  std::string text;
  double size = 0;  // points
  TextSlant slant = TextSlant::Upright;
  bool mayHide = false;  // a name, which may hide a few faint stars
};

// The places of a box w by h beside a disc of radius r at the origin, as the box's upper left
// corners, nearest (by the box's centre) first: 8 around the disc d off it (right, left, above,
// below and the corners keep that order among equals), then the same 8 a step farther.
std::vector<Point> Places(double w, double h, double d, double step) {
  struct Candidate {
    Point corner;
    double distance;
  };
  std::vector<Point> corners;
  for (const double r : {d, d + step}) {
    const double k = r * std::sqrt(0.5);
    const double corner = std::hypot(k + w / 2, k + h / 2);
    std::vector<Candidate> ring = {
        {{r, -h / 2}, r + w / 2},      {{-r - w, -h / 2}, r + w / 2},  // right, left
        {{-w / 2, -r - h}, r + h / 2}, {{-w / 2, r}, r + h / 2},       // above, below
        {{k, -k - h}, corner},         {{k, k}, corner},               // upper, lower right
        {{-k - w, -k - h}, corner},    {{-k - w, k}, corner},          // upper, lower left
    };
    std::stable_sort(ring.begin(), ring.end(), [](const Candidate& a, const Candidate& b) {
      return a.distance < b.distance - 1e-9;
    });
    for (const Candidate& c : ring) corners.push_back(c.corner);
  }
  return corners;
}

// The text size on this paper, points.
double TextSize(double atA4, double scale) { return std::max(kLeastStarText, atA4 * scale); }

// Places one text beside its star; false when no place is clear.
bool PlaceOne(const Furnishing& c, const StarText& t, Clutter& clutter) {
  const double s = c.layout.scale;
  PageItem item = TextItem(c.face, Layer::StarNames, t.text, t.size, TextWeight::Normal, 0, 0,
                           c.scheme.starName, t.slant);
  item.haloWidth = 0.25 * s;
  item.haloColour = c.scheme.paper;
  const double w = item.box.Width();
  const double h = item.box.Height();
  const double d = t.radius + kStarTextGap * s;
  const double step = kStarTextStep * s;
  const std::vector<Point> places = Places(w, h, d, step);
  const double r = d + step;
  const Clutter near = Near(
      clutter, {t.centre.x - r - w, t.centre.y - r - h, t.centre.x + r + w, t.centre.y + r + h});
  // The first place that keeps kDiscClearance from every other disc, else the first that stays
  // off their ink; else, for a name, the one that hides the fewest discs too faint to carry a
  // text (kHiddenMost at most, none brighter).
  const double faint =
      StarDiameter(kLetteredMagnitude, c.settings.limitingMagnitude, c.layout.scale) / 2;
  std::vector<Box> boxes;
  for (const Point& corner : places)
    boxes.push_back({t.centre.x + corner.x, t.centre.y + corner.y, t.centre.x + corner.x + w,
                     t.centre.y + corner.y + h});
  const Box* chosen = nullptr;
  int chosenTier = 2 + kHiddenMost;
  for (const Box& box : boxes) {
    if (!HoldingFrame(c.layout, box, kClearance * s)) continue;
    if (!Clear(near, box, kClearance * s, kStarTextSpacing * s)) continue;
    int tier = 0;
    if (Crowding(near, box, kDiscClearance * s, 1) > 0) {
      tier = 1;
      int hidden = 0;
      for (std::size_t i = 0; i < near.softCentre.size(); ++i) {
        if (DistanceToBox(near.softCentre[i], box) >= near.softRadius[i]) continue;
        ++hidden;
        if (!t.mayHide || near.softRadius[i] >= faint) hidden = kHiddenMost + 1;
      }
      if (hidden > kHiddenMost) continue;
      tier += hidden;
    }
    if (tier < chosenTier) {
      chosen = &box;
      chosenTier = tier;
    }
    if (tier == 0) break;
  }
  if (chosen == nullptr) return false;
  MoveText(item, chosen->left - item.box.left, chosen->top - item.box.top);
  clutter.boxes.push_back(item.box);
  c.page.items.push_back(std::move(item));
  return true;
}

}  // namespace

void PlaceStarTexts(const Furnishing& c, const SkyContent& content, Clutter& clutter,
                    PlacementReport& report) {
  const double s = c.layout.scale;
  const bool band = c.layout.band;
  std::vector<StarText> names;
  std::vector<StarText> letters;
  for (const SkyStarId& id : content.starIds) {
    const SkyStar& star = content.stars[id.star];
    StarText t;
    t.magnitude = star.magnitude;
    int strip = 0;
    t.centre = ProjectOnPage(c.settings, c.layout, star.alpha, star.delta, strip);
    if (!HoldingFrame(c.layout, {t.centre.x, t.centre.y, t.centre.x, t.centre.y}, 0)) continue;
    t.radius = StarDiameter(star.magnitude, c.settings.limitingMagnitude, s) / 2;
    if (star.magnitude < (band ? kBandNamed : kFieldNamed)) {
      const std::string* name = FindStarName(content.finder.names, id.hip);
      if (name != nullptr) {
        StarText n = t;
        n.text = *name;
        n.size = TextSize(kStarNameSize, s);
        n.mayHide = true;
        names.push_back(n);
      }
    }
    const Designation d = ParseDesignation(id.designation);
    if (band && !(d.kind == DesignationKind::kGreek && star.magnitude < kBandLettered)) continue;
    if (d.kind == DesignationKind::kNone) continue;
    t.text = PrintedLetter(d);
    t.size = TextSize(d.kind == DesignationKind::kFlamsteed ? kStarNumberSize : kStarLetterSize, s);
    if (d.kind == DesignationKind::kLatin) t.slant = TextSlant::Italic;
    letters.push_back(t);
  }
  auto brighter = [](const StarText& a, const StarText& b) { return a.magnitude < b.magnitude; };
  std::stable_sort(names.begin(), names.end(), brighter);
  std::stable_sort(letters.begin(), letters.end(), brighter);
  for (const std::vector<StarText>* texts : {&names, &letters}) {
    for (const StarText& t : *texts) {
      if (PlaceOne(c, t, clutter)) {
        ++report.starTexts;
      } else {
        ++report.starTextsDropped;
      }
    }
  }
}

}  // namespace traseu::almanac
