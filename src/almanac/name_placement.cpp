#include "almanac/name_placement.h"

#include <cmath>
#include <numbers>

#include "almanac/page_geometry.h"
#include "almanac/page_layout.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kNameSize = 6.0;   // points
constexpr double kNameReach = 12;   // how far a name may move from its figure's middle
constexpr double kNameSpace = 1.5;  // more across, beside a name
constexpr double kCrowdedDisc = 6;  // the cost of a star disc within kDiscClearance of a name

// Moves a name to the place within reach (rings 0.5 mm apart) inside the frame and clear of
// near of least cost: its distance, and kCrowdedDisc for each star disc within kDiscClearance;
// false, the name unmoved, when none is clear.
bool PlaceNear(const Furnishing& c, PageItem& item, const Clutter& near, double reach) {
  const double s = c.layout.scale;
  const double step = 0.5 * s;
  double best = 1e300;
  Point chosen;
  for (double r = 0; r <= reach && r < best; r += step) {
    const int turns = r == 0 ? 1 : static_cast<int>(std::ceil(2 * std::numbers::pi * r / step));
    for (int t = 0; t < turns; ++t) {
      const double angle = 2 * std::numbers::pi * t / turns;
      const Point d{r * std::cos(angle), r * std::sin(angle)};
      const Box box = Shift(item.box, d);
      if (!HoldingFrame(c.layout, box, kClearance * s)) continue;
      // Counting stops where the cost is sure to reach best: one disc past the bound.
      const double bound = (best - r) / (kCrowdedDisc * s);
      const int enough = bound < 1e9 ? static_cast<int>(std::ceil(bound)) + 1 : 1000000000;
      const double cost = r + kCrowdedDisc * s * Crowding(near, box, kDiscClearance * s, enough);
      if (cost >= best) continue;
      if (!Clear(near, box, kClearance * s, kTextGap * s)) continue;
      best = cost;
      chosen = d;
    }
  }
  if (best == 1e300) return false;
  MoveText(item, chosen.x, chosen.y);
  return true;
}

}  // namespace

void PlaceNames(const Furnishing& c, const SkyContent& content, Clutter& clutter,
                PlacementReport& report) {
  if (!content.figureNames) return;
  const double s = c.layout.scale;
  for (const SkyFigure& figure : content.figures) {
    if (figure.name.empty()) continue;
    // The middle of the figure's drawn points that lie in the frame.
    Point sum;
    int count = 0;
    for (const SkyStar& p : figure.namePoints) {
      int strip = 0;
      const Point q = ProjectOnPage(c.settings, c.layout, p.alpha, p.delta, strip);
      if (!HoldingFrame(c.layout, {q.x, q.y, q.x, q.y}, 0)) continue;
      sum = Add(sum, q);
      ++count;
    }
    if (count == 0) continue;
    const Point anchor = Mul(sum, 1.0 / count);
    PageItem item = TextItem(c.face, Layer::Names, figure.name, kNameSize * s, TextWeight::Normal,
                             0, 0, c.scheme.name);
    MoveText(item, anchor.x - (item.box.left + item.box.right) / 2,
             anchor.y - (item.box.top + item.box.bottom) / 2);
    item.haloWidth = 0.3 * s;
    item.haloColour = c.scheme.paper;
    if (!PlaceNear(c, item, Near(clutter, Grow(item.box, kNameReach * s)), kNameReach * s)) {
      ++report.namesDropped;
      continue;
    }
    ++report.names;
    // Side by side, two names need more than a word's space between them, or "Scutum" and
    // "Serpens Cauda" read as one name.
    Box keep = item.box;
    keep.left -= kNameSpace * s;
    keep.right += kNameSpace * s;
    clutter.boxes.push_back(keep);
    c.page.items.push_back(std::move(item));
  }
}

}  // namespace traseu::almanac
