#pragma once
#include <cairo.h>

namespace traseu {

// Ends a drawing on a cairo surface: destroys cr, then finishes the surface (a PDF or SVG
// surface hands its last bytes to its stream only here) and destroys it. True when the drawing
// and every write succeeded. For the modules that link cairo; the core never includes it.
inline bool FinishCairo(cairo_surface_t* surface, cairo_t* cr) {
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return drawn && written;
}

}  // namespace traseu
