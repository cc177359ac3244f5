#include "classic/figure_pixels.h"

#include <algorithm>
#include <cmath>

#include "base/clip_segment.h"
#include "base/round.h"
#include "classic/canvas_grid.h"
#include "display/font.h"
#include "display/graphics.h"
#include "sky/layout_pixel.h"

namespace traseu {

namespace {

constexpr double kFarPixel = 32000;

// The rows and columns strictly inside a frame rectangle.
struct Inside {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

int Overlap(int a1, int a2, int b1, int b2) { return std::min(a2, b2) - std::max(a1, b1) + 1; }

// Moves [lo, hi] by the least amount that puts it inside [in1, in2]; false when it is longer.
bool FitAxis(int lo, int hi, int in1, int in2, int& shift) {
  if (hi - lo > in2 - in1) return false;
  shift = 0;
  if (lo < in1) shift = in1 - lo;
  if (hi > in2) shift = in2 - hi;
  return true;
}

// The real pixel of a field point before rounding, as FieldToScreen places it.
void FieldPixel(const ChartSettings& settings, const FigurePoint& p, double& x, double& y) {
  FieldPixelReal(p.px, p.py, settings.fieldAlpha, settings.fieldDelta, settings.margin,
                 CanvasGrid(), x, y);
}

}  // namespace

bool FigureNameCorner(const ChartSettings& settings, const FigurePoint* points, int count, int& x,
                      int& y) {
  if (count <= 0) return false;
  const FigureNameSide side = NameSideOf(settings, points, count);
  // Wider than 16 bits: 99 points near x = 639 would overflow a 16-bit sum.
  long k = 0, sumX = 0, sumY = 0;
  for (int i = 0; i < count; ++i) {
    if (!OnNameSide(side, points[i])) continue;
    ++k;
    sumX += points[i].x;
    sumY += points[i].y;
  }
  // Integer division truncates toward zero, as the mean is meant to.
  x = static_cast<int>(sumX / k);
  y = static_cast<int>(sumY / k);
  return true;
}

bool FitFigureName(const ChartSettings& settings, const char* name, int& x, int& y) {
  const TextBox box = TextExtent(name, 4);
  if (box.width == 0) return true;  // lights nothing
  const int x1 = x + box.left, x2 = x + box.width - 1;
  const int y1 = y + box.top, y2 = y + box.height - 1;
  const int m = settings.margin;
  const int maxX = GetMaxX(), maxY = GetMaxY();
  Inside parts[2];
  int count = 0;
  if ((settings.layout == Layout::Field)) {
    parts[count++] = {m + 1, m + 21, maxX - m - 1, maxY - m - 21};
  } else if ((settings.layout == Layout::Band)) {
    const int middle = Round(maxY / 2.0);
    parts[count++] = {m + 1, m + 1, maxX - m - 1, middle - 16};
    parts[count++] = {m + 1, middle + 16, maxX - m - 1, maxY - m - 1};
  }
  // The part whose rows the name shares most, among those it reaches into.
  int best = -1, bestRows = 0;
  for (int i = 0; i < count; ++i) {
    const Inside& in = parts[i];
    if (Overlap(x1, x2, in.x1, in.x2) <= 0) continue;
    const int rows = Overlap(y1, y2, in.y1, in.y2);
    if (rows > bestRows) {
      best = i;
      bestRows = rows;
    }
  }
  if (best < 0) return true;  // wholly outside: the margin fill takes it
  const Inside& in = parts[best];
  int sx = 0, sy = 0;
  if (!FitAxis(x1, x2, in.x1, in.x2, sx) || !FitAxis(y1, y2, in.y1, in.y2, sy)) return false;
  x += sx;
  y += sy;
  return true;
}

void FigureSegmentPixels(const ChartSettings& settings, const FigurePoint& a, const FigurePoint& b,
                         int& x1, int& y1, int& x2, int& y2) {
  x1 = a.x;
  y1 = a.y;
  x2 = b.x;
  y2 = b.y;
  if (!(settings.layout == Layout::Field) || settings.fieldAlpha == 0 || settings.fieldDelta == 0) {
    return;
  }
  double ax = 0, ay = 0, bx = 0, by = 0;
  FieldPixel(settings, a, ax, ay);
  FieldPixel(settings, b, bx, by);
  const bool far = std::fabs(ax) > kFarPixel || std::fabs(ay) > kFarPixel ||
                   std::fabs(bx) > kFarPixel || std::fabs(by) > kFarPixel;
  if (!far) return;
  if (!ClipSegment(ax, ay, bx, by, -kFarPixel, -kFarPixel, kFarPixel, kFarPixel))
    return;  // never on the canvas: its pixels clip away
  x1 = Round(ax);
  y1 = Round(ay);
  x2 = Round(bx);
  y2 = Round(by);
}

}  // namespace traseu
