#pragma once
#include "almanac/page.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// Where the chart stands on the paper, millimetres. The chart fills the room inside the
// margins that the title, the key and the scales leave:
//   band: two strips (upper 24h..12h, lower 12h..0h) of one size across the whole width and
//         height; where a degree up would come out over kBandStretch times a degree across (an
//         upright page), the strips reach further north and south instead (deltamax grown to
//         the next multiple of 5 degrees that keeps a degree up no longer than one across, at
//         most 90), so the page holds more sky rather than stretched figures;
//   field: one frame on which a degree has one length across and up at the field's centre
//          (width : height = fieldAlpha x 15 x cos(centreDelta) : fieldDelta); the answers'
//          field fills the room on one axis and its other axis grows to fill the room too
//          (more sky on the page, the answers' field whole in its middle). A field that would
//          grow past a pole (|centreDelta| + fieldDelta / 2 over 90) or past 24 hours stops
//          there, and its frame is centred in the room.
// The chart is laid out on the sheet turned a quarter (width and height swapped) when it comes
// out at least kTurnGain times larger so (the band on an upright page, a wide field on an
// upright page, a tall field on a lying one): the writers then turn the drawing a quarter
// counter-clockwise onto the paper, its top towards the paper's left edge, as a book prints a
// broadside figure. Everything else works in the coordinates of the sheet as drawn.
struct PageLayout {
  double width = 0;  // the sheet as drawn, mm: the paper's, or swapped when turned
  double height = 0;
  bool turned = false;
  // Sizes of marks and letters, 1 on A4: the paper's short side over A4's 210 mm, but no less
  // than kLeastScale, so that on a small paper the letters stay readable while the chart
  // shrinks with the paper, and no more than kMostScale, so that on a large one the rooms for
  // the letters (the title's, the scales') leave no wide bands of empty paper.
  double scale = 1;
  double margin = 10;
  bool band = false;
  int frames = 0;  // 2 for the band, 1 for the field, 0 for no layout
  Box frame[2];
  Box title;  // the room above the chart for the title, the subtitle and the key
  // What the frames show: band, the strips' reach in whole degrees (the answers' deltamax or
  // more); field, its width in hours and height in degrees (the answers' or more).
  int deltamax = 0;
  double fieldAlpha = 0;
  double fieldDelta = 0;
  // The classic chart's frame on its canvas, pixels, as it would stand for what the page shows:
  // label corrections scale by frame[0]'s width over classicWidth across and its height over
  // classicHeight up, so that a correction moves a label by the same angle on every paper.
  double classicWidth = 1;
  double classicHeight = 1;
};

// The text sizes of the page (points at A4) come down to this on the smallest paper: the
// smallest of them, the field grid's values at 5.4 pt, stays at 5 pt.
constexpr double kLeastScale = 5.0 / 5.4;
constexpr double kMostScale = 1.5;
// How far a degree up may stretch beyond a degree across on the band before it grows.
constexpr double kBandStretch = 1.15;
// How much larger the chart must come out on the turned sheet to be turned.
constexpr double kTurnGain = 1.1;

// Lays out the chart of settings on paper of width by height mm (as printed) with a 10 mm
// margin, for the label corrections of a classic canvas of canvasWidth by canvasHeight pixels.
// keyUnderField keeps room under a field's frame for the key, which stands there when the
// title's room has none for it beside the title (a narrow sheet).
void LayOutPage(const ChartSettings& settings, double width, double height, int canvasWidth,
                int canvasHeight, PageLayout& layout, bool keyUnderField = false);

// The settings of the chart as the page shows it: settings with the band's deltamax or the
// field's width and height of layout. Everything on the page is gathered and drawn from these.
ChartSettings SettingsOnPage(const ChartSettings& settings, const PageLayout& layout);

// The page position of a sky position (hours, degrees) by the layout's projection in reals.
// Band: the strip is chosen as the classic one does but before any rounding (12h and below go
// to the lower strip); strip gives 0 or 1. Field: strip 0, the point may lie off the frame.
// settings are those of SettingsOnPage.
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
