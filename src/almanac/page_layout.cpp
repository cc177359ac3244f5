#include "almanac/page_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/band.h"
#include "geometry/field.h"

namespace traseu::almanac {

void LayOutPage(const ChartSettings& settings, double width, double height, int canvasWidth,
                int canvasHeight, PageLayout& layout) {
  layout = PageLayout{};
  layout.width = width;
  layout.height = height;
  layout.scale = std::min(width, height) / 210.0;
  const double s = layout.scale;
  const double m = layout.margin;
  layout.title = {m, m, width - m, m + 14 * s};
  const int maxX = canvasWidth - 1;
  const int maxY = canvasHeight - 1;
  const double top = layout.title.bottom + 2 * s;
  if ((settings.layout == Layout::Band)) {
    layout.band = true;
    layout.frames = 2;
    // Hour labels above the upper strip and below the lower one, declination labels at the
    // right, hour ticks into the gap between the strips.
    const double left = m + 2 * s;
    const double right = width - m - 11 * s;
    const double hourRow = 4.5 * s;
    const double gap = 5 * s;
    const double stripHeight = (height - m - top - 2 * hourRow - gap) / 2;
    layout.frame[0] = {left, top + hourRow, right, top + hourRow + stripHeight};
    layout.frame[1] = {left, layout.frame[0].bottom + gap, right,
                       layout.frame[0].bottom + gap + stripHeight};
    layout.classicWidth = maxX - 2 * settings.margin;
    layout.classicHeight = maxY / 2.0 - settings.margin - 15;
  } else if ((settings.layout == Layout::Field)) {
    layout.frames = 1;
    const double aspect = settings.fieldAlpha * 15 *
                          std::cos(settings.centreDelta * std::numbers::pi / 180) /
                          settings.fieldDelta;
    // Declination labels at the right, right ascension labels below.
    const double availLeft = m + 2 * s;
    const double availRight = width - m - 24 * s;
    const double availTop = top + 2 * s;
    const double availBottom = height - m - 6 * s;
    double w = availRight - availLeft;
    double h = w / aspect;
    if (h > availBottom - availTop) {
      h = availBottom - availTop;
      w = h * aspect;
    }
    // Centred across, right under the title: the room a wide field leaves is at the foot.
    const double cx = (availLeft + availRight) / 2;
    layout.frame[0] = {cx - w / 2, availTop, cx + w / 2, availTop + h};
    layout.classicWidth = maxX - 2 * settings.margin;
    layout.classicHeight = maxY - 2 * settings.margin - 40;
  }
  if (!(layout.classicWidth > 0)) layout.classicWidth = 1;
  if (!(layout.classicHeight > 0)) layout.classicHeight = 1;
}

Point ProjectInStrip(const ChartSettings& settings, const PageLayout& layout, double alpha,
                     double delta, int strip) {
  if (!layout.band) {
    int ignored = 0;
    return ProjectOnPage(settings, layout, alpha, delta, ignored);
  }
  const Box& f = layout.frame[strip];
  const double x = BandOffsetX(alpha, f.Width()) - strip * f.Width();
  const double y = BandOffsetY(delta, f.Height(), settings.deltamax);
  return {f.left + x, f.top + y};
}

Point ProjectOnPage(const ChartSettings& settings, const PageLayout& layout, double alpha,
                    double delta, int& strip) {
  strip = 0;
  if (layout.band) {
    // The strip is chosen in reals: 12h itself is the left edge of the lower strip.
    if (BandOffsetX(alpha, layout.frame[0].Width()) >= layout.frame[0].Width()) strip = 1;
    return ProjectInStrip(settings, layout, alpha, delta, strip);
  }
  if (layout.frames == 0) return {};
  double px = 0;
  double py = 0;
  FieldProject(alpha, settings.centreAlpha, delta, settings.centreDelta, settings.fieldAlpha, px,
               py);
  const Box& f = layout.frame[0];
  double dx = 0;
  double dy = 0;
  FieldOffsetOnFrame(px, py, settings.fieldAlpha, settings.fieldDelta, f.Width(), f.Height(), dx,
                     dy);
  return {(f.left + f.right) / 2 + dx, (f.top + f.bottom) / 2 + dy};
}

Point CorrectionOnPage(const PageLayout& layout, int x, int y) {
  return {x * layout.frame[0].Width() / layout.classicWidth,
          y * layout.frame[0].Height() / layout.classicHeight};
}

}  // namespace traseu::almanac
