#pragma once
#include "base/round.h"
#include "geometry/band.h"
#include "geometry/field.h"
#include "sky/chart_settings.h"
#include "sky/pixel_grid.h"

namespace traseu {

// Where a sky position lands on the band's pixel grid, before the 16-bit saturation.
//   alpha: right ascension in hours, taken as it comes (above 24 lands left of the upper
//          strip, below 0 right of the lower one).
//   delta: declination in degrees; margin in pixels; deltamax in whole degrees, positive.
// The strip is chosen after rounding: x >= maxX - margin goes to the lower strip. Pixels come
// from Round: ties go to the even pixel, so 302.5 gives 302. False, x and y untouched, for a
// deltamax of 0 (a band of no height has no pixel for anything).
bool BandPixel(double alpha, double delta, int margin, int deltamax, const PixelGrid& grid,
               long long& x, long long& y);

// Where field offsets (px hours, py degrees, as FieldProject gives them) of a field w hours by
// h degrees land on the field frame: x = Round(maxX / 2 + px * (maxX - 2 margin) / w), and y
// likewise with maxY - 2 margin - 40 over h. The halves are real divisions. False, x and y
// untouched, for a field without width or height.
bool FieldPixel(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                long long& x, long long& y);

// The same before rounding: the real pixel of a field point.
void FieldPixelReal(double px, double py, double w, double h, int margin, const PixelGrid& grid,
                    double& x, double& y);

// Which in-range test a caller asks for before a position is placed.
struct RangeTests {
  bool band = false;   // BandInRange before the band's pixel
  bool field = false;  // FieldContains before the field's pixel
};

// A sky position (alpha hours, delta degrees) in the layout of the settings. False, x and y
// untouched, for a position that fails an asked-for test, a planet with no layout, or a
// layout with no pixel for anything.
bool LayoutPixel(const ChartSettings& settings, const PixelGrid& grid, double alpha, double delta,
                 RangeTests tests, long long& x, long long& y);

// What LayoutPixel works out from the settings and the grid before it places a position, worked
// out once for many positions: the star pass places every record of the catalogue through one.
// LayoutPixel places through a plan of its own, so the two give the same pixels.
struct LayoutPlan {
  enum class Kind { None, Band, Field };
  Kind kind = Kind::None;  // None: nothing is placed (no layout, or no pixel for anything)
  bool testRange = false;  // the asked-for test of the layout's own kind
  // The band: the margin in pixels, deltamax in whole degrees, a strip's width and height in
  // pixels, the first x that goes to the lower strip and the rows it moves down by.
  int margin = 0;
  int deltamax = 0;
  int stripWidth = 0;
  double stripHeight = 0;
  int lowerStripX = 0;
  int lowerStripDrop = 0;
  // The field: its centre (hours, degrees), its width and height (hours, degrees), the frame's
  // width and height and the grid's middle in pixels.
  double centreAlpha = 0;
  double centreDelta = 0;
  double width = 0;
  double height = 0;
  double frameWidth = 0;
  double frameHeight = 0;
  double middleX = 0;
  double middleY = 0;
};

// The plan of LayoutPixel for these settings, grid and tests.
LayoutPlan PlanLayout(const ChartSettings& settings, const PixelGrid& grid, RangeTests tests);

// Whether a position (alpha hours, delta degrees) is placed through a plan: it passes the
// asked-for test of the plan's kind, and the plan places anything. Without a branch between the
// test's comparisons: the star pass asks it for every record, and half of them fail the band's
// test in an order no branch predicts.
inline bool PlannedInRange(const LayoutPlan& plan, double alpha, double delta) {
  if (plan.kind == LayoutPlan::Kind::Band)
    return !plan.testRange || BandInRange(delta, plan.deltamax);
  if (plan.kind == LayoutPlan::Kind::Field) {
    if (!plan.testRange) return true;
    double px = 0;
    double py = 0;
    FieldProject(alpha, plan.centreAlpha, delta, plan.centreDelta, plan.width, px, py);
    return FieldContains(px, py, plan.width, plan.height);
  }
  return false;
}

// The pixel of a position that PlannedInRange places, without asking the test again.
inline void PlannedPixelInRange(const LayoutPlan& plan, double alpha, double delta, long long& x,
                                long long& y) {
  if (plan.kind == LayoutPlan::Kind::Band) {
    const long long bx = plan.margin + Round(BandOffsetX(alpha, plan.stripWidth));
    const long long by = plan.margin + Round(BandOffsetY(delta, plan.stripHeight, plan.deltamax));
    // The strip is chosen after rounding: 12.001h rounds onto maxX - margin and goes down.
    const bool lower = bx >= plan.lowerStripX;
    x = lower ? bx - plan.stripWidth : bx;
    y = lower ? by + plan.lowerStripDrop : by;
    return;
  }
  if (plan.kind == LayoutPlan::Kind::Field) {
    double px = 0;
    double py = 0;
    FieldProject(alpha, plan.centreAlpha, delta, plan.centreDelta, plan.width, px, py);
    double dx = 0;
    double dy = 0;
    FieldOffsetOnFrame(px, py, plan.width, plan.height, plan.frameWidth, plan.frameHeight, dx, dy);
    x = Round(plan.middleX + dx);
    y = Round(plan.middleY + dy);
  }
}

// LayoutPixel through a plan: the same answer, x and y untouched when it is false. Inline, for
// the star pass and the track.
inline bool PlannedPixel(const LayoutPlan& plan, double alpha, double delta, long long& x,
                         long long& y) {
  if (!PlannedInRange(plan, alpha, delta)) return false;
  PlannedPixelInRange(plan, alpha, delta, x, y);
  return true;
}

}  // namespace traseu
