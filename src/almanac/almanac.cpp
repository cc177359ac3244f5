#include "almanac/almanac.h"

#include <algorithm>
#include <future>
#include <memory>
#include <utility>

#include "almanac/page_geometry.h"
#include "almanac/page_layout.h"
#include "almanac/page_render.h"
#include "almanac/pdf_text_warmer.h"
#include "almanac/sky_content.h"
#include "almanac/svg_writer.h"
#include "almanac/text_face.h"
#include "base/failure.h"
#include "base/parallel_for.h"
#include "sky/catalogue_equinox.h"

namespace traseu::almanac {

namespace {

// The classic canvas of the request, on which the figure rules measure.
PixelGrid CanvasGrid(const Request& request) {
  return {request.canvasWidth - 1, request.canvasHeight - 1};
}

// What the page of the chart is drawn from: its layout on the request's paper, the settings of
// the chart as the page shows it, and the sky gathered for those.
struct Laid {
  PageLayout layout;
  ChartSettings shown;
  SkyContent content;
};

void LayOut(const ChartSettings& settings, const Request& request, bool keyUnderField, Laid& laid) {
  LayOutPage(settings, request.paperWidth, request.paperHeight, request.canvasWidth,
             request.canvasHeight, laid.layout, keyUnderField);
  laid.shown = SettingsOnPage(settings, laid.layout);
  // The finder's files are read on a thread of their own meanwhile; a failure of the sky's
  // files is still the one told first.
  const double equinox = CatalogueEquinox(request.catalogue.c_str());
  FinderSky finder;
  std::future<void> reading = StartAside([&] { ReadFinderSky(request.finder, equinox, finder); });
  GatherSky(laid.shown, CanvasGrid(request), request.catalogue.c_str(), request.figures.c_str(),
            laid.content);
  reading.get();
  laid.content.finder = std::move(finder);
}

// The box around an item's ink, mm: a text's box, a disc, a path's points.
Box Extent(const PageItem& item) {
  if (item.kind == PageItem::Kind::Text) return item.box;
  if (item.kind == PageItem::Kind::Disc)
    return Grow({item.centre.x, item.centre.y, item.centre.x, item.centre.y}, item.diameter / 2);
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const PathStep& step : item.steps) {
    const int points = step.kind == PathStep::Kind::Curve ? 3 : 1;
    for (int i = 0; i < points; ++i) {
      const Point& p = step.c[i];
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
           std::max(b.bottom, p.y)};
    }
  }
  return b;
}

// True when the key stands over the title or the subtitle: on a narrow sheet the key found no
// room beside them, and none under a field's frame.
bool KeyOverTitles(const Page& page) {
  for (const PageItem& key : page.items) {
    if (key.layer != Layer::Key) continue;
    const Box k = Extent(key);
    for (const PageItem& title : page.items)
      if (title.layer == Layer::Titles && Overlap(k, Extent(title))) return true;
  }
  return false;
}

// Lays the chart out and composes it with compose(laid, page); a field page whose key finds no
// room beside the title is laid out again with room for it under the frame.
template <typename Compose>
void ComposeFitted(const ChartSettings& settings, const Request& request, Page& page,
                   Compose compose) {
  Laid laid;
  for (bool keyUnderField : {false, true}) {
    LayOut(settings, request, keyUnderField, laid);
    compose(laid, page);
    page.turned = laid.layout.turned;
    if (keyUnderField || laid.layout.frames != 1 || !KeyOverTitles(page)) return;
  }
}

// The text face, made ready while the sky is read and the page's first layers are composed.
// The module is loaded here, before the sky's threads: no thread can start while a library
// loads (the loader holds its lock), and they would wait. The font configuration is read on a
// thread meanwhile, and the face is opened and made ready on it after (OpenFace): the page's
// first text waits for it. A module that cannot be loaded is told then, after the sky's own
// failures.
class TypefaceReady {
 public:
  TypefaceReady() : configuring_(StartAside(ReadFontConfiguration)) {
    try {
      AlmanacModule();
    } catch (const Failure&) {
    }
    face_.ready = StartAside([this, ahead = ahead_.get_future().share()] {
      configuring_.get();
      OpenFace(face_);
      // Then the texts the page measures first, once they are known (Ahead); none when the
      // face goes before.
      try {
        MeasureAhead(face_, ahead.get());
      } catch (const std::future_error&) {
      }
    });
  }
  // Hands the face's thread the texts to measure ahead, once; before the page's first text.
  void Ahead(std::vector<TextAhead> texts) {
    if (aheadGiven_) return;
    aheadGiven_ = true;
    ahead_.set_value(std::move(texts));
  }
  TextFace& Get() {
    Ahead({});
    return face_;
  }

 private:
  std::future<void> configuring_;
  TextFace face_{TextFace::Later{}};
  // Last, so that it goes first: the face's thread, waiting for it, then ends.
  std::promise<std::vector<TextAhead>> ahead_;
  bool aheadGiven_ = false;
};

}  // namespace

void BuildPage(const ChartSettings& settings, const Request& request, bool autoLabels,
               LabelCorrections& corrections, Page& page, PlacementReport& report,
               PdfTextWarmer* warmer) {
  TypefaceReady face;
  const LabelCorrections given = corrections;
  ComposeFitted(settings, request, page, [&](const Laid& laid, Page& out) {
    corrections = given;
    face.Ahead(TitleTextsAhead(laid.shown, nullptr, laid.layout.scale, laid.content.equinox));
    TextFace& f = face.Get();
    if (warmer != nullptr) {
      warmer->Start(AlmanacModule(), laid.layout.width, laid.layout.height, laid.layout.turned);
      f.warmer = warmer;
    }
    ComposePage(laid.shown, laid.content, laid.layout, {request.print, request.trackDots}, f,
                autoLabels, corrections, out, report);
    f.warmer = nullptr;
  });
}

void WriteFiles(const ChartSettings& settings, const Request& request) {
  if (request.pdfPath.empty() && request.svgPath.empty() && request.pngPath.empty()) return;
  LabelCorrections corrections = settings.corrections;
  Page page;
  PlacementReport report;
  // The PDF's texts are loaded into its fonts while the page is composed.
  PdfTextWarmer warmer;
  BuildPage(settings, request, false, corrections, page, report,
            request.pdfPath.empty() ? nullptr : &warmer);
  if (!request.pdfPath.empty()) WritePagePdf(page, request.pdfPath.c_str(), &warmer);
  if (!request.svgPath.empty()) WritePageSvg(page, request.svgPath.c_str());
  if (!request.pngPath.empty()) WritePagePng(page, request.pngPath.c_str(), request.dpi);
}

void ChooseLabels(const ChartSettings& settings, const Request& request,
                  LabelCorrections& corrections, PlacementReport& report) {
  // Needed only to choose the labels on; it is dropped on return, and the caller keeps the
  // corrections and the report.
  Page page;
  BuildPage(settings, request, true, corrections, page, report);
}

void BuildAutoLabelledPage(ChartSettings& settings, const Request& request, Page& page,
                           PlacementReport& report) {
  // One reading of the data for both pages: the one the labels are chosen on, then the one
  // drawn with them.
  TypefaceReady ready;
  const LabelCorrections given = settings.corrections;
  ComposeFitted(settings, request, page, [&](const Laid& laid, Page& out) {
    const Look look{request.print, request.trackDots};
    const TextFace& face = ready.Get();
    settings.corrections = given;
    ComposePage(laid.shown, laid.content, laid.layout, look, face, true, settings.corrections, out,
                report);
    LabelCorrections corrections = settings.corrections;
    ComposePage(laid.shown, laid.content, laid.layout, look, face, false, corrections, out, report);
  });
}

}  // namespace traseu::almanac
