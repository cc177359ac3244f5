#include "chart/track.h"

#include <cmath>

#include "chart/layout_projection.h"
#include "chart/number_text.h"
#include "display/graphics.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"
#include "geometry/current_point.h"

namespace traseu {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

namespace {

int MonthLength(int month, int leap) {
  switch (month) {
    case 2:
      return 28 + leap;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

}  // namespace

int WalkTrackDates(int year, double step, TrackDateVisitor visit, void* context) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  const double startDay = JulianDayOfDate(0, 0, 0, 0, 1, 1, year, 0.0);
  const double endDay = startDay + 365 + leap;
  const double yearEndDay = startDay + 364 + leap;
  // Every day of the loop lies below endDay, so a step that moves endDay moves them all; a step
  // of at least one unit in the last place of endDay is safe whatever the rounding.
  if (!(step > 0) || !(step >= std::nextafter(endDay, INFINITY) - endDay)) return 0;

  // monthStart[k]: 0h on the 1st of month k; monthStart[13] is 1 January of the next year.
  double monthStart[14] = {};
  monthStart[1] = startDay;
  for (int k = 1; k <= 12; ++k) monthStart[k + 1] = monthStart[k] + MonthLength(k, leap);

  int points = 0;
  int month = 0;  // the calendar month of the previous point, 0 before the first
  bool yearEndDone = false;
  for (double day = startDay; day < endDay; day = day + step) {
    TrackDate date;
    date.day = day;
    date.month = month < 1 ? 1 : month;
    while (date.month < 12 && day >= monthStart[date.month + 1]) ++date.month;
    if (date.month != month) {
      date.firstMark = month + 1;
      date.monthMark = true;
    }
    month = date.month;
    if (!yearEndDone && day >= yearEndDay) {
      date.yearEnd = true;
      yearEndDone = true;
    }
    visit(date, context);
    ++points;
  }
  return points;
}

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

// What DrawTrack hands to each point through the date walk.
struct TrackPass {
  const ChartSettings* settings = nullptr;
};

void DrawTrackPoint(const TrackDate& date, void* context) {
  const ChartSettings& settings = *static_cast<TrackPass*>(context)->settings;
  ProjectTrackPoint(settings, date.day);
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
  ResetCurrentPoint();
  double alpha = 0;
  double delta = 0;
  ApparentPlace(day, settings.planet, alpha, delta, settings.ephemeris, settings.equinox);
  // A point outside the field keeps (-10, -10): its dot falls off the screen, the texts of
  // a mark on it are still written from that corner.
  ProjectIntoLayout(settings, alpha, delta, {.band = false, .field = true});
}

void DrawTrack(const ChartSettings& settings) {
  if (!IsBandLayout(settings.planet) && !IsFieldLayout(settings.planet)) return;
  TrackPass pass{&settings};
  WalkTrackDates(settings.year, settings.step, DrawTrackPoint, &pass);
}

}  // namespace traseu
