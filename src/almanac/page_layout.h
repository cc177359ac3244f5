#pragma once
#include "almanac/page.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// Where the chart stands on the paper, millimetres. The band has two strips (upper 24h..12h,
// lower 12h..0h) of one size; the field one frame whose width : height is
// fieldAlpha x 15 x cos(centreDelta) : fieldDelta, so that a degree has one length across and
// up at the field's centre.
struct PageLayout {
  double width = 0;  // the paper, mm
  double height = 0;
  double scale = 1;  // sizes of marks and letters: the paper's short side over A4's 210 mm
  double margin = 10;
  bool band = false;
  int frames = 0;  // 2 for the band, 1 for the field, 0 for no layout
  Box frame[2];
  Box title;  // the room above the chart for the title, the subtitle and the key
  // The classic chart's frame on its canvas, pixels: label corrections scale by frame[0]'s
  // width over classicWidth across and its height over classicHeight up.
  double classicWidth = 1;
  double classicHeight = 1;
};

// Lays out the chart of settings on paper of width by height mm with a 10 mm margin, for the
// label corrections of a classic canvas of canvasWidth by canvasHeight pixels.
void LayOutPage(const ChartSettings& settings, double width, double height, int canvasWidth,
                int canvasHeight, PageLayout& layout);

// The page position of a sky position (hours, degrees) by the layout's projection in reals.
// Band: the strip is chosen as the classic one does but before any rounding (12h and below go
// to the lower strip); strip gives 0 or 1. Field: strip 0, the point may lie off the frame.
Point ProjectOnPage(const ChartSettings& settings, const PageLayout& layout, double alpha,
                    double delta, int& strip);

// The same position measured in the coordinates of the given band strip even when it belongs
// to the other one (beyond that strip's edge), alpha taken as it comes: for lines that run out
// of a strip. For the field, ProjectOnPage.
Point ProjectInStrip(const ChartSettings& settings, const PageLayout& layout, double alpha,
                     double delta, int strip);

// Label corrections (classic pixels) as millimetres on this page: x scaled by the frames'
// widths, y by their heights.
Point CorrectionOnPage(const PageLayout& layout, int x, int y);

}  // namespace traseu::almanac
