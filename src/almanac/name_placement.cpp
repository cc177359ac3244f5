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

// Moves a name to the nearest place within reach (rings 0.5 mm apart) that lies inside the
// frame and is clear of near; false, the name unmoved, when there is none.
bool PlaceNear(const Furnishing& c, PageItem& item, const Clutter& near, double reach) {
  const double s = c.layout.scale;
  const double step = 0.5 * s;
  for (double r = 0; r <= reach; r += step) {
    const int turns = r == 0 ? 1 : static_cast<int>(std::ceil(2 * std::numbers::pi * r / step));
    for (int t = 0; t < turns; ++t) {
      const double angle = 2 * std::numbers::pi * t / turns;
      const Point d{r * std::cos(angle), r * std::sin(angle)};
      const Box box = Shift(item.box, d);
      if (!HoldingFrame(c.layout, box, kClearance * s)) continue;
      if (!Clear(near, box, kClearance * s, kTextGap * s)) continue;
      MoveText(item, d.x, d.y);
      return true;
    }
  }
  return false;
}

}  // namespace

void PlaceNames(const Furnishing& c, const SkyContent& content, const Clutter& faint,
                Clutter& clutter, PlacementReport& report) {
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
    const Box region = Grow(item.box, kNameReach * s);
    // First a place within half the reach that hides no star at all, then one anywhere
    // within reach clear of the bright ones.
    Clutter everyStar = clutter;
    everyStar.discCentre.insert(everyStar.discCentre.end(), faint.discCentre.begin(),
                                faint.discCentre.end());
    everyStar.discRadius.insert(everyStar.discRadius.end(), faint.discRadius.begin(),
                                faint.discRadius.end());
    bool placed = PlaceNear(c, item, Near(everyStar, region), kNameReach * s / 2);
    if (!placed) placed = PlaceNear(c, item, Near(clutter, region), kNameReach * s);
    if (!placed) {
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
