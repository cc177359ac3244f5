#include "classic/field_scale.h"

#include <cstdio>

#include "base/float48.h"
#include "base/round.h"
#include "classic/number_text.h"
#include "display/graphics.h"
#include "geometry/angles.h"
#include "sky/planets.h"

namespace traseu {

namespace {

// A value as the program stores its reals (Float48); one too large to store stays as it is.
double AtWorkingPrecision(double value) {
  double stored = value;
  return RoundToFloat48(value, stored) ? stored : value;
}

// One value of a triple, rounded to a whole number (ties to even) in 2 characters: seconds of
// 59.6 are written as 60.
void WriteTripleValue(int x, int y, double value) {
  char t[2 + 21];
  IntegerText(Round(value), 2, t);
  OutTextXY(x, y, t);
}

// Hours, minutes and seconds below the bottom edge b around the anchor x0; the numbers stand
// 3 pixels lower than their letters.
void DrawHoursGroup(double hours, int x0, int b) {
  const Sexagesimal hms = HoursToHms(hours);
  WriteTripleValue(x0 - 30, b + 3, hms.whole);
  OutTextXY(x0 - 16, b, "h");
  WriteTripleValue(x0 - 8, b + 3, hms.minutes);
  OutTextXY(x0 + 5, b, "m");
  WriteTripleValue(x0 + 13, b + 3, hms.seconds);
  OutTextXY(x0 + 26, b, "s");
}

// Degrees, minutes and seconds one below the other right of the frame edge r, from the row y0.
// A negative value gets a short minus line; the numbers are written without sign. The bottom
// group (lowSeconds) draws its seconds strokes upwards from y0 + 23, the others downwards.
void DrawDegreesGroup(double degrees, int r, int y0, bool lowSeconds) {
  int sign = 1;
  const Sexagesimal dms = DegreesToSignedDms(degrees, sign);
  if (sign < 0) Line(r + 3, y0 + 6, r + 6, y0 + 6);
  WriteTripleValue(r + 8, y0, dms.whole);
  OutTextXY(r + 19, y0 - 4, "o");
  WriteTripleValue(r + 8, y0 + 11, dms.minutes);
  Line(r + 21, y0 + 12, r + 21, y0 + 14);
  WriteTripleValue(r + 8, y0 + 22, dms.seconds);
  const int end = lowSeconds ? y0 + 21 : y0 + 25;
  Line(r + 21, y0 + 23, r + 21, end);
  Line(r + 23, y0 + 23, r + 23, end);
}

}  // namespace

void DrawFieldScale(const ChartSettings& settings) {
  if (!(settings.layout == Layout::Field)) return;
  const int x = GetMaxX();
  const int y = GetMaxY();
  const int m = settings.margin;
  const int cx = Round(x / 2.0);
  const int cy = Round(y / 2.0);
  const int top = m + 20;
  const int bottom = y - m - 20;
  const int r = x - m;

  SetColor(settings.marginColour);
  SetTextStyle(SmallFont, HorizDir, 5);
  // The name with a blank after it; Jupiter's stands further left.
  char name[16];
  std::snprintf(name, sizeof name, "%s ", PlanetName(settings.planet));
  OutTextXY(settings.planet == 4 ? cx - 63 : cx - 45, m - 10, name);
  char year[5 + 21];
  IntegerText(settings.year, 5, year);
  OutTextXY(cx - 1, m - 10, year);
  SetTextStyle(SmallFont, HorizDir, 4);

  Line(cx, bottom, cx, bottom + 3);
  DrawHoursGroup(settings.centreAlpha, cx, bottom);
  // Only the two edge labels are brought back into 0..24h, once each: exactly 24 becomes 0.
  // The edges are kept at the working precision like the centre they come from, so that a
  // centre of 23h 54m and a width of 0.2 h give exactly 24h (0h), not 23h 60m 0s.
  Line(m, bottom, m, bottom + 3);
  double a = AtWorkingPrecision(settings.centreAlpha + settings.fieldAlpha / 2);
  if (a >= 24) a = a - 24;
  DrawHoursGroup(a, m + 31, bottom);
  Line(r, bottom, r, bottom + 3);
  a = AtWorkingPrecision(settings.centreAlpha - settings.fieldAlpha / 2);
  if (a < 0) a = a + 24;
  DrawHoursGroup(a, r - 34, bottom);
  Line(cx, top, cx, top - 3);

  Line(r, cy, r + 3, cy);
  DrawDegreesGroup(settings.centreDelta, r, cy - 16, false);
  Line(r, top, r + 3, top);
  DrawDegreesGroup(settings.centreDelta + settings.fieldDelta / 2, r, top - 1, false);
  Line(r, bottom, r + 3, bottom);
  DrawDegreesGroup(settings.centreDelta - settings.fieldDelta / 2, r, bottom - 33, true);
  Line(m, cy, m - 3, cy);
}

}  // namespace traseu
