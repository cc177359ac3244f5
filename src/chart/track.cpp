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

  int points = 0;
  double monthStart = startDay;
  double day = startDay;
  int month = 1;
  do {
    const int monthLength = MonthLength(month, leap);
    do {
      TrackDate date;
      date.day = day;
      date.month = month;
      date.monthMark = day == monthStart;
      date.yearEnd = day == yearEndDay;
      visit(date, context);
      ++points;
      day = day + step;
    } while (day < monthStart + monthLength);
    monthStart = day;
    month = month + 1;
  } while (day < endDay);
  return points;
}

namespace {

// The tick from the point towards its label (upwards when the label was moved up), the two
// texts moved by the label's corrections, and the dot.
void DrawDateMark(const ChartSettings& settings, int k, const char* dayText, int dayTextShift,
                  int month) {
  const int x = currentPoint.x;
  const int y = currentPoint.y;
  const int dx = settings.corrections.x[k];
  const int dy = settings.corrections.y[k];
  SetColor(settings.marginColour);
  SetLineStyle(SolidLn, 0, NormWidth);
  const int s = dy < 0 ? -1 : 1;
  Line(x, y + 4 * s, x, y);
  SetColor(settings.marginColour);
  SetTextStyle(SmallFont, HorizDir, 4);
  char t[2 + 21];
  IntegerText(month, 2, t);
  OutTextXY(x + dx - dayTextShift, y + dy + 4, dayText);
  OutTextXY(x + dx, y + dy + 4, t);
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
  // "1." stands five pixels further left before a two-digit month.
  const int shift = (date.month >= 1 && date.month <= 9) ? 0 : 5;
  if (date.monthMark) {
    DrawDateMark(settings, date.month, "1.", 4 + shift, date.month);
  } else {
    PutPixel(currentPoint.x, currentPoint.y, settings.planetColour);
  }
  // 31 December 0h gets a second dot on the same pixel with the year-end mark.
  if (date.yearEnd) DrawDateMark(settings, 13, "31.", 14, date.month);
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
