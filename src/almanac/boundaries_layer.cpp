/*
 * Gathers the boundary runs falling on each window into one dashed path, appended to the page in
 * window order.
 */
#include "almanac/boundaries_layer.h"

#include "almanac/page_items.h"
#include "almanac/sky_window.h"

namespace traseu::almanac {

void AddBoundaries(const Furnishing& c, const Boundaries& boundaries) {
  const double s = c.layout.scale;
  for (const SkyWindow& w : FrameWindows(c.settings, c.layout)) {
    PageItem item = PathItem(Layer::Boundaries, c.scheme.boundary, kBoundaryLine * s, true);
    item.dash = kBoundaryDot * s;
    for (const BoundaryLine& line : boundaries.lines) {
      for (const std::vector<Point>& run : LineOnWindow(w, line.points, 1.0 * s)) {
        // A fresh MoveTo keeps separate runs unjoined; run[0] relies on every run having a point.
        MoveTo(item, run[0]);
        for (std::size_t i = 1; i < run.size(); ++i) LineTo(item, run[i]);
      }
    }
    // A window that no boundary reaches adds nothing.
    if (!item.steps.empty()) c.page.items.push_back(std::move(item));
  }
}

}  // namespace traseu::almanac
