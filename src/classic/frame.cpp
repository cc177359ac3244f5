#include "classic/frame.h"

#include <cstdio>

#include "base/round.h"
#include "classic/number_text.h"
#include "display/graphics.h"
#include "sky/planets.h"

namespace traseu {

void DrawFrame(const ChartSettings& settings) {
  const int x = GetMaxX();
  const int y = GetMaxY();
  const int m = settings.margin;
  if ((settings.layout == Layout::Band)) {
    Rectangle(m, m, x - m, Round(y / 2.0) - 15);
    Rectangle(m, Round(y / 2.0) + 15, x - m, y - m);
  } else if ((settings.layout == Layout::Field)) {
    Rectangle(m, m + 20, x - m, y - m - 20);
  }
}

void FillMargin(const ChartSettings& settings) {
  SetColor(settings.marginColour);
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  // The seed is (2, 2) whatever the margin: with a band margin of 2 it is the frame's corner
  // and nothing is filled, with less it lies inside the upper strip.
  FloodFill(2, 2, settings.marginColour);
  SetColor(settings.marginColour);
  SetLineStyle(SolidLn, 0, NormWidth);
}

namespace {

// Hour ticks on the four strip edges, the labels 24h..12h above the upper strip.
void DrawUpperHours(int m, int colour) {
  const int x = GetMaxX();
  const int y = GetMaxY();
  // Round(y / 2 - 15), not Round(y / 2) - 15: on an odd GetMaxY these rows lie one pixel off
  // the frame edges.
  const int yb = Round(y / 2.0 - 15);
  const int yt = Round(y / 2.0 + 15);
  char t[2 + 21];
  for (int i = 1; i <= 13; ++i) {
    const int xi = Round(m + (i - 1) * (x - 2 * m) / 12.0);
    SetColor(colour);
    Line(xi, m, xi, m - 3);
    SetTextStyle(SmallFont, HorizDir, 4);
    IntegerText(25 - i, 2, t);
    if (i <= 12) {
      OutTextXY(xi + 2, m - 13, t);
      OutTextXY(xi + 16, m - 13, "h");
    } else {
      OutTextXY(xi - 20, m - 13, "12h");
    }
    Line(xi, yb, xi, yb + 3);
    Line(xi, yt, xi, yt - 3);
    Line(xi, y - m, xi, y - m + 3);
  }
}

// The labels 12h..0h below the lower strip.
void DrawLowerHours(int m, int colour) {
  const int x = GetMaxX();
  const int y = GetMaxY();
  char t[2 + 21];
  for (int i = 1; i <= 13; ++i) {
    const int xi = Round(m + (i - 1) * (x - 2 * m) / 12.0);
    SetColor(colour);
    SetTextStyle(SmallFont, HorizDir, 4);
    IntegerText(13 - i, 2, t);
    if (i <= 12) {
      OutTextXY(xi + 2, y - m + 1, t);
      OutTextXY(xi + 16, y - m + 1, "h");
    } else {
      OutTextXY(xi - 15, y - m + 1, "0h");
    }
  }
}

// Declination ticks and labels +deltamax, 0, -deltamax of both strips at the right edge, and
// the two zero ticks at the left edge. The minus of -deltamax is a short line inside the frame.
void DrawDeclinations(int m, int colour, int deltamax) {
  const int x = GetMaxX();
  const int y = GetMaxY();
  SetColor(colour);
  char d[2 + 21];
  IntegerText(deltamax, 2, d);
  const int a = Round((y / 2.0 - m - 15) / 2);
  const int yc1 = m + a;
  const int yc2 = y - m - a;
  const int yb = Round(y / 2.0 - 15);
  const int yt = Round(y / 2.0 + 15);
  const int r = x - m;

  Line(r, m, r + 3, m);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(r + 2, m, d);
  OutTextXY(r + 13, m - 4, "o");

  Line(r, yc1, r + 3, yc1);
  Line(m, yc1, m - 3, yc1);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(r + 3, yc1, "0");
  OutTextXY(r + 10, yc1 - 4, "o");

  Line(r, yb, r + 3, yb);
  SetTextStyle(SmallFont, HorizDir, 4);
  Line(r - 6, yb - 6, r - 3, yb - 6);
  OutTextXY(r + 2, yb - 12, d);
  OutTextXY(r + 13, yb - 16, "o");

  Line(r, yt, r + 3, yt);
  OutTextXY(r + 2, yt, d);
  OutTextXY(r + 13, yt - 4, "o");

  Line(r, yc2, r + 3, yc2);
  Line(m, yc2, m - 3, yc2);
  OutTextXY(r + 3, yc2, "0");
  OutTextXY(r + 10, yc2 - 4, "o");

  Line(r, y - m, r + 3, y - m);
  Line(r - 6, y - m - 6, r - 3, y - m - 6);
  OutTextXY(r + 2, y - m - 12, d);
  // Two pixels above the number here, not four as on the other labels.
  OutTextXY(r + 13, y - m - 14, "o");
}

}  // namespace

void DrawBandScale(const ChartSettings& settings) {
  if (!(settings.layout == Layout::Band)) return;
  const int x = GetMaxX();
  const int y = GetMaxY();
  const int m = settings.margin;
  SetColor(settings.marginColour);
  SetTextStyle(SmallFont, HorizDir, 5);
  const int nameY = Round(y / 2.0 - 10) + 3;
  // The name with a blank after it, as the title is written; Mercury's stands further left.
  char name[16];
  std::snprintf(name, sizeof name, "%s ", PlanetName(settings.planet));
  OutTextXY(Round(x / 2.0) - (settings.planet == 1 ? 60 : 50), nameY, name);
  char year[5 + 21];
  IntegerText(settings.year, 5, year);
  OutTextXY(Round(x / 2.0) - 6, nameY, year);
  DrawUpperHours(m, settings.marginColour);
  DrawLowerHours(m, settings.marginColour);
  DrawDeclinations(m, settings.marginColour, settings.deltamax);
}

}  // namespace traseu
