// The almanac module (libtraseu_almanac.so): the page's typeface through pango and the page
// painted with cairo, loaded only when an almanac file is made.
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "almanac/almanac_backend.h"
#include "almanac/pdf_run_processes.h"
#include "almanac/text_family.h"
#include "base/cairo_finish.h"

namespace traseu::almanac {

// A font map of the page's typeface for measuring.
struct AlmanacFonts {
  PangoFontMap* map;
};

// A font map for a PDF page, and the surface of the page's paper it loads its texts on.
struct AlmanacPdfFonts {
  PangoFontMap* map;
  cairo_surface_t* surface;
  cairo_t* cr;
};

namespace {

// Millimetres as the context's device units: 25.4 units to the inch. No hinting and no rounding
// of glyph positions, which at these units would snap letters to whole millimetres.
void SetUpContext(PangoContext* context) {
  // With 25.4 units to the inch a point is 25.4 / 72 = 0.353 units, so 10-point text has an em of
  // 3.53 mm.
  pango_cairo_context_set_resolution(context, 25.4);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

PangoLayout* LayOutText(PangoContext* context, const char* text, double size, int bold,
                        int italic) {
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kTextFamily);
  pango_font_description_set_weight(font, bold != 0 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, italic != 0 ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE + 0.5));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text, -1);
  return layout;
}

AlmanacFonts* OpenFonts() {
  PangoFontMap* map = pango_cairo_font_map_new();
  return map != nullptr ? new AlmanacFonts{map} : nullptr;
}

void CloseFonts(AlmanacFonts* fonts) {
  if (fonts == nullptr) return;
  g_object_unref(fonts->map);
  delete fonts;
}

bool MeasureText(AlmanacFonts* fonts, const char* text, double size, int bold, int italic,
                 double box[4]) {
  if (fonts == nullptr) return false;
  PangoContext* context = pango_font_map_create_context(fonts->map);
  SetUpContext(context);
  PangoLayout* layout = LayOutText(context, text, size, bold, italic);
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  g_object_unref(layout);
  g_object_unref(context);
  const double k = 1.0 / PANGO_SCALE;
  box[0] = ink.x * k;
  box[1] = ink.y * k - baseline;
  box[2] = (ink.x + ink.width) * k;
  box[3] = (ink.y + ink.height) * k - baseline;
  return true;
}

void SetColour(cairo_t* cr, const double c[3]) { cairo_set_source_rgb(cr, c[0], c[1], c[2]); }

// Where a context painting on a worker's behalf keeps that worker's font map.
const cairo_user_data_key_t kFontMapKey{};

void DrawText(cairo_t* cr, const AlmanacItem& item, bool halo) {
  // The worker's own font map when cr has one, else the thread's default.
  auto* fontMap = static_cast<PangoFontMap*>(cairo_get_user_data(cr, &kFontMapKey));
  PangoContext* context = nullptr;
  if (fontMap != nullptr) {
    context = pango_font_map_create_context(fontMap);
    pango_cairo_update_context(cr, context);
  } else {
    context = pango_cairo_create_context(cr);
  }
  SetUpContext(context);
  PangoLayout* layout = LayOutText(context, item.text, item.size, item.bold, item.italic);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  cairo_move_to(cr, item.origin[0], item.origin[1] - baseline);
  if (halo && item.haloWidth > 0) {
    pango_cairo_layout_path(cr, layout);
    SetColour(cr, item.haloColour);
    cairo_set_line_width(cr, 2 * item.haloWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, item.origin[0], item.origin[1] - baseline);
  }
  SetColour(cr, item.colour);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  g_object_unref(context);
}

void DrawItem(cairo_t* cr, const AlmanacDrawing& d, const AlmanacItem& item, bool halos) {
  cairo_save(cr);
  if (item.clipToSky != 0) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < d.skyCount; ++i) {
      const double* b = d.sky + 4 * i;
      cairo_rectangle(cr, b[0], b[1], b[2] - b[0], b[3] - b[1]);
    }
    cairo_clip(cr);
  }
  cairo_new_path(cr);
  switch (item.kind) {
    case 0:
      if (halos && item.haloWidth > 0) {
        cairo_arc(cr, item.centre[0], item.centre[1], item.diameter / 2 + item.haloWidth, 0,
                  2 * M_PI);
        SetColour(cr, item.haloColour);
        cairo_fill(cr);
      }
      cairo_arc(cr, item.centre[0], item.centre[1], item.diameter / 2, 0, 2 * M_PI);
      SetColour(cr, item.colour);
      cairo_fill(cr);
      break;
    case 1:
      for (std::size_t i = 0; i < item.stepCount; ++i) {
        const AlmanacStep& s = item.steps[i];
        if (s.kind == 0) cairo_move_to(cr, s.xy[0], s.xy[1]);
        if (s.kind == 1) cairo_line_to(cr, s.xy[0], s.xy[1]);
        if (s.kind == 2) cairo_curve_to(cr, s.xy[0], s.xy[1], s.xy[2], s.xy[3], s.xy[4], s.xy[5]);
      }
      SetColour(cr, item.colour);
      if (item.fill != 0) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        break;
      }
      cairo_set_line_width(cr, item.lineWidth);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      if (item.dashCount > 0) {
        cairo_set_dash(cr, item.dashes, static_cast<int>(item.dashCount), 0);
      } else if (item.dash > 0) {
        const double dashes[2] = {item.dash, item.dash};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      }
      cairo_stroke(cr);
      break;
    default:
      DrawText(cr, item, halos);
      break;
  }
  cairo_restore(cr);
}

void Paint(cairo_t* cr, const AlmanacDrawing& d, const AlmanacFilter& f) {
  if (f.paper != 0) {
    SetColour(cr, d.paper);
    cairo_paint(cr);
  }
  for (std::size_t i = 0; i < d.itemCount; ++i) {
    const AlmanacItem& item = d.items[i];
    if (f.onlyItem >= 0 && static_cast<std::size_t>(f.onlyItem) != i) continue;
    if (item.layer < 0 || item.layer >= kAlmanacLayerSlots || f.layers[item.layer] == 0) continue;
    if (f.brightOnly != 0 && item.kind == 0 && item.bright == 0) continue;
    DrawItem(cr, d, item, f.halos != 0);
  }
}

// Every layer, with halos, over the paper.
AlmanacFilter Everything() {
  AlmanacFilter f{};
  for (int& l : f.layers) l = 1;
  f.onlyItem = -1;
  f.halos = 1;
  f.paper = 1;
  return f;
}

// Carries the caller's callback and closure through cairo's single closure pointer. It must
// outlive all writing by the surface.
struct Sink {
  AlmanacWrite write;
  void* closure;
};

cairo_status_t WriteSink(void* closure, const unsigned char* data, unsigned int length) {
  const auto* sink = static_cast<Sink*>(closure);
  return sink->write(sink->closure, data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// About 2.835, so a page 297 mm wide becomes 841.9 points, the unit of a PDF surface.
constexpr double kPointsPerMm = 72 / 25.4;

// The paper as printed, mm: the sheet, or the sheet turned.
double PaperWidth(const AlmanacDrawing& d) { return d.turned != 0 ? d.height : d.width; }
double PaperHeight(const AlmanacDrawing& d) { return d.turned != 0 ? d.width : d.height; }

// Takes cr from the paper's millimetres (y down) to the sheet's: turned, the sheet's top edge
// lies along the paper's left edge and its left edge along the paper's foot.
void OntoPaper(cairo_t* cr, const AlmanacDrawing& d) {
  if (d.turned == 0) return;
  cairo_translate(cr, 0, d.width);
  cairo_rotate(cr, -M_PI / 2);
}

// Why cairo stopped, for a report: "memorie insuficienta" when memory ran out, cairo's own
// words otherwise; null for success.
const char* Reason(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return nullptr;
  if (status == CAIRO_STATUS_NO_MEMORY) return "memorie insuficienta";
  return cairo_status_to_string(status);
}

// Items first to end of d's first page, painted as Paint paints them all, over the paper when
// first is 0.
void PaintItems(cairo_t* cr, const AlmanacDrawing& d, std::size_t first, std::size_t end) {
  if (first == 0) {
    SetColour(cr, d.paper);
    cairo_paint(cr);
  }
  for (std::size_t i = first; i < end; ++i) {
    const AlmanacItem& item = d.items[i];
    if (item.layer < 0 || item.layer >= kAlmanacLayerSlots) continue;
    DrawItem(cr, d, item, true);
  }
}

// A PDF to sink of items first to end of d's first page and, when whole, of the pages after
// it, with the document's title and creator; null when written, else why not (Reason).
const char* PaintPdf(const AlmanacDrawing* d, std::size_t first, std::size_t end, bool whole,
                     cairo_write_func_t sink, void* closure) {
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      sink, closure, PaperWidth(*d) * kPointsPerMm, PaperHeight(*d) * kPointsPerMm);
  if (whole) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "traseu");
    if (d->title != nullptr && d->title[0] != '\0')
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, d->title);
  }
  cairo_t* cr = cairo_create(surface);
  if (d->pdfFonts != nullptr) cairo_set_user_data(cr, &kFontMapKey, d->pdfFonts->map, nullptr);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  OntoPaper(cr, *d);
  PaintItems(cr, *d, first, end);
  for (const AlmanacDrawing* page = d->next; whole && page != nullptr; page = page->next) {
    cairo_show_page(cr);
    // Each page on its own paper, turned or not as it says.
    cairo_pdf_surface_set_size(surface, PaperWidth(*page) * kPointsPerMm,
                               PaperHeight(*page) * kPointsPerMm);
    cairo_identity_matrix(cr);
    cairo_scale(cr, kPointsPerMm, kPointsPerMm);
    OntoPaper(cr, *page);
    Paint(cr, *page, Everything());
  }
  return Reason(FinishCairoStatus(surface, cr));
}

AlmanacPdfFonts* OpenPdfFonts(double width, double height, int turned) {
  AlmanacDrawing paper{};
  paper.width = width;
  paper.height = height;
  paper.turned = turned;
  // Nothing is written: the surface only gives the texts the page's own font options.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      nullptr, nullptr, PaperWidth(paper) * kPointsPerMm, PaperHeight(paper) * kPointsPerMm);
  cairo_t* cr = cairo_create(surface);
  PangoFontMap* map = pango_cairo_font_map_new();
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || map == nullptr) {
    if (map != nullptr) g_object_unref(map);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_set_user_data(cr, &kFontMapKey, map, nullptr);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  OntoPaper(cr, paper);
  return new AlmanacPdfFonts{map, surface, cr};
}

void WarmPdfText(AlmanacPdfFonts* fonts, const char* text, double size, int bold, int italic) {
  if (fonts == nullptr) return;
  // Laid out as DrawText lays it out, its outline (a halo's) loaded, nothing painted.
  PangoContext* context = pango_font_map_create_context(fonts->map);
  pango_cairo_update_context(fonts->cr, context);
  SetUpContext(context);
  PangoLayout* layout = LayOutText(context, text, size, bold, italic);
  pango_layout_get_baseline(layout);
  cairo_move_to(fonts->cr, 0, 0);
  pango_cairo_layout_path(fonts->cr, layout);
  cairo_new_path(fonts->cr);
  g_object_unref(layout);
  g_object_unref(context);
}

void ClosePdfFonts(AlmanacPdfFonts* fonts) {
  if (fonts == nullptr) return;
  cairo_destroy(fonts->cr);
  cairo_surface_destroy(fonts->surface);
  g_object_unref(fonts->map);
  delete fonts;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

// The merge module, beside this one: its merge, or null when it cannot be loaded (the page is
// then painted in one surface). Loaded once a process and kept, as the loader keeps it.
MergeRuns LoadMerge() {
  Dl_info self{};
  if (dladdr(reinterpret_cast<const void*>(&LoadMerge), &self) == 0 || self.dli_fname == nullptr)
    return nullptr;
  std::string path = self.dli_fname;
  path.erase(path.find_last_of('/') + 1);
  path += "libtraseu_pdfmerge.so";
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  const auto* table = static_cast<const PdfMergeBackend*>(dlsym(module, "traseu_pdfmerge_backend"));
  return table != nullptr && table->version == kPdfMergeVersion ? table->merge : nullptr;
}

// The first page painted in the plan's runs, each a PDF of its own, merged; false when that
// cannot be done (nothing is written then).
bool WritePdfInRuns(const AlmanacDrawing* d, const AlmanacPdfPlan& plan, std::string& merged) {
  const std::size_t n = plan.runCount;
  std::vector<bool> onCaller(n, false);
  // Texts in a forked process only when no other thread of this one can hold pango's locks.
  const bool textsAnywhere = ProcessHasOneThread();
  for (std::size_t r = 0; r < n; ++r) {
    const std::size_t first = plan.starts[r];
    const std::size_t end = r + 1 < n ? plan.starts[r + 1] : d->itemCount;
    if (first > end || end > d->itemCount || (r == 0 && first != 0)) return false;
    for (std::size_t i = first; i < end && !textsAnywhere; ++i)
      if (d->items[i].kind == 2) onCaller[r] = true;
  }
  onCaller[n - 1] = true;
  return PaintAndMergeRuns(
      onCaller, plan.threads,
      [&](std::size_t r, std::string& pdf) {
        const std::size_t end = r + 1 < n ? plan.starts[r + 1] : d->itemCount;
        return PaintPdf(d, plan.starts[r], end, r + 1 == n, AppendToString, &pdf) == nullptr;
      },
      LoadMerge, merged);
}

const char* WritePdf(const AlmanacDrawing* d, const AlmanacPdfPlan* plan, AlmanacWrite write,
                     void* closure) {
  if (plan != nullptr && plan->runCount > 1) {
    std::string merged;
    if (WritePdfInRuns(d, *plan, merged)) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(merged.data());
      constexpr std::size_t kPiece = std::size_t{1} << 30;
      for (std::size_t at = 0; at < merged.size(); at += kPiece) {
        const std::size_t length = std::min(kPiece, merged.size() - at);
        if (!write(closure, bytes + at, static_cast<unsigned int>(length)))
          return Reason(CAIRO_STATUS_WRITE_ERROR);
      }
      return nullptr;
    }
  }
  Sink sink{write, closure};
  return PaintPdf(d, 0, d->itemCount, true, WriteSink, &sink);
}

}  // namespace

// A drawing readied for painting in bands of rows: the image's size, the rows each item's ink
// may reach (first, last; an item reaching no row has last < first), and for each worker a font
// map and the pixels of a band with the row above it.
struct AlmanacPainting {
  const AlmanacDrawing* drawing;
  double perMm;
  int width;
  int height;
  int bandRows;
  std::vector<int> first;
  std::vector<int> last;
  std::vector<PangoFontMap*> fontMaps;
  std::vector<std::vector<std::uint32_t>> bands;
};

namespace {

// The paper's millimetres as image pixels: the scale, then the sheet turned onto the paper.
cairo_matrix_t ImageMatrix(const AlmanacDrawing& d, double perMm) {
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, perMm, perMm);
  if (d.turned != 0) {
    cairo_matrix_translate(&m, 0, d.width);
    cairo_matrix_rotate(&m, -M_PI / 2);
  }
  return m;
}

// A box of the sheet, mm, that holds all the item's ink with its halo: a disc's circle, a
// path's points (a curve lies within its control points) and half its line, a text's ink as
// pango measures it. False for an item that draws nothing.
bool InkBox(const AlmanacItem& item, PangoContext* context, double box[4]) {
  const double halo = item.haloWidth > 0 ? item.haloWidth : 0;
  if (item.kind == 0) {
    const double r = item.diameter / 2 + halo;
    box[0] = item.centre[0] - r;
    box[1] = item.centre[1] - r;
    box[2] = item.centre[0] + r;
    box[3] = item.centre[1] + r;
    return true;
  }
  if (item.kind == 1) {
    if (item.stepCount == 0) return false;
    box[0] = box[1] = HUGE_VAL;
    box[2] = box[3] = -HUGE_VAL;
    for (std::size_t i = 0; i < item.stepCount; ++i) {
      const AlmanacStep& s = item.steps[i];
      for (int k = 0; k < (s.kind == 2 ? 3 : 1); ++k) {
        box[0] = std::min(box[0], s.xy[2 * k]);
        box[1] = std::min(box[1], s.xy[2 * k + 1]);
        box[2] = std::max(box[2], s.xy[2 * k]);
        box[3] = std::max(box[3], s.xy[2 * k + 1]);
      }
    }
    const double half = item.fill != 0 ? 0 : std::fabs(item.lineWidth) / 2;
    box[0] -= half;
    box[1] -= half;
    box[2] += half;
    box[3] += half;
    return true;
  }
  PangoLayout* layout = LayOutText(context, item.text, item.size, item.bold, item.italic);
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  g_object_unref(layout);
  const double k = 1.0 / PANGO_SCALE;
  box[0] = item.origin[0] + ink.x * k - halo;
  box[1] = item.origin[1] + ink.y * k - baseline - halo;
  box[2] = item.origin[0] + (ink.x + ink.width) * k + halo;
  box[3] = item.origin[1] + (ink.y + ink.height) * k - baseline + halo;
  return true;
}

// Pixels of anti-aliasing and glyph images allowed beyond an ink box.
constexpr int kInkMargin = 2;

// The rows a band needs for the drawing's dashes: cairo's dasher drops a dash whose ends both
// lie beyond a band's rows, above and below, so no dash may be longer than a band with the row
// above it. Square-ended dashes and the on lengths of a pattern count; a curve is dashed in
// straight pieces no longer than they.
int DashRows(const AlmanacDrawing& d, double perMm) {
  double longest = 0;
  for (std::size_t i = 0; i < d.itemCount; ++i) {
    const AlmanacItem& item = d.items[i];
    if (item.kind != 1 || item.fill != 0) continue;
    if (item.dashCount > 0) {
      for (std::size_t k = 0; k < item.dashCount; k += 2)
        longest = std::max(longest, item.dashes[k]);
    } else if (item.dash > 0) {
      longest = std::max(longest, item.dash);
    }
  }
  return static_cast<int>(std::min(1.0e6, std::ceil(longest * perMm))) + 2;
}

AlmanacPainting* OpenPainting(const AlmanacDrawing* d, double perMm, int width, int height,
                              int workers, int* rows) {
  if (workers < 1 || width < 1 || height < 1 || *rows < 1) return nullptr;
  *rows = std::min(height, std::max(*rows, DashRows(*d, perMm)));
  const int bandRows = *rows;
  auto* p = new AlmanacPainting{d, perMm, width, height, bandRows, {}, {}, {}, {}};
  for (int w = 0; w < workers; ++w) {
    p->fontMaps.push_back(pango_cairo_font_map_new());
    p->bands.emplace_back(static_cast<std::size_t>(width) * (bandRows + 1));
  }
  PangoContext* context = pango_font_map_create_context(p->fontMaps[0]);
  SetUpContext(context);
  const cairo_matrix_t m = ImageMatrix(*d, perMm);
  p->first.assign(d->itemCount, 0);
  p->last.assign(d->itemCount, -1);
  for (std::size_t i = 0; i < d->itemCount; ++i) {
    double box[4];
    if (!InkBox(d->items[i], context, box)) continue;
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
    for (int corner = 0; corner < 4; ++corner) {
      double x = box[corner % 2 == 0 ? 0 : 2];
      double y = box[corner < 2 ? 1 : 3];
      cairo_matrix_transform_point(&m, &x, &y);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (!(top <= bottom)) continue;  // a NaN draws nothing
    p->first[i] = static_cast<int>(std::max(-1.0, std::floor(top) - kInkMargin));
    p->last[i] = static_cast<int>(std::min(height + 1.0, std::ceil(bottom) + kInkMargin));
  }
  g_object_unref(context);
  return p;
}

const unsigned char* PaintRows(AlmanacPainting* painting, int worker, int top, int count,
                               const char** why) {
  AlmanacPainting& p = *painting;
  const AlmanacDrawing& d = *p.drawing;
  *why = nullptr;
  if (count < 1 || count > p.bandRows) {
    *why = "imaginea nu se poate desena";
    return nullptr;
  }
  // The band with the row above it, which is painted and left out: cairo's scan converter
  // treats the first row of a surface as one where every edge begins, and so samples it
  // differently from the same row inside the page. The row below needs nothing of the kind.
  auto* pixels = reinterpret_cast<unsigned char*>(p.bands[static_cast<std::size_t>(worker)].data());
  const int stride = 4 * p.width;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, p.width, count + 1, stride);
  cairo_t* cr = cairo_create(surface);
  cairo_set_user_data(cr, &kFontMapKey, p.fontMaps[static_cast<std::size_t>(worker)], nullptr);
  // The rows move up by a whole number of pixels, so every pixel is drawn as on the whole page.
  cairo_translate(cr, 0, 1 - top);
  cairo_scale(cr, p.perMm, p.perMm);
  OntoPaper(cr, d);
  SetColour(cr, d.paper);
  cairo_paint(cr);
  for (std::size_t i = 0; i < d.itemCount; ++i) {
    const AlmanacItem& item = d.items[i];
    if (p.last[i] < top - 1 || p.first[i] >= top + count) continue;
    if (item.layer < 0 || item.layer >= kAlmanacLayerSlots) continue;
    DrawItem(cr, d, item, true);
  }
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  *why = Reason(status);
  return status == CAIRO_STATUS_SUCCESS ? pixels + stride : nullptr;
}

void ClosePainting(AlmanacPainting* painting) {
  if (painting == nullptr) return;
  for (PangoFontMap* map : painting->fontMaps) g_object_unref(map);
  delete painting;
}

bool Rasterise(const AlmanacDrawing* d, const AlmanacFilter* filter, double left, double top,
               double perMm, int width, int height, unsigned char* coverage) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, perMm, perMm);
  // Applied after the scale, so the shift is in millimetres: with left 10 and perMm 4, a point at
  // x = 12 lands on pixel 8.
  cairo_translate(cr, -left, -top);
  Paint(cr, *d, *filter);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (drawn && data != nullptr) {
    // Cairo pads its rows, for example 10 pixels to 12 bytes, while the caller's buffer has none,
    // so rows are copied one by one.
    for (int y = 0; y < height; ++y)
      std::memcpy(coverage + static_cast<std::size_t>(y) * width, data + y * stride,
                  static_cast<std::size_t>(width));
  }
  cairo_surface_destroy(surface);
  return drawn && data != nullptr;
}

}  // namespace

}  // namespace traseu::almanac

extern "C" __attribute__((visibility("default")))
const traseu::almanac::AlmanacBackend traseu_almanac_backend = {
    traseu::almanac::kAlmanacBackendVersion,
    traseu::almanac::OpenFonts,
    traseu::almanac::CloseFonts,
    traseu::almanac::MeasureText,
    traseu::almanac::WritePdf,
    traseu::almanac::OpenPdfFonts,
    traseu::almanac::WarmPdfText,
    traseu::almanac::ClosePdfFonts,
    traseu::almanac::OpenPainting,
    traseu::almanac::PaintRows,
    traseu::almanac::ClosePainting,
    traseu::almanac::Rasterise};
