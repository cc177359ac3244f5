#pragma once
#include <string>

#include "almanac/compose.h"
#include "almanac/finder_sky.h"
#include "almanac/page.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// What an almanac drawing of the chart needs besides the settings.
struct Request {
  std::string catalogue;  // the star catalogue's path
  std::string figures;    // the figure file's path
  FinderFiles finder;     // star names, boundaries, the Milky Way; an empty path: not drawn
  std::string pngPath;    // files to write; empty: not written
  std::string svgPath;
  std::string pdfPath;
  double paperWidth = 297;  // mm, as printed
  double paperHeight = 210;
  bool print = false;  // black on white
  int dpi = 300;       // the PNG's resolution
  bool trackDots = false;
  int canvasWidth = 640;  // the classic canvas, pixels: the label corrections' unit
  int canvasHeight = 480;
};

// Reads the data and builds the almanac page of the chart of settings. With autoLabels the
// label corrections are chosen on this page and written to corrections; otherwise they are
// read from it. Throws Failure for a bad data file.
class PdfTextWarmer;
// With warmer, the page's texts are posted to it as they are made, for its PDF.
void BuildPage(const ChartSettings& settings, const Request& request, bool autoLabels,
               LabelCorrections& corrections, Page& page, PlacementReport& report,
               PdfTextWarmer* warmer = nullptr);

// Writes the PDF, SVG and PNG the request names, each whole or not at all, with the labels
// where settings.corrections put them. Throws Failure naming a file that cannot be written.
void WriteFiles(const ChartSettings& settings, const Request& request);

// Chooses the label corrections on the almanac page (whole classic pixels; --auto-labels) and
// tells which labels are on the chart and which found a clear place.
void ChooseLabels(const ChartSettings& settings, const Request& request,
                  LabelCorrections& corrections, PlacementReport& report);

// The page as --auto-labels writes it: the corrections chosen by ChooseLabels into
// settings.corrections, then the page built from them (the names placed after the labels);
// report tells of that page.
void BuildAutoLabelledPage(ChartSettings& settings, const Request& request, Page& page,
                           PlacementReport& report);

}  // namespace traseu::almanac
