#pragma once
#include <string>

#include "almanac/almanac_backend.h"
#include "almanac/page.h"
#include "almanac/text_family.h"

namespace traseu::almanac {

// The page's typeface (kTextFamily), measured by the almanac module in millimetres, unhinted, so
// that what is measured is what is drawn at every resolution.
struct TextFace {
  const AlmanacBackend* backend = nullptr;
  TextFace() : backend(&AlmanacModule()) {}
};

// Loads the almanac module and measures one text with it, so that the fonts are found and the
// font configuration is read: a thread does it while the sky is gathered. Throws Failure as
// AlmanacModule does.
void WarmUpTextFace();

// Reads the font configuration (fontconfig's files, some 3 ms) on the calling thread, so that
// a thread can do it while the almanac module loads on another; the library stays loaded for
// the module. Nothing when the library cannot be loaded: the module's loading tells then.
void ReadFontConfiguration();

// The ink box of text at size points relative to its origin (the left end of its baseline), mm.
Box TextInk(const TextFace& face, const std::string& text, double size, TextWeight weight,
            TextSlant slant = TextSlant::Upright);

// A text item with its box filled in: left end at x, baseline at y.
PageItem TextItem(const TextFace& face, Layer layer, const std::string& text, double size,
                  TextWeight weight, double x, double baseline, const Colour& colour,
                  TextSlant slant = TextSlant::Upright);

// Moves a text item by (dx, dy), its box with it.
void MoveText(PageItem& item, double dx, double dy);

}  // namespace traseu::almanac
