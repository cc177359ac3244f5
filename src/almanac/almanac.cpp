#include "almanac/almanac.h"

#include "almanac/page_layout.h"
#include "almanac/page_render.h"
#include "almanac/sky_content.h"
#include "almanac/svg_writer.h"
#include "almanac/text_face.h"

namespace traseu::almanac {

namespace {

// The classic canvas of the request, on which the figure rules measure.
PixelGrid CanvasGrid(const Request& request) {
  return {request.canvasWidth - 1, request.canvasHeight - 1};
}

// Gathers the chart's sky and reads the finder's files, in the catalogue's equinox.
void GatherContent(const ChartSettings& settings, const Request& request, SkyContent& content) {
  GatherSky(settings, CanvasGrid(request), request.catalogue.c_str(), request.figures.c_str(),
            content);
  ReadFinderSky(request.finder, content.equinox, content.finder);
}

// Lays the gathered content out on the request's paper and composes the page.
void ComposeContent(const ChartSettings& settings, const Request& request,
                    const SkyContent& content, const TextFace& face, bool autoLabels,
                    LabelCorrections& corrections, Page& page, PlacementReport& report) {
  PageLayout layout;
  LayOutPage(settings, request.paperWidth, request.paperHeight, request.canvasWidth,
             request.canvasHeight, layout);
  ComposePage(settings, content, layout, {request.print, request.trackDots}, face, autoLabels,
              corrections, page, report);
}

}  // namespace

void BuildPage(const ChartSettings& settings, const Request& request, bool autoLabels,
               LabelCorrections& corrections, Page& page, PlacementReport& report) {
  SkyContent content;
  GatherContent(settings, request, content);
  const TextFace face;
  ComposeContent(settings, request, content, face, autoLabels, corrections, page, report);
}

void WriteFiles(const ChartSettings& settings, const Request& request) {
  if (request.pdfPath.empty() && request.svgPath.empty() && request.pngPath.empty()) return;
  LabelCorrections corrections = settings.corrections;
  Page page;
  PlacementReport report;
  BuildPage(settings, request, false, corrections, page, report);
  if (!request.pdfPath.empty()) WritePagePdf(page, request.pdfPath.c_str());
  if (!request.svgPath.empty()) WritePageSvg(page, request.svgPath.c_str());
  if (!request.pngPath.empty()) WritePagePng(page, request.pngPath.c_str(), request.dpi);
}

void ChooseLabels(const ChartSettings& settings, const Request& request,
                  LabelCorrections& corrections, PlacementReport& report) {
  Page page;
  BuildPage(settings, request, true, corrections, page, report);
}

void BuildAutoLabelledPage(ChartSettings& settings, const Request& request, Page& page,
                           PlacementReport& report) {
  // One reading of the data for both pages: the one the labels are chosen on, then the one
  // drawn with them.
  SkyContent content;
  GatherContent(settings, request, content);
  const TextFace face;
  ComposeContent(settings, request, content, face, true, settings.corrections, page, report);
  LabelCorrections corrections = settings.corrections;
  ComposeContent(settings, request, content, face, false, corrections, page, report);
}

}  // namespace traseu::almanac
