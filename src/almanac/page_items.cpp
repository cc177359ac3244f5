/*
 * Builds path items step by step, and turns sky places into the page polylines such paths are
 * drawn from. SkyRuns projects the places in order, starting a new run at each break, and keeps
 * the source indices in step with the points.
 */
#include "almanac/page_items.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace traseu::almanac {

PageItem PathItem(Layer layer, const Colour& colour, double width, bool clip) {
  PageItem item;
  item.kind = PageItem::Kind::Path;
  item.layer = layer;
  item.colour = colour;
  item.lineWidth = width;
  item.clipToSky = clip;
  return item;
}

// Only the first of a step's three points is used for a move or a line.
void MoveTo(PageItem& item, Point p) { item.steps.push_back({PathStep::Kind::Move, {p, {}, {}}}); }
void LineTo(PageItem& item, Point p) { item.steps.push_back({PathStep::Kind::Line, {p, {}, {}}}); }

PageItem LineItem(Layer layer, const Colour& colour, double width, Point a, Point b, bool clip) {
  PageItem item = PathItem(layer, colour, width, clip);
  MoveTo(item, a);
  LineTo(item, b);
  return item;
}

std::vector<std::vector<Point>> SkyRuns(const ChartSettings& settings, const PageLayout& layout,
                                        const std::vector<SkyStar>& places,
                                        std::vector<std::vector<int>>* sources) {
  std::vector<std::vector<Point>> runs;
  std::vector<std::vector<int>> from;
  // Here sources is left as it was, not emptied.
  if (places.empty() || layout.frames == 0) return runs;
  int strip = 0;
  Point p = ProjectOnPage(settings, layout, places[0].alpha, places[0].delta, strip);
  runs.push_back({p});
  from.push_back({0});
  for (std::size_t i = 1; i < places.size(); ++i) {
    const int at = static_cast<int>(i);
    int next = 0;
    const Point q = ProjectOnPage(settings, layout, places[i].alpha, places[i].delta, next);
    if (layout.band && next != strip) {
      // The right ascensions taken across the 0h seam, so that each side runs on smoothly.
      double a = places[i].alpha;
      // From 23.5h to 0.5h, a becomes 24.5, just past the upper strip's left edge, and b below
      // becomes -0.5, just past the lower one's right edge.
      if (a - places[i - 1].alpha > 12) a -= 24;
      if (a - places[i - 1].alpha < -12) a += 24;
      double b = places[i - 1].alpha;
      if (b - places[i].alpha > 12) b -= 24;
      if (b - places[i].alpha < -12) b += 24;
      runs.back().push_back(ProjectInStrip(settings, layout, a, places[i].delta, strip));
      from.back().push_back(at);
      // The step across is thus held twice, once in each strip's run.
      runs.push_back({ProjectInStrip(settings, layout, b, places[i - 1].delta, next), q});
      from.push_back({at - 1, at});
    } else if (!layout.band && std::fabs(q.x - p.x) > layout.frame[0].Width() * 12 /
                                                          std::max(settings.fieldAlpha, 1e-9)) {
      // The step is wider than 12 hours of the field, so nothing joins its ends. A run may be left
      // with a single point.
      runs.push_back({q});
      from.push_back({at});
    } else {
      runs.back().push_back(q);
      from.back().push_back(at);
    }
    p = q;
    strip = next;
  }
  if (sources != nullptr) *sources = std::move(from);
  return runs;
}

}  // namespace traseu::almanac
