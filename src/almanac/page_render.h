#pragma once
#include <cairo.h>

#include "almanac/page.h"

namespace traseu::almanac {

// Which items RenderPage draws, and whether with their halos.
struct RenderFilter {
  bool layers[kLayerCount] = {true, true, true, true, true, true, true, true, true, true};
  int onlyItem = -1;        // >= 0: that item alone
  bool halos = true;        // false: the bare ink, for measuring
  bool paper = true;        // fill the page with the paper colour first
  bool brightOnly = false;  // of the discs only the bright stars
};

// Draws the page's items on cr, whose user units are millimetres of the page.
void RenderPage(cairo_t* cr, const Page& page, const RenderFilter& filter);

// Writes the page as a one-page PDF (fonts embedded) or as a PNG at dpi, whole or not at all.
// Throws Failure naming the file when it cannot be written.
void WritePagePdf(const Page& page, const char* path);
void WritePagePng(const Page& page, const char* path, int dpi);

}  // namespace traseu::almanac
