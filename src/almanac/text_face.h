#pragma once
#include <pango/pangocairo.h>

#include <string>

#include "almanac/page.h"

namespace traseu::almanac {

// The page's typeface through pango, in millimetres: one context for measuring and drawing,
// unhinted so that what is measured is what is drawn at every resolution.
struct TextFace {
  PangoContext* context = nullptr;
  TextFace();
  ~TextFace();
  TextFace(const TextFace&) = delete;
  TextFace& operator=(const TextFace&) = delete;
};

// A laid-out line of text at size points; the caller unrefs it (g_object_unref).
PangoLayout* LayOutText(PangoContext* context, const std::string& text, double size,
                        TextWeight weight);

// The ink box of text relative to its origin (the left end of its baseline), mm.
Box TextInk(const TextFace& face, const std::string& text, double size, TextWeight weight);

// A text item with its box filled in: left end at x, baseline at y.
PageItem TextItem(const TextFace& face, Layer layer, const std::string& text, double size,
                  TextWeight weight, double x, double baseline, const Colour& colour);

// Moves a text item by (dx, dy), its box with it.
void MoveText(PageItem& item, double dx, double dy);

// Draws a text item on cr (user units mm), its halo first when halo is true.
void DrawText(cairo_t* cr, const PageItem& item, bool halo);

}  // namespace traseu::almanac
