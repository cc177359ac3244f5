// The vector module (libtraseu_vector.so): the pass's record painted with cairo as SVG or PDF,
// loaded only when such a file is asked for.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/cairo_finish.h"
#include "display/graphics.h"
#include "display/vector_backend.h"

namespace traseu {

namespace {

// What the painter is gathering into one cairo path: strokes one pixel wide with flat ends
// (solid lines; lit pixels and fill runs as row runs, a stroke along the row's middle saying in
// two points what a rectangle says in four) or glyph strokes (round ends, as the raster's end
// pixels).
enum class Batch { None, Strokes, Glyphs };

// Consecutive operations of one kind and one colour become one path, painted when the kind or
// the colour changes, so the order of painting is the order of the record.
struct Painter {
  cairo_t* cr = nullptr;
  const std::uint32_t* rgb = nullptr;  // the colours 0..15
  Batch batch = Batch::None;
  int colour = -1;
  // The lit pixels of the area being gathered, y * 2^32 + x: painted as the runs they make in
  // their rows when the area is painted.
  std::vector<std::uint64_t> pixels;
};

void AddPixel(Painter& painter, long long x, long long y) {
  painter.pixels.push_back((static_cast<std::uint64_t>(y) << 32) | static_cast<std::uint32_t>(x));
}

// Adds pixels x1..x2 of row y to the path: the stroke along the row's middle, from the left edge
// of x1 to the right edge of x2, whose width of one covers exactly those pixels.
void AddRun(cairo_t* cr, double y, double x1, double x2) {
  cairo_move_to(cr, x1, y + 0.5);
  cairo_line_to(cr, x2 + 1, y + 0.5);
}

// Adds the gathered pixels to the path, each run of neighbours in a row as one stroke (a pixel
// lit twice counts once).
void AddPixelRuns(Painter& painter) {
  std::vector<std::uint64_t>& pixels = painter.pixels;
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t end = i + 1;
    while (end < pixels.size() && pixels[end] == pixels[end - 1] + 1 &&
           (pixels[end] >> 32) == (pixels[i] >> 32))
      ++end;
    const auto y = static_cast<double>(pixels[i] >> 32);
    const auto x = static_cast<double>(static_cast<std::uint32_t>(pixels[i]));
    AddRun(painter.cr, y, x, x + static_cast<double>(end - i - 1));
    i = end;
  }
  pixels.clear();
}

void SetColour(const Painter& painter, int colour) {
  const std::uint32_t rgb = painter.rgb[colour & 15];
  cairo_set_source_rgb(painter.cr, static_cast<double>((rgb >> 16) & 0xFF) / 255.0,
                       static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
                       static_cast<double>(rgb & 0xFF) / 255.0);
}

void Flush(Painter& painter) {
  cairo_t* cr = painter.cr;
  switch (painter.batch) {
    case Batch::Strokes:
      AddPixelRuns(painter);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_stroke(cr);
      break;
    case Batch::Glyphs:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    case Batch::None:
      break;
  }
  painter.batch = Batch::None;
}

void Begin(Painter& painter, Batch batch, int colour) {
  if (painter.batch == batch && painter.colour == colour) return;
  Flush(painter);
  SetColour(painter, colour);
  painter.batch = batch;
  painter.colour = colour;
}

// Adds the stroke of a recorded line to the path: along its major axis from the outer edge of
// its first pixel to the outer edge of its last, through the pixel centres, so that one unit of
// width covers the raster's pixels (exactly so for level and upright lines).
void AddLine(cairo_t* cr, const RecordOp& op) {
  const double a1 = op.yMajor ? op.y1 : op.x1;
  const double b1 = op.yMajor ? op.x1 : op.y1;
  const double a2 = op.yMajor ? op.y2 : op.x2;
  const double b2 = op.yMajor ? op.x2 : op.y2;
  const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0.0;
  const double startA = a1, startB = b1 + 0.5 - 0.5 * slope;
  const double endA = a2 + 1.0, endB = b2 + 0.5 + 0.5 * slope;
  if (op.yMajor) {
    cairo_move_to(cr, startB, startA);
    cairo_line_to(cr, endB, endA);
  } else {
    cairo_move_to(cr, startA, startB);
    cairo_line_to(cr, endA, endB);
  }
}

// A dotted line lights the pixels whose major coordinate is even: exactly those pixels, found by
// the raster's own rule (the minor coordinate rounded exactly, a half away from the first end).
void AddDots(Painter& painter, const RecordOp& op) {
  const long long a1 = op.yMajor ? op.y1 : op.x1;
  const long long b1 = op.yMajor ? op.x1 : op.y1;
  const long long a2 = op.yMajor ? op.y2 : op.x2;
  const long long b2 = op.yMajor ? op.x2 : op.y2;
  const long long da = a2 - a1;
  const long long db = b2 > b1 ? b2 - b1 : b1 - b2;
  const long long sign = b2 < b1 ? -1 : 1;
  for (long long a = a1 + (a1 & 1); a <= a2; a += 2) {
    long long offset = 0;
    if (da > 0) {
      const long long num = db * (a - a1);
      offset = num / da + (2 * (num % da) >= da ? 1 : 0);
    }
    const long long b = b1 + sign * offset;
    if (op.yMajor) {
      AddPixel(painter, b, a);
    } else {
      AddPixel(painter, a, b);
    }
  }
}

struct GlyphOrigin {
  cairo_t* cr;
  int x;
  int y;
};

void AddGlyphStroke(void* context, int x1, int y1, int x2, int y2) {
  const auto* origin = static_cast<const GlyphOrigin*>(context);
  cairo_move_to(origin->cr, origin->x + x1 + 0.5, origin->y + y1 + 0.5);
  cairo_line_to(origin->cr, origin->x + x2 + 0.5, origin->y + y2 + 0.5);
}

// Paints the record on cr in canvas pixels, over a background of colour 0 (the cleared screen).
void Replay(cairo_t* cr, const VectorDrawing& drawing) {
  Painter painter;
  painter.cr = cr;
  painter.rgb = drawing.rgb;
  cairo_set_line_width(cr, 1.0);
  SetColour(painter, 0);
  cairo_rectangle(cr, 0, 0, drawing.width, drawing.height);
  cairo_fill(cr);
  for (std::size_t n = 0; n < drawing.opCount; ++n) {
    const RecordOp& op = drawing.ops[n];
    switch (op.kind) {
      case RecordKind::Pixel:
        Begin(painter, Batch::Strokes, op.colour);
        AddPixel(painter, op.x1, op.y1);
        break;
      case RecordKind::Line:
        Begin(painter, Batch::Strokes, op.colour);
        if (op.lineStyle == DottedLn) {
          AddDots(painter, op);
        } else {
          AddLine(cr, op);
        }
        break;
      case RecordKind::Text: {
        Begin(painter, Batch::Glyphs, op.colour);
        GlyphOrigin origin{cr, op.x1, op.y1};
        drawing.forEachTextStroke(drawing.text + op.first, op.count, op.size, AddGlyphStroke,
                                  &origin);
        break;
      }
      case RecordKind::Fill:
        Begin(painter, Batch::Strokes, op.colour);
        for (std::uint32_t i = op.first; i < op.first + op.count; ++i) {
          const FillRun& run = drawing.runs[i];
          AddRun(cr, run.y, run.x1, run.x2);
        }
        break;
    }
  }
  Flush(painter);
}

// cairo's writer: the core's, for the bytes of the file.
struct Output {
  VectorWrite write;
  void* closure;
};

cairo_status_t WriteBytes(void* closure, const unsigned char* data, unsigned int length) {
  const auto* output = static_cast<const Output*>(closure);
  return output->write(output->closure, data, length) ? CAIRO_STATUS_SUCCESS
                                                      : CAIRO_STATUS_WRITE_ERROR;
}

bool WriteSvgFile(const VectorDrawing* drawing, VectorWrite write, void* closure) {
  Output output{write, closure};
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(WriteBytes, &output, drawing->width, drawing->height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  Replay(cr, *drawing);
  return FinishCairo(surface, cr);
}

bool WritePdfFile(const VectorDrawing* drawing, VectorWrite write, void* closure, double pageWidth,
                  double pageHeight, double margin) {
  Output output{write, closure};
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteBytes, &output, pageWidth, pageHeight);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "traseu");
  cairo_t* cr = cairo_create(surface);
  const double across = (pageWidth - 2 * margin) / drawing->width;
  const double down = (pageHeight - 2 * margin) / drawing->height;
  const double scale = across < down ? across : down;
  cairo_translate(cr, (pageWidth - drawing->width * scale) / 2,
                  (pageHeight - drawing->height * scale) / 2);
  cairo_scale(cr, scale, scale);
  Replay(cr, *drawing);
  return FinishCairo(surface, cr);
}

}  // namespace
}  // namespace traseu

extern "C" {
// The table the core looks up by name.
__attribute__((visibility("default"))) extern const traseu::VectorBackend traseu_vector_backend;
const traseu::VectorBackend traseu_vector_backend = {
    traseu::kVectorBackendVersion,
    traseu::WriteSvgFile,
    traseu::WritePdfFile,
};
}
