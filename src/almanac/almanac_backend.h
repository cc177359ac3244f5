#pragma once
#include <cstddef>

namespace traseu::almanac {

// The almanac module's entry points (libtraseu_almanac.so, pango and cairo): text measured in
// the page's typeface, and a page painted into a PDF, a PNG or a coverage raster. The core
// builds the page (compose.cpp) and hands it over flattened into these plain records.
constexpr int kAlmanacBackendVersion = 11;
// Room for the page's layers in the filter (the core checks that they fit).
constexpr int kAlmanacLayerSlots = 16;

extern "C" {
struct AlmanacStep {
  int kind;      // 0 move, 1 line, 2 cubic curve
  double xy[6];  // the points: one, or the two control points and the end for a curve
};

struct AlmanacItem {
  int kind;  // 0 disc, 1 path, 2 text
  int layer;
  int clipToSky;
  int bright;
  double colour[3];
  double centre[2];
  double diameter;
  const AlmanacStep* steps;
  std::size_t stepCount;
  double lineWidth;
  double dash;
  const char* text;  // UTF-8, NUL-terminated
  double size;       // points
  int bold;
  double origin[2];  // the text's left end on its baseline
  double haloWidth;
  double haloColour[3];
  const double* dashes;  // a path's on and off lengths (mm, round ends), or none when dashCount 0
  std::size_t dashCount;
  int fill;    // a path filled (even-odd) instead of stroked
  int italic;  // a text set in italic
};

struct AlmanacDrawing {
  double width;  // mm, the sheet as drawn
  double height;
  // Nonzero: the sheet is turned a quarter counter-clockwise onto paper height by width mm, the
  // drawing's top towards the paper's left edge.
  int turned;
  const char* title;  // the PDF's title, UTF-8 (the first page's counts)

  double paper[3];
  const double* sky;  // left, top, right, bottom of each frame rectangle
  std::size_t skyCount;
  const AlmanacItem* items;
  std::size_t itemCount;
  const AlmanacDrawing* next;  // the PDF's next page, of its own size; null for the last
  // The PDF's fonts made ready for the first page's texts (openPdfFonts), or null.
  struct AlmanacPdfFonts* pdfFonts;
};

// Which items are painted: layers[l] for layer l, one item alone when onlyItem >= 0, with or
// without the halos, over the paper colour or on nothing, of the discs only the bright ones.
struct AlmanacFilter {
  int layers[kAlmanacLayerSlots];
  int onlyItem;
  int halos;
  int paper;
  int brightOnly;
};

// A drawing readied for painting into image rows, band by band; the module's own record.
struct AlmanacPainting;

// How writePdf paints the first page: in runCount runs of consecutive items, run i from item
// starts[i] (starts[0] is 0, the starts rising) up to the next run's start or the end, each
// into a PDF of its own, up to threads of them at once (each in a process of its own but the
// last, which paints the following pages too, in the caller's; a run with text stays in the
// caller's too while the caller runs other threads), then merged into one document. One run,
// or a merge that cannot be made: the page painted into one PDF, as it always can be.
struct AlmanacPdfPlan {
  const std::size_t* starts;
  std::size_t runCount;
  int threads;
};

// Where a file goes: write hands on the bytes in order; false stops the file.
using AlmanacWrite = bool (*)(void* closure, const unsigned char* data, unsigned int length);

// The page's typeface ready for measuring: a font map of its own, which keeps the fonts and
// glyphs it has loaded. One thread at a time uses it; another may have made it.
struct AlmanacFonts;

// Fonts made ready for painting a PDF page: a font map of its own in which texts were laid
// out and their outlines loaded on a PDF surface of the page's paper (warmPdfText), so that
// writePdf, painting them with it, and its processes find them loaded. One thread at a time.
struct AlmanacPdfFonts;

struct AlmanacBackend {
  int version;
  // A new font map for measuring (null when none can be made), and the end of one.
  AlmanacFonts* (*openFonts)();
  void (*closeFonts)(AlmanacFonts* fonts);
  // The ink box of text at size points relative to its origin, mm: left, top, right, bottom.
  bool (*measureText)(AlmanacFonts* fonts, const char* text, double size, int bold, int italic,
                      double box[4]);
  // The drawing as a PDF (fonts embedded), a page on its paper, then the pages of next in order
  // each on its own paper; the first drawing's title and the creator "traseu" in the
  // document's information; the first page painted as plan says. Null when written; else why
  // not, for the report: "memorie insuficienta" when cairo ran out of memory, cairo's own words
  // otherwise (a write that failed among them, whose errno the writer keeps).
  const char* (*writePdf)(const AlmanacDrawing* drawing, const AlmanacPdfPlan* plan,
                          AlmanacWrite write, void* closure);
  // Fonts for a PDF page of width by height mm (the sheet as drawn; turned as AlmanacDrawing
  // says), made ready text by text; null when none can be made. Their end, after writePdf.
  AlmanacPdfFonts* (*openPdfFonts)(double width, double height, int turned);
  void (*warmPdfText)(AlmanacPdfFonts* fonts, const char* text, double size, int bold, int italic);
  void (*closePdfFonts)(AlmanacPdfFonts* fonts);
  // Readies the drawing (which must outlive it) for painting over its paper at perMm pixels a
  // millimetre into an image width by height pixels, its paper's top left corner at the image's,
  // in bands of *bandRows rows by up to workers threads at once, each with fonts and pixels of
  // its own; null when it cannot. *bandRows comes back raised, when it must be, to the height
  // the page's dashes need (cairo leaves out a dash that reaches over a band top to bottom).
  AlmanacPainting* (*openPainting)(const AlmanacDrawing* drawing, double perMm, int width,
                                   int height, int workers, int* bandRows);
  // Paints the image's rows top to top + count - 1 (count at most bandRows) and gives them:
  // count rows 4 * width bytes apart, each pixel 32 bits in the machine's order holding
  // 0xXXRRGGBB (cairo's RGB24), the worker's until its next call; null when they cannot be
  // drawn, with *why saying why as writePdf says it. Worker (0 to workers - 1) makes one call
  // at a time; different workers may call at once. Only the items whose ink reaches these rows
  // are drawn, and each pixel comes out as in one image of the whole page.
  const unsigned char* (*paintRows)(AlmanacPainting* painting, int worker, int top, int count,
                                    const char** why);
  // Gives back what openPainting made.
  void (*closePainting)(AlmanacPainting* painting);
  // Paints the filtered drawing into a coverage raster (one byte a pixel, width by height, rows
  // packed) of the page region from (left, top) mm at perMm pixels a millimetre.
  bool (*rasterise)(const AlmanacDrawing* drawing, const AlmanacFilter* filter, double left,
                    double top, double perMm, int width, int height, unsigned char* coverage);
};
}

// The loaded module's table; throws Failure when the module or its libraries are missing.
const AlmanacBackend& AlmanacModule();

}  // namespace traseu::almanac
