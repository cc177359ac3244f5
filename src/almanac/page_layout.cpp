#include "almanac/page_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/band.h"
#include "geometry/field.h"

namespace traseu::almanac {

namespace {

// The title and two lines of subtitle, and beside them the key's four rows (the fourth the
// events'), mm at A4 (times the layout's scale).
constexpr double kTitleRoom = 14;
// Room beside the frames for their scales, mm at A4 (times the layout's scale).
constexpr double kBandLeft = 2;     // the declination ticks
constexpr double kBandRight = 11;   // the declination values
constexpr double kHourRow = 4.5;    // the hours above the upper strip and below the lower one
constexpr double kStripGap = 5;     // the hour ticks between the strips
constexpr double kFieldLeft = 2;    // the frame's line
constexpr double kFieldRight = 13;  // the grid's degrees, "−12°30′"
constexpr double kFieldAbove = 1;   // under the title's room
constexpr double kFieldBelow = 6;   // the grid's hours
// Under a field's frame for the key when the title leaves it no room beside the title: from
// the frame down past the hour numbers, then the key's four rows (key.cpp).
constexpr double kKeyUnderField = 6.5 + 4 * 3.5;

// The two strips across the room, each of half its height but the gap; deltamax grown where a
// degree up would stretch past kBandStretch degrees across.
void LayOutBand(const ChartSettings& settings, const Box& room, PageLayout& layout) {
  const double s = layout.scale;
  layout.band = true;
  layout.frames = 2;
  const double stripHeight = (room.Height() - 2 * kHourRow * s - kStripGap * s) / 2;
  const double top = room.top + kHourRow * s;
  layout.frame[0] = {room.left, top, room.right, top + stripHeight};
  layout.frame[1] = {room.left, layout.frame[0].bottom + kStripGap * s, room.right,
                     layout.frame[0].bottom + kStripGap * s + stripHeight};
  layout.deltamax = settings.deltamax;
  if (settings.deltamax <= 0 || settings.deltamax >= 90) return;
  const double across = room.Width() / 180;  // mm a degree
  const double up = stripHeight / (2.0 * settings.deltamax);
  if (!(up > kBandStretch * across)) return;
  const double reach = stripHeight / across / 2;  // degrees that make a degree up one across
  const int grown = static_cast<int>(std::ceil(reach / 5 - 1e-9)) * 5;
  layout.deltamax = std::clamp(grown, static_cast<int>(settings.deltamax), 90);
}

// The field's frame in the room: the answers' field as large as fits, its other axis grown to
// fill the room, within the poles and 24 hours.
void LayOutField(const ChartSettings& settings, const Box& room, PageLayout& layout) {
  layout.frames = 1;
  layout.fieldAlpha = settings.fieldAlpha;
  layout.fieldDelta = settings.fieldDelta;
  const double cosDelta = std::cos(settings.centreDelta * std::numbers::pi / 180);
  const double aspect = settings.fieldAlpha * 15 * cosDelta / settings.fieldDelta;
  if (!(std::isfinite(aspect) && aspect > 0)) {
    layout.frame[0] = room;  // a field of no proportions: the room as it is
    return;
  }
  double w = room.Width();
  double h = w / aspect;
  if (h > room.Height()) {
    h = room.Height();
    w = h * aspect;
  }
  // mm a degree, across at the centre and up; the axis with room to spare grows into it.
  const double perDegree = h / settings.fieldDelta;
  if (w < room.Width()) {
    const double most = 24;
    layout.fieldAlpha = std::min(room.Width() / (perDegree * 15 * cosDelta), most);
    layout.fieldAlpha = std::max(layout.fieldAlpha, settings.fieldAlpha);
    w = layout.fieldAlpha * 15 * cosDelta * perDegree;
  } else {
    const double most = 2 * (90 - std::fabs(settings.centreDelta));
    layout.fieldDelta = std::min(room.Height() / perDegree, most);
    layout.fieldDelta = std::max(layout.fieldDelta, settings.fieldDelta);
    h = layout.fieldDelta * perDegree;
  }
  const double cx = (room.left + room.right) / 2;
  const double cy = (room.top + room.bottom) / 2;
  layout.frame[0] = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

// The layout on a sheet of width by height mm, not turned.
void LayOutSheet(const ChartSettings& settings, double width, double height, int canvasWidth,
                 int canvasHeight, bool keyUnderField, PageLayout& layout) {
  layout = PageLayout{};
  layout.width = width;
  layout.height = height;
  layout.scale = std::clamp(std::min(width, height) / 210.0, kLeastScale, kMostScale);
  const double s = layout.scale;
  const double m = layout.margin;
  layout.title = {m, m, width - m, m + kTitleRoom * s};
  const int maxX = canvasWidth - 1;
  const int maxY = canvasHeight - 1;
  const double top = layout.title.bottom + 2 * s;
  if ((settings.layout == Layout::Band)) {
    LayOutBand(settings, {m + kBandLeft * s, top, width - m - kBandRight * s, height - m}, layout);
    // The classic strip's height stands for the answers' deltamax.
    layout.classicWidth = maxX - 2 * settings.margin;
    layout.classicHeight = (maxY / 2.0 - settings.margin - 15) * layout.deltamax /
                           std::max<double>(settings.deltamax, 1);
  } else if ((settings.layout == Layout::Field)) {
    LayOutField(settings,
                {m + kFieldLeft * s, top + kFieldAbove * s, width - m - kFieldRight * s,
                 height - m - (keyUnderField ? kKeyUnderField : kFieldBelow) * s},
                layout);
    // The classic frame stands for the answers' field.
    layout.classicWidth = (maxX - 2 * settings.margin) * layout.fieldAlpha / settings.fieldAlpha;
    layout.classicHeight =
        (maxY - 2 * settings.margin - 40) * layout.fieldDelta / settings.fieldDelta;
  }
  if (!(layout.classicWidth > 0) || !std::isfinite(layout.classicWidth)) layout.classicWidth = 1;
  if (!(layout.classicHeight > 0) || !std::isfinite(layout.classicHeight)) layout.classicHeight = 1;
}

// How large the chart comes out: mm a degree, the less of across and up (band), at the
// field's centre (field); 0 for no chart.
double ChartScale(const PageLayout& layout) {
  if (layout.band) {
    return std::min(layout.frame[0].Width() / 180,
                    layout.frame[0].Height() / (2.0 * std::max(layout.deltamax, 1)));
  }
  if (layout.frames == 1 && layout.fieldDelta > 0)
    return layout.frame[0].Height() / layout.fieldDelta;
  return 0;
}

}  // namespace

void LayOutPage(const ChartSettings& settings, double width, double height, int canvasWidth,
                int canvasHeight, PageLayout& layout, bool keyUnderField) {
  LayOutSheet(settings, width, height, canvasWidth, canvasHeight, keyUnderField, layout);
  PageLayout turned;
  LayOutSheet(settings, height, width, canvasWidth, canvasHeight, keyUnderField, turned);
  if (ChartScale(turned) > kTurnGain * ChartScale(layout)) {
    layout = turned;
    layout.turned = true;
  }
}

ChartSettings SettingsOnPage(const ChartSettings& settings, const PageLayout& layout) {
  ChartSettings shown = settings;
  if (layout.band) shown.deltamax = static_cast<std::int16_t>(layout.deltamax);
  if (layout.frames == 1) {
    shown.fieldAlpha = layout.fieldAlpha;
    shown.fieldDelta = layout.fieldDelta;
  }
  return shown;
}

Point ProjectInStrip(const ChartSettings& settings, const PageLayout& layout, double alpha,
                     double delta, int strip) {
  if (!layout.band) {
    int ignored = 0;
    return ProjectOnPage(settings, layout, alpha, delta, ignored);
  }
  const Box& f = layout.frame[strip];
  const double x = BandOffsetX(alpha, f.Width()) - strip * f.Width();
  const double y = BandOffsetY(delta, f.Height(), layout.deltamax);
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
  FieldProject(alpha, settings.centreAlpha, delta, settings.centreDelta, layout.fieldAlpha, px, py);
  const Box& f = layout.frame[0];
  double dx = 0;
  double dy = 0;
  FieldOffsetOnFrame(px, py, layout.fieldAlpha, layout.fieldDelta, f.Width(), f.Height(), dx, dy);
  return {(f.left + f.right) / 2 + dx, (f.top + f.bottom) / 2 + dy};
}

Point CorrectionOnPage(const PageLayout& layout, int x, int y) {
  // frame[0] serves both strips, as they have one size: 10 pixels on a classic width of 600 become
  // 4 mm in a frame of 240.
  return {x * layout.frame[0].Width() / layout.classicWidth,
          y * layout.frame[0].Height() / layout.classicHeight};
}

}  // namespace traseu::almanac
