/*
 * Turns chart settings into a plan and places positions through it. PlanLayout chooses the band's
 * or the field's plan; for any other layout the plan keeps kind None, and PlannedPixel then
 * returns false. BandPixel and LayoutPixel build a new plan on each call, while FieldPixel starts
 * from offsets already projected and needs none.
 */
#include "sky/layout_pixel.h"

namespace traseu {

namespace {

// The band's plan; none for a deltamax of 0.
LayoutPlan PlanBand(int margin, int deltamax, const PixelGrid& grid, bool testRange) {
  LayoutPlan plan;
  if (deltamax == 0) return plan;
  plan.kind = LayoutPlan::Kind::Band;
  plan.testRange = testRange;
  plan.margin = margin;
  plan.deltamax = deltamax;
  // The strip width is also the shift back to the left edge: with maxX 639 and margin 20 it is
  // 599, so x 619, the first of the lower strip, becomes 20.
  plan.stripWidth = grid.maxX - 2 * margin;
  plan.stripHeight = grid.maxY / 2.0 - margin - 15;
  plan.lowerStripX = grid.maxX - margin;
  // With maxY 479 and margin 20, Round(239.5) is 240 and the drop 235, so row 20 moves to 255, 15
  // below the middle.
  plan.lowerStripDrop = Round(grid.maxY / 2.0) - margin + 15;
  return plan;
}

// The field's plan for a field w hours by h degrees; none without width or height.
LayoutPlan PlanField(double centreAlpha, double centreDelta, double w, double h, int margin,
                     const PixelGrid& grid, bool testRange) {
  LayoutPlan plan;
  if (w == 0 || h == 0) return plan;
  plan.kind = LayoutPlan::Kind::Field;
  plan.testRange = testRange;
  plan.centreAlpha = centreAlpha;
  plan.centreDelta = centreDelta;
  plan.width = w;
  plan.height = h;
  // FieldPixelReal works out the same frame and middle; change both together, or planned positions
  // and FieldPixel no longer agree.
  plan.frameWidth = grid.maxX - 2 * margin;
  plan.frameHeight = grid.maxY - 2 * margin - 40;
  plan.middleX = grid.maxX / 2.0;
  plan.middleY = grid.maxY / 2.0;
  return plan;
}

}  // namespace

bool BandPixel(double alpha, double delta, int margin, int deltamax, const PixelGrid& grid,
               long long& x, long long& y) {
  // No range test is asked for, so a delta outside the band still gets a pixel.
  return PlannedPixel(PlanBand(margin, deltamax, grid, false), alpha, delta, x, y);
}

void FieldPixelReal(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                    double& x, double& y) {
  double dx = 0;
  double dy = 0;
  FieldOffsetOnFrame(px, py, w, h, grid.maxX - 2 * margin, grid.maxY - 2 * margin - 40, dx, dy);
  x = grid.maxX / 2.0 + dx;
  y = grid.maxY / 2.0 + dy;
}

bool FieldPixel(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                long long& x, long long& y) {
  // This check stands here because FieldPixelReal has none, and its scale divides by w and h.
  if (w == 0 || h == 0) return false;
  double rx = 0;
  double ry = 0;
  FieldPixelReal(px, py, w, h, margin, grid, rx, ry);
  x = Round(rx);
  y = Round(ry);
  return true;
}

LayoutPlan PlanLayout(const ChartSettings& settings, const PixelGrid& grid, RangeTests tests) {
  if (settings.layout == Layout::Band)
    return PlanBand(settings.margin, settings.deltamax, grid, tests.band);
  if (settings.layout == Layout::Field) {
    return PlanField(settings.centreAlpha, settings.centreDelta, settings.fieldAlpha,
                     settings.fieldDelta, settings.margin, grid, tests.field);
  }
  return LayoutPlan{};
}

bool LayoutPixel(const ChartSettings& settings, const PixelGrid& grid, double alpha, double delta,
                 RangeTests tests, long long& x, long long& y) {
  return PlannedPixel(PlanLayout(settings, grid, tests), alpha, delta, x, y);
}

}  // namespace traseu
