#include "classic/track.h"

#include "classic/canvas_grid.h"
#include "classic/current_point.h"
#include "classic/number_text.h"
#include "display/graphics.h"
#include "ephemeris/apparent_place.h"
#include "sky/layout_pixel.h"

namespace traseu {

namespace {

// The tick from the point towards its label (upwards when the label was moved up), the two
// texts moved by the label's corrections, and the dot.
void DrawDateMark(const ChartSettings& settings, int k) {
  const int x = currentPoint.x;
  const int y = currentPoint.y;
  const int dx = settings.corrections.x[k];
  const int dy = settings.corrections.y[k];
  SetColor(settings.marginColour);
  SetLineStyle(SolidLn, 0, NormWidth);
  const int s = dy < 0 ? -1 : 1;
  Line(x, y + kMarkTickLength * s, x, y);
  SetColor(settings.marginColour);
  SetTextStyle(SmallFont, HorizDir, kMarkTextSize);
  char t[2 + 21];
  IntegerText(MarkMonthText(k), 2, t);
  OutTextXY(x + dx - MarkDayTextShift(k), y + dy + kMarkTextDrop, MarkDayText(k));
  OutTextXY(x + dx, y + dy + kMarkTextDrop, t);
  SetColor(settings.planetColour);
  PutPixel(x, y, settings.planetColour);
}

// The track's layout: the field's test, not the band's.
LayoutPlan TrackLayout(const ChartSettings& settings) {
  return PlanLayout(settings, CanvasGrid(), {.band = false, .field = true});
}

// Sets the CurrentPoint to the track's point at the planet's place (alpha hours, delta degrees).
void ProjectPlace(const LayoutPlan& layout, double alpha, double delta) {
  ResetCurrentPoint();
  // A point outside the field keeps (-10, -10): its dot falls off the screen, the texts of
  // a mark on it are still written from that corner.
  long long x = 0;
  long long y = 0;
  if (PlannedPixel(layout, alpha, delta, x, y)) StoreCurrentPoint(x, y);
}

// ProjectTrackPoint with the layout planned.
void ProjectWithPlan(const ChartSettings& settings, const LayoutPlan& layout, double day) {
  double alpha = 0;
  double delta = 0;
  ApparentPlace(day, settings.planet, alpha, delta, settings.ephemeris, settings.equinox);
  ProjectPlace(layout, alpha, delta);
}

// What DrawTrack hands to each point through the date walk: the settings and their layout,
// planned once for the year's points, the places worked out before (none: every place is worked
// out here) and the number of the point.
struct TrackPass {
  const ChartSettings* settings = nullptr;
  LayoutPlan layout;
  const TrackPlaces* places = nullptr;
  int point = 0;
};

void DrawTrackPoint(const TrackDate& date, void* context) {
  TrackPass& pass = *static_cast<TrackPass*>(context);
  const ChartSettings& settings = *pass.settings;
  const int point = pass.point++;
  if (pass.places != nullptr && point < pass.places->count) {
    ProjectPlace(pass.layout, pass.places->alpha[point], pass.places->delta[point]);
  } else {
    ProjectWithPlan(settings, pass.layout, date.day);
  }
  if (date.monthMark) {
    for (int k = date.firstMark; k <= date.month; ++k) DrawDateMark(settings, k);
  } else {
    PutPixel(currentPoint.x, currentPoint.y, settings.planetColour);
  }
  // The year-end mark gets a second dot on the same pixel.
  if (date.yearEnd) DrawDateMark(settings, 13);
}

}  // namespace

void ProjectTrackPoint(const ChartSettings& settings, double day) {
  ProjectWithPlan(settings, TrackLayout(settings), day);
}

void DrawTrack(const ChartSettings& settings, const TrackPlaces* places) {
  if (settings.layout != Layout::Band && settings.layout != Layout::Field) return;
  TrackPass pass{&settings, TrackLayout(settings), places, 0};
  WalkTrackDates(settings.year, settings.step, DrawTrackPoint, &pass);
}

}  // namespace traseu
