#pragma once

namespace traseu {

// A PDF page in points (1/72 inch), width across as the page is printed.
struct Paper {
  double width = 297 * 72 / 25.4;   // A4 landscape: 297 mm across
  double height = 210 * 72 / 25.4;  // 210 mm
};

// Margin kept free on every side of the PDF page, points (1 cm).
constexpr double kPaperMargin = 72.0 / 2.54;

// The paper of a --paper value: "a4", "a3" or "letter", landscape, or the same followed by
// "-portrait" ("a3-portrait"), in any case ("A4", "Letter", "A3-Portrait"). False, paper
// unchanged, for any other text.
bool PaperByName(const char* name, Paper& paper);

// Writes the pass's drawing as SVG to path: the record replayed in canvas pixels, viewBox
// 0 0 width height of the canvas. Lines are strokes one pixel wide through the pixel centres,
// covering exactly the pixels of a level or upright raster line from end pixel to end pixel;
// the lit pixels of dotted lines and of pixels, gathered while one colour is drawn, become the
// runs of neighbours they make in their rows, each a stroke one pixel high; texts are the
// stroked glyphs of the screen (round ends); a flood fill is the painted region, row run by row
// run, so what it hid stays hidden. The vector module (cairo) is loaded for it; without it the
// Failure says so.
// Later operations paint over earlier ones, as on the raster. printColours picks the print
// palette (white background, colour 15 black). Replaces the file only when the whole drawing is
// written (OutputFile); throws Failure naming the file and the reason when it cannot be written,
// the old file then kept.
void WriteSvg(const char* path, bool printColours);

// The same drawing as a one-page PDF on paper: the chart centred on the page and as large as
// fits within kPaperMargin of every edge, its proportions kept.
void WritePdf(const char* path, const Paper& paper, bool printColours);

}  // namespace traseu
