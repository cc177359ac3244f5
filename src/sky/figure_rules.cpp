/*
 * Decides which segments of a constellation figure are drawn and which points take part in placing
 * its name. The field layout judges by the hour offsets px, any other layout by pixels. NameSideOf
 * settles one side of the wrap for the whole figure, and OnNameSide then tests single points
 * against it.
 */
#include "sky/figure_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/field.h"

namespace traseu {

namespace {

constexpr double kWrapHours = 12;

}  // namespace

bool KeepFigureSegment(const ChartSettings& settings, const PixelGrid& grid, const FigurePoint& a,
                       const FigurePoint& b) {
  // Ends at px 11 and -11.5 lie 22.5 hours apart, so that segment is dropped.
  if ((settings.layout == Layout::Field)) return !(std::fabs(a.px - b.px) > kWrapHours);
  // The differences of two 16-bit points are squared as reals, so nothing overflows.
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy) < grid.maxY / 2;  // integer halving: 239 for 479
}

bool CountsForFigureName(const ChartSettings& settings, const FigurePoint& p, bool first) {
  if ((settings.layout == Layout::Field)) {
    return FieldContains(p.px, p.py, settings.fieldAlpha, settings.fieldDelta);
  }
  return !first || (std::abs(p.x) < 1000 && std::abs(p.y) < 1000);
}

FigureNameSide NameSideOf(const ChartSettings& settings, const FigurePoint* points, int count) {
  FigureNameSide side;
  side.field = (settings.layout == Layout::Field) && count > 0;
  if (!side.field) return side;
  side.firstPx = points[0].px;
  int near = 0;
  for (int i = 0; i < count; ++i) near += !(std::fabs(points[i].px - side.firstPx) > kWrapHours);
  // With 5 points, 2 of them near the first, 4 >= 5 fails and the far side wins.
  side.firstSide = 2 * near >= count;
  return side;
}

bool OnNameSide(const FigureNameSide& side, const FigurePoint& p) {
  if (!side.field) return true;
  return !(std::fabs(p.px - side.firstPx) > kWrapHours) == side.firstSide;
}

}  // namespace traseu
