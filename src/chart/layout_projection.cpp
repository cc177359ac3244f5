/*
 * Turns a sky position into a pixel, directly for a band layout and through intermediate field
 * coordinates for a field layout.
 */
#include "chart/layout_projection.h"

#include "geometry/band.h"
#include "geometry/field.h"

namespace traseu {

void ProjectIntoLayout(const ChartSettings& settings, double alpha, double delta,
                       RangeTests tests) {
  if (IsBandLayout(settings.planet)) {
    if (tests.band && !BandInRange(delta, settings.deltamax)) return;
    BandProject(alpha, delta, settings.margin, settings.deltamax);
  } else if (IsFieldLayout(settings.planet)) {
    double px = 0;
    double py = 0;
    FieldProject(alpha, settings.centreAlpha, delta, settings.centreDelta, settings.fieldAlpha, px,
                 py);
    // This test works on projected coordinates, so it must follow FieldProject; the band test
    // needs only delta and runs first.
    if (tests.field && !FieldContains(px, py, settings.fieldAlpha, settings.fieldDelta)) return;
    FieldToScreen(px, py, settings.fieldAlpha, settings.fieldDelta, settings.margin);
  }
}

}  // namespace traseu
