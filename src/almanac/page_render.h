#pragma once
#include <string>
#include <vector>

#include "almanac/almanac_backend.h"
#include "almanac/page.h"
#include "almanac/pdf_text_warmer.h"

namespace traseu::almanac {

// Which items are painted, and whether with their halos.
static_assert(kLayerCount <= kAlmanacLayerSlots, "the module's filter holds every layer");
struct RenderFilter {
  RenderFilter() {
    for (bool& l : layers) l = true;
  }
  bool layers[kLayerCount];
  int onlyItem = -1;        // >= 0: that item alone
  bool halos = true;        // false: the bare ink, for measuring
  bool paper = true;        // fill the page with the paper colour first
  bool brightOnly = false;  // of the discs only the bright stars
};

// The page flattened into the module's records; the page must outlive it.
struct FlatPage {
  std::vector<AlmanacStep> steps;
  std::vector<double> dashes;
  std::vector<AlmanacItem> items;
  std::vector<double> sky;
  std::string title;
  AlmanacDrawing drawing{};
};
void Flatten(const Page& page, FlatPage& flat);

// A coverage raster (one byte a pixel, rows packed) of the filtered page in the region from
// (left, top) mm, width by height pixels at perMm.
std::vector<unsigned char> Rasterise(const FlatPage& flat, const RenderFilter& filter, double left,
                                     double top, double perMm, int width, int height);

// How the report of a page that cannot be written begins (FailOutput adds the name and why).
constexpr const char* kCannotWritePage = "harta nu poate fi scrisa in fisierul";

// The document's title: the texts of the titles layer in order, the chart's title first
// ("SATURN 2027"), then " — " and the subtitle's lines joined by spaces.
std::string PageTitle(const Page& page);

// The paper as printed, mm: the page's sheet, or the sheet turned.
double PaperWidth(const Page& page);
double PaperHeight(const Page& page);

// The PNG's size at dpi: the paper's sides at dpi rounded to whole pixels (A4 landscape at
// 300 dpi: 3508 by 2480), at least 1.
int PngSide(double mm, int dpi);

// The rows of a PNG's band, painted and packed by one worker at a time; more when the page's
// dashes need them (openPainting).
constexpr int kPngBandRows = 32;

// Writes the page as a PDF (fonts embedded, PageTitle its title, "traseu" its creator; the
// pages following it after it, one level deep, each on its own paper) or as a PNG at dpi (the
// page alone, 8-bit RGB, the dpi in its pHYs chunk, painted and packed in bands of
// kPngBandRows rows on WorkThreads threads: the pixels of one image of the whole page), whole or
// not at all.
// Throws Failure naming the file when it cannot be written. The PDF's first page is painted in
// the runs of PdfRunStarts on WorkThreads processes, its texts with the fonts of warmer when
// given (finished once the page is flattened, before the runs start).
void WritePagePdf(const Page& page, const char* path, PdfTextWarmer* warmer = nullptr);
void WritePagePng(const Page& page, const char* path, int dpi);
// The PDF as WritePagePdf writes it, its first page painted in the runs from starts (the runs'
// first items, see AlmanacPdfPlan) on up to threads threads; starts {0}: in one surface.
void WritePagePdfInRuns(const Page& page, const char* path, const std::vector<std::size_t>& starts,
                        int threads, PdfTextWarmer* warmer = nullptr);

}  // namespace traseu::almanac
