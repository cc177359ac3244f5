#include "almanac/page_render.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/page_file.h"
#include "almanac/text_face.h"
#include "base/failure.h"
#include "base/report_text.h"

namespace traseu::almanac {

namespace {

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void TracePath(cairo_t* cr, const PageItem& item) {
  cairo_new_path(cr);
  for (const PathStep& step : item.steps) {
    switch (step.kind) {
      case PathStep::Kind::Move:
        cairo_move_to(cr, step.c[0].x, step.c[0].y);
        break;
      case PathStep::Kind::Line:
        cairo_line_to(cr, step.c[0].x, step.c[0].y);
        break;
      case PathStep::Kind::Curve:
        cairo_curve_to(cr, step.c[0].x, step.c[0].y, step.c[1].x, step.c[1].y, step.c[2].x,
                       step.c[2].y);
        break;
    }
  }
}

void DrawItem(cairo_t* cr, const Page& page, const PageItem& item, bool halos) {
  cairo_save(cr);
  if (item.clipToSky) {
    cairo_new_path(cr);
    for (const Box& b : page.sky) cairo_rectangle(cr, b.left, b.top, b.Width(), b.Height());
    cairo_clip(cr);
  }
  switch (item.kind) {
    case PageItem::Kind::Disc:
      if (halos && item.haloWidth > 0) {
        cairo_new_path(cr);
        cairo_arc(cr, item.centre.x, item.centre.y, item.diameter / 2 + item.haloWidth, 0,
                  2 * M_PI);
        SetColour(cr, item.haloColour);
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      cairo_arc(cr, item.centre.x, item.centre.y, item.diameter / 2, 0, 2 * M_PI);
      SetColour(cr, item.colour);
      cairo_fill(cr);
      break;
    case PageItem::Kind::Path:
      TracePath(cr, item);
      SetColour(cr, item.colour);
      cairo_set_line_width(cr, item.lineWidth);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      if (item.dash > 0) {
        const double dashes[2] = {item.dash, item.dash};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      }
      cairo_stroke(cr);
      break;
    case PageItem::Kind::Text:
      DrawText(cr, item, halos);
      break;
  }
  cairo_restore(cr);
}

}  // namespace

void RenderPage(cairo_t* cr, const Page& page, const RenderFilter& filter) {
  if (filter.paper) {
    SetColour(cr, page.paper);
    cairo_paint(cr);
  }
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    const PageItem& item = page.items[i];
    if (filter.onlyItem >= 0 && static_cast<int>(i) != filter.onlyItem) continue;
    if (!filter.layers[static_cast<int>(item.layer)]) continue;
    if (filter.brightOnly && item.kind == PageItem::Kind::Disc && !item.bright) continue;
    DrawItem(cr, page, item, filter.halos);
  }
}

void WritePagePdf(const Page& page, const char* path) {
  OutputFile file;
  OpenPageFile(path, file);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      WriteToPageFile, &file, page.width / kMmPerPoint, page.height / kMmPerPoint);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "traseu");
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 1 / kMmPerPoint, 1 / kMmPerPoint);
  RenderPage(cr, page, {});
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  CommitPageFile(file, drawn && written);
}

void WritePagePng(const Page& page, const char* path, int dpi) {
  const double perMm = dpi / 25.4;
  const double w = std::ceil(page.width * perMm - 1e-6);
  const double h = std::ceil(page.height * perMm - 1e-6);
  if (w > 32767 || h > 32767 || w * h > 4.0e8) {
    throw Failure("Harta nu poate fi scrisă în fișierul " + Quoted(path) + ": " +
                  std::to_string(dpi) + " dpi dau o imagine prea mare pentru această hîrtie.");
  }
  OutputFile file;
  OpenPageFile(path, file);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, perMm, perMm);
  RenderPage(cr, page, {});
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  const bool written = drawn && cairo_surface_write_to_png_stream(surface, WriteToPageFile,
                                                                  &file) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  CommitPageFile(file, written);
}

}  // namespace traseu::almanac
