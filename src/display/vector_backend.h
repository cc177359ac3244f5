#pragma once
#include <cstddef>
#include <cstdint>

#include "display/font.h"
#include "display/record.h"

namespace traseu {

// The vector module's entry points (libtraseu_vector.so, cairo): the SVG and PDF files painted
// from the pass's record. The core (vector_export.cpp) gathers what the module paints from.
constexpr int kVectorBackendVersion = 1;

extern "C" {
// One pass's drawing as the module paints it, in canvas pixels.
struct VectorDrawing {
  int width;
  int height;
  const RecordOp* ops;
  std::size_t opCount;
  const FillRun* runs;
  const char* text;
  std::uint32_t rgb[16];  // the colours 0..15 as 0xRRGGBB, the screen's or the print ones
  // The stroked glyphs of a recorded text, the screen's own.
  void (*forEachTextStroke)(const char* text, std::size_t count, int size, TextStroke stroke,
                            void* context);
};

// Where the module's file goes: write hands on the bytes in order; false stops the file.
using VectorWrite = bool (*)(void* closure, const unsigned char* data, unsigned int length);

struct VectorBackend {
  int version;
  // Writes the drawing as SVG through write, viewBox 0 0 width height; false when the drawing
  // or a write failed.
  bool (*writeSvg)(const VectorDrawing* drawing, VectorWrite write, void* closure);
  // Writes it as a one-page PDF of pageWidth by pageHeight points, the drawing centred and as
  // large as fits within margin points of every edge; false when the drawing or a write failed.
  bool (*writePdf)(const VectorDrawing* drawing, VectorWrite write, void* closure, double pageWidth,
                   double pageHeight, double margin);
};
}

}  // namespace traseu
