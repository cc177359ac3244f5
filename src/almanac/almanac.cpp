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

// The layout of the chart on the request's paper.
PageLayout LayOut(const ChartSettings& settings, const Request& request) {
  PageLayout layout;
  LayOutPage(settings, request.paperWidth, request.paperHeight, request.canvasWidth,
             request.canvasHeight, layout);
  return layout;
}

}  // namespace

void BuildPage(const ChartSettings& settings, const Request& request, bool autoLabels,
               LabelCorrections& corrections, Page& page, PlacementReport& report) {
  const PageLayout layout = LayOut(settings, request);
  const ChartSettings shown = SettingsOnPage(settings, layout);
  SkyContent content;
  GatherSky(shown, CanvasGrid(request), request.catalogue.c_str(), request.figures.c_str(),
            content);
  const TextFace face;
  ComposePage(shown, content, layout, {request.print, request.trackDots}, face, autoLabels,
              corrections, page, report);
  page.turned = layout.turned;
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
  const PageLayout layout = LayOut(settings, request);
  const ChartSettings shown = SettingsOnPage(settings, layout);
  SkyContent content;
  GatherSky(shown, CanvasGrid(request), request.catalogue.c_str(), request.figures.c_str(),
            content);
  const TextFace face;
  ComposePage(shown, content, layout, {request.print, request.trackDots}, face, true,
              settings.corrections, page, report);
  LabelCorrections corrections = settings.corrections;
  ComposePage(shown, content, layout, {request.print, request.trackDots}, face, false, corrections,
              page, report);
  page.turned = layout.turned;
}

}  // namespace traseu::almanac
