#pragma once
#include <future>
#include <string>
#include <vector>

#include "almanac/almanac_backend.h"
#include "almanac/page.h"
#include "almanac/text_family.h"

namespace traseu::almanac {

// The page's typeface (kTextFamily), measured by the almanac module in millimetres, unhinted, so
// that what is measured is what is drawn at every resolution.
// It holds a font map of its own, which keeps what it has loaded: a thread can make the face
// ready (WarmUp) and another measure with it after, one at a time.
class PdfTextWarmer;
struct TextFace {
  const AlmanacBackend* backend = nullptr;
  AlmanacFonts* fonts = nullptr;
  // When set, each text item made (TextItem) is posted to it, for the page's PDF.
  PdfTextWarmer* warmer = nullptr;
  // When valid, the work that fills backend and fonts in (OpenFace on a thread of its own):
  // the first measure waits for it, and throws what it threw.
  mutable std::future<void> ready;
  // Loads the module (throws Failure as AlmanacModule does) and opens the face's fonts.
  TextFace();
  // A face to be filled in by OpenFace, as ready says.
  struct Later {};
  explicit TextFace(Later) {}
  ~TextFace();
  TextFace(const TextFace&) = delete;
  TextFace& operator=(const TextFace&) = delete;
};

// A text as it will be measured: a face can be made ready for it ahead.
struct TextAhead {
  std::string text;
  double size;  // points
  TextWeight weight;
  TextSlant slant;
};

// Fills a face made Later in: loads the module (throws Failure as AlmanacModule does), opens
// the fonts and measures a text upright, bold and italic, so that the font configuration is
// read and the fonts are found and opened before the page's texts are measured. A thread does
// it while the sky is gathered and the page's first layers are composed.
void OpenFace(TextFace& face);

// Measures the texts with a face made Later, on the thread that fills it in (after OpenFace),
// so that the fonts and glyphs they need are loaded when the page measures them.
void MeasureAhead(const TextFace& face, const std::vector<TextAhead>& texts);

// Reads the font configuration (fontconfig's files, some 3 ms) on the calling thread, so that
// a thread can do it while the almanac module loads on another; the library stays loaded for
// the module. Nothing when the library cannot be loaded: the module's loading tells then.
void ReadFontConfiguration();

// The ink box of text at size points relative to its origin (the left end of its baseline), mm.
Box TextInk(const TextFace& face, const std::string& text, double size, TextWeight weight,
            TextSlant slant = TextSlant::Upright);

// A text item with its box filled in: left end at x, baseline at y; posted to the face's
// warmer when it has one.
PageItem TextItem(const TextFace& face, Layer layer, const std::string& text, double size,
                  TextWeight weight, double x, double baseline, const Colour& colour,
                  TextSlant slant = TextSlant::Upright);

// Moves a text item by (dx, dy), its box with it.
void MoveText(PageItem& item, double dx, double dy);

}  // namespace traseu::almanac
