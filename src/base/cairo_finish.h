#pragma once
#include <cairo.h>

namespace traseu {

// Ends a drawing on a cairo surface: destroys cr, then finishes the surface (a PDF or SVG
// surface hands its last bytes to its stream only here) and destroys it. Gives the first
// failure, the drawing's before the writes', or CAIRO_STATUS_SUCCESS. For the modules that
// link cairo; the core never includes it.
inline cairo_status_t FinishCairoStatus(cairo_surface_t* surface, cairo_t* cr) {
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return drawn != CAIRO_STATUS_SUCCESS ? drawn : written;
}

// FinishCairoStatus, true when the drawing and every write succeeded.
inline bool FinishCairo(cairo_surface_t* surface, cairo_t* cr) {
  return FinishCairoStatus(surface, cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace traseu
