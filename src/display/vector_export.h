#pragma once
#include "display/paper.h"

namespace traseu {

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
