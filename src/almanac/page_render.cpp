/*
 * Turns a page into the flat records of the drawing module, which then rasterises it for
 * measuring, writes it as a PDF or paints it as a PNG. Each writer runs Flatten first, while
 * Rasterise takes a page already flattened. The records hold bare pointers into the FlatPage and
 * into the page's own texts, so both must stay alive and unchanged until the module is done. The
 * PDF takes the following pages along, the PNG the given page alone.
 */
#include "almanac/page_render.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/pdf_runs.h"
#include "almanac/png_limit.h"
#include "almanac/text_face.h"
#include "base/failure.h"
#include "base/output_file.h"
#include "base/parallel_for.h"
#include "base/png_writer.h"

namespace traseu::almanac {

namespace {

void Copy(const Colour& c, double out[3]) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
}

}  // namespace

void Flatten(const Page& page, FlatPage& flat) {
  // Starts from an empty record, so a FlatPage can be used again; this also clears the drawing's
  // fonts and its link to a next page, which is why callers set those afterwards.
  flat = FlatPage{};
  std::size_t stepCount = 0;
  std::size_t dashCount = 0;
  for (const PageItem& item : page.items) {
    stepCount += item.steps.size();
    dashCount += item.dashes.size();
  }
  // Reserved whole, so that the items' pointers into them stay where they point.
  flat.steps.reserve(stepCount);
  flat.dashes.reserve(dashCount);
  flat.items.reserve(page.items.size());
  for (const Box& b : page.sky) flat.sky.insert(flat.sky.end(), {b.left, b.top, b.right, b.bottom});
  for (const PageItem& item : page.items) {
    AlmanacItem a{};
    a.kind = static_cast<int>(item.kind);
    a.layer = static_cast<int>(item.layer);
    a.clipToSky = item.clipToSky ? 1 : 0;
    a.bright = item.bright ? 1 : 0;
    Copy(item.colour, a.colour);
    a.centre[0] = item.centre.x;
    a.centre[1] = item.centre.y;
    a.diameter = item.diameter;
    // The address is taken before the item's steps go in, so it is where the first of them will
    // land. With 5 steps already stored, the item points at index 5; an item without steps gets a
    // count of 0.
    a.steps = flat.steps.data() + flat.steps.size();
    for (const PathStep& s : item.steps) {
      flat.steps.push_back(
          {static_cast<int>(s.kind), {s.c[0].x, s.c[0].y, s.c[1].x, s.c[1].y, s.c[2].x, s.c[2].y}});
    }
    a.stepCount = item.steps.size();
    a.lineWidth = item.lineWidth;
    a.dash = item.dash;
    a.dashes = flat.dashes.data() + flat.dashes.size();
    flat.dashes.insert(flat.dashes.end(), item.dashes.begin(), item.dashes.end());
    a.dashCount = item.dashes.size();
    // Not copied: the pointer is into the page's own string, so changing or destroying the page
    // leaves the record dangling.
    a.text = item.text.c_str();
    a.size = item.size;
    a.bold = item.weight == TextWeight::Bold ? 1 : 0;
    a.origin[0] = item.origin.x;
    a.origin[1] = item.origin.y;
    a.haloWidth = item.haloWidth;
    Copy(item.haloColour, a.haloColour);
    a.fill = item.fill ? 1 : 0;
    a.italic = item.slant == TextSlant::Italic ? 1 : 0;
    flat.items.push_back(a);
  }
  // The title is kept in flat because the drawing holds only a pointer to its characters.
  flat.title = PageTitle(page);
  AlmanacDrawing& d = flat.drawing;
  d.width = page.width;
  d.height = page.height;
  d.turned = page.turned ? 1 : 0;
  d.title = flat.title.c_str();
  Copy(page.paper, d.paper);
  // Taken only now that the vector is full: sky grows without a reserve, and an earlier pointer
  // could be left behind by a reallocation.
  d.sky = flat.sky.data();
  d.skyCount = page.sky.size();
  d.items = flat.items.data();
  d.itemCount = flat.items.size();
}

std::vector<unsigned char> Rasterise(const FlatPage& flat, const RenderFilter& filter, double left,
                                     double top, double perMm, int width, int height) {
  AlmanacFilter f{};
  for (int l = 0; l < kLayerCount; ++l) f.layers[l] = filter.layers[l] ? 1 : 0;
  f.onlyItem = filter.onlyItem;
  f.halos = filter.halos ? 1 : 0;
  f.paper = filter.paper ? 1 : 0;
  f.brightOnly = filter.brightOnly ? 1 : 0;
  // Widened before multiplying, so that a large raster does not overflow int.
  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
  if (!AlmanacModule().rasterise(&flat.drawing, &f, left, top, perMm, width, height,
                                 coverage.data()))
    throw Failure("Harta almanah nu se poate rasteriza pentru masuratoare.");
  return coverage;
}

std::string PageTitle(const Page& page) {
  std::string title;
  std::string rest;
  for (const PageItem& item : page.items) {
    if (item.layer != Layer::Titles || item.kind != PageItem::Kind::Text) continue;
    // The first text that is not empty becomes the title and the later ones are joined behind it:
    // "A", "B", "C" give "A", the dash, then "B C".
    if (title.empty()) {
      title = item.text;
    } else {
      if (!rest.empty()) rest += ' ';
      rest += item.text;
    }
  }
  if (!rest.empty()) title += " \u2014 " + rest;
  return title;
}

double PaperWidth(const Page& page) { return page.turned ? page.height : page.width; }
double PaperHeight(const Page& page) { return page.turned ? page.width : page.height; }

// 25.4 mm make an inch: 210 mm at 72 dpi is 595.28, so 595 pixels. The floor of 1 keeps a tiny
// paper from giving an image without pixels.
int PngSide(double mm, int dpi) { return std::max(1L, std::lround(mm * dpi / 25.4)); }

void WritePagePdf(const Page& page, const char* path, PdfTextWarmer* warmer) {
  const int threads = static_cast<int>(WorkThreads());
  WritePagePdfInRuns(page, path, PdfRunStarts(page, threads), threads, warmer);
}

// Order matters here: the fonts and the links to next pages are set after Flatten, which would
// wipe them. Both flat and more live until the module has returned.
void WritePagePdfInRuns(const Page& page, const char* path, const std::vector<std::size_t>& starts,
                        int threads, PdfTextWarmer* warmer) {
  FlatPage flat;
  Flatten(page, flat);
  // The warmer's last texts are loaded meanwhile.
  flat.drawing.pdfFonts = warmer != nullptr ? warmer->Finish() : nullptr;
  // The following pages, each flattened, chained behind the first.
  std::vector<FlatPage> more(page.following.size());
  // The vector has its full size before any address is taken, so the links made below stay good.
  for (std::size_t i = 0; i < more.size(); ++i) Flatten(page.following[i], more[i]);
  for (std::size_t i = 0; i < more.size(); ++i)
    (i == 0 ? flat : more[i - 1]).drawing.next = &more[i].drawing;
  const AlmanacPdfPlan plan{starts.data(), starts.size(), threads};
  const AlmanacBackend& module = AlmanacModule();
  WriteOutputWhole(path, kCannotWritePage, [&](OutputFile& file) {
    // A null result means success. With a reason and no file error the failure is reported here;
    // with a file error the lambda returns false and leaves the report to WriteOutputWhole.
    const char* why = module.writePdf(&flat.drawing, &plan, WriteToOutputFile, &file);
    // A failed write keeps its errno for the report; anything else is cairo's reason.
    if (why != nullptr && file.error == 0) FailOutput(kCannotWritePage, path, why);
    return why == nullptr;
  });
}

void WritePagePng(const Page& page, const char* path, int dpi) {
  PngImage image;
  // The sides are those of the printed paper, so a turned page swaps its width and height here.
  image.width = PngSide(PaperWidth(page), dpi);
  image.height = PngSide(PaperHeight(page), dpi);
  // Multiplied as double, since two sides near the limit would come close to the top of int and
  // larger ones would pass it. The check stands before any flattening or painting.
  const double pixels = static_cast<double>(image.width) * image.height;
  if (image.width > 32767 || image.height > 32767 || pixels > kMostPngPixels) {
    FailOutput(kCannotWritePage, path,
               std::to_string(dpi) +
                   " dpi dau o imagine prea mare pentru aceasta hirtie (cel mult " +
                   std::to_string(MostPngDpi(PaperWidth(page), PaperHeight(page))) + " dpi)");
  }
  image.colour = PngColour::Rgb;
  image.dpi = dpi;
  image.packing = MeasuredPacking(PngColour::Rgb);
  FlatPage flat;
  Flatten(page, flat);
  PngBanding banding{kPngBandRows, static_cast<int>(WorkThreads())};
  const AlmanacBackend& module = AlmanacModule();
  // The scale is pixels per mm, about 11.81 at 300 dpi. This call may raise banding.rows, so it
  // must come before the bands are handed out.
  AlmanacPainting* painting = module.openPainting(&flat.drawing, dpi / 25.4, image.width,
                                                  image.height, banding.workers, &banding.rows);
  if (painting == nullptr) FailOutput(kCannotWritePage, path, "imaginea nu se poate desena");
  // The painting is closed on both ways out, and on a failure before the exception travels on.
  try {
    WritePngInBands(path, kCannotWritePage, image, banding,
                    [&](int worker, int top, int count, std::uint8_t* rows, std::size_t stride) {
                      const char* why = nullptr;
                      const auto* band = reinterpret_cast<const std::uint32_t*>(
                          module.paintRows(painting, worker, top, count, &why));
                      if (band == nullptr) FailOutput(kCannotWritePage, path, why);
                      // Cairo's 0xXXRRGGBB as the PNG's red, green and blue.
                      for (int y = 0; y < count; ++y) {
                        // The painted rows are packed at image.width pixels each, while the PNG's
                        // rows lie stride bytes apart.
                        const std::uint32_t* source =
                            band + static_cast<std::size_t>(y) * image.width;
                        std::uint8_t* out = rows + static_cast<std::size_t>(y) * stride;
                        for (int x = 0; x < image.width; ++x) {
                          const std::uint32_t p = source[x];
                          // The top byte is dropped: 0xFF336699 gives 0x33, 0x66, 0x99.
                          out[3 * x] = static_cast<std::uint8_t>(p >> 16);
                          out[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
                          out[3 * x + 2] = static_cast<std::uint8_t>(p);
                        }
                      }
                      return true;
                    });
  } catch (...) {
    module.closePainting(painting);
    throw;
  }
  module.closePainting(painting);
}

}  // namespace traseu::almanac
