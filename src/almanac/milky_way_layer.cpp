/*
 * Turns the rings of the Milky Way into filled paths, one item for each level that has something
 * to show, coloured by MilkyWayColour. AddMilkyWay is the main chart's use of AddMilkyWayOn, which
 * takes any windows and layer.
 */
#include "almanac/milky_way_layer.h"

#include <algorithm>

#include "almanac/page_items.h"

namespace traseu::almanac {

Colour MilkyWayColour(const Scheme& scheme, int level, int top) {
  // Level 2 of 3 gives 0.5, halfway between the two colours; a lone level gets the dense colour,
  // which also avoids dividing by zero.
  const double t = top > 1 ? std::clamp((level - 1.0) / (top - 1.0), 0.0, 1.0) : 1.0;
  const Colour& a = scheme.milkyWayFaint;
  const Colour& b = scheme.milkyWayDense;
  return {a.r + t * (b.r - a.r), a.g + t * (b.g - a.g), a.b + t * (b.b - a.b)};
}

void AddMilkyWayOn(const Furnishing& c, const MilkyWay& milkyWay,
                   const std::vector<SkyWindow>& windows, double room, Layer layer, bool clip) {
  int top = 0;
  for (const MilkyWayRing& ring : milkyWay.rings) top = std::max(top, ring.level);
  const double minStep = 0.1 * c.layout.scale;
  // Levels rise so that denser fills are added after the fainter ones; rings below level 1 are not
  // drawn.
  for (int level = 1; level <= top; ++level) {
    PageItem item = PathItem(layer, MilkyWayColour(c.scheme, level, top), 0, clip);
    item.fill = true;
    for (const MilkyWayRing& ring : milkyWay.rings) {
      if (ring.level != level) continue;
      for (const SkyWindow& w : windows) {
        for (const std::vector<Point>& polygon : RingOnWindow(w, ring.points, room, minStep)) {
          MoveTo(item, polygon[0]);
          for (std::size_t i = 1; i < polygon.size(); ++i) LineTo(item, polygon[i]);
        }
      }
    }
    if (!item.steps.empty()) c.page.items.push_back(std::move(item));
  }
}

void AddMilkyWay(const Furnishing& c, const MilkyWay& milkyWay) {
  AddMilkyWayOn(c, milkyWay, FrameWindows(c.settings, c.layout), 1.0 * c.layout.scale,
                Layer::MilkyWay, true);
}

}  // namespace traseu::almanac
