#include "display/font.h"

#include <cstddef>
#include <cstring>

#include "base/round.h"
#include "display/canvas.h"
#include "display/draw_target.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "display/raster_line.h"
#include "display/record.h"

namespace traseu {

namespace {

// One glyph of the table: its left and right bound in font units, and its vertices
// fontVertices[first, first + count).
struct FontGlyph {
  signed char left;
  signed char right;
  unsigned short first;
  unsigned short count;
};

// A vertex in font units, y downwards; x == kPenUp lifts the pen before the next vertex.
struct FontVertex {
  signed char x;
  signed char y;
};

constexpr int kPenUp = -128;

#include "font_table.inc"

// The top row of the capitals and digits in font units: text is hung from it.
constexpr int CapTop() {
  const FontGlyph& h = fontGlyphs['H' - fontFirstChar];
  int top = 127;
  for (int i = 0; i < h.count; ++i) {
    const FontVertex& v = fontVertices[h.first + i];
    if (v.x != kPenUp && v.y < top) top = v.y;
  }
  return top;
}

constexpr int kCapTop = CapTop();

// The glyphs are drawn narrower than the Hershey design by this factor, advances included:
// the chart's layout sets its texts side by side at fixed offsets (two digits in 10 columns,
// a letter and a number a few pixels apart), and at full width they would touch. Columns are
// rounded from a quarter pixel on, which keeps the narrow round glyphs (0, o, s) symmetric.
constexpr double kWidthScale = 0.72;
constexpr double kColumnPhase = 0.25;

// Characters outside 32..126 draw as '?'.
const FontGlyph& GlyphOf(char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < fontFirstChar || code > fontLastChar) return fontGlyphs['?' - fontFirstChar];
  return fontGlyphs[code - fontFirstChar];
}

// Calls stroke(x1, y1, x2, y2) for every stroke of the text, in pixels from its top left
// corner. A font unit is size / 12 pixels high and kWidthScale times that wide (size 4: digits
// 7 pixels high, about 5 apart); each
// vertex is rounded on its own from the exact pen position, so spacing does not drift.
// Takes the characters text[0, count), stopping early at a NUL.
template <typename Stroke>
void ForEachStroke(const char* text, std::size_t count, int size, Stroke stroke) {
  if (text == nullptr) return;
  const double unit = size / 12.0;
  long long pen = 0;  // font units from the text's left edge to the current glyph's left bound
  for (std::size_t k = 0; k < count && text[k] != '\0'; ++k) {
    const FontGlyph& glyph = GlyphOf(text[k]);
    bool down = false;
    int px = 0, py = 0;
    for (int i = 0; i < glyph.count; ++i) {
      const FontVertex& v = fontVertices[glyph.first + i];
      if (v.x == kPenUp) {
        down = false;
        continue;
      }
      const int x =
          Round(static_cast<double>(pen + v.x - glyph.left) * unit * kWidthScale + kColumnPhase);
      const int y = Round(static_cast<double>(v.y - kCapTop) * unit);
      const bool lone =
          !down && (i + 1 == glyph.count || fontVertices[glyph.first + i + 1].x == kPenUp);
      if (down) stroke(px, py, x, y);
      if (lone) stroke(x, y, x, y);
      down = true;
      px = x;
      py = y;
    }
    pen += glyph.right - glyph.left;
  }
}

int ClampSize(int size) { return size < 1 ? 1 : (size > 10 ? 10 : size); }

}  // namespace

TextBox TextExtent(const char* text, int size) {
  TextBox box;
  bool any = false;
  int right = 0, bottom = 0, top = 0, left = 0;
  if (text == nullptr) return box;
  ForEachStroke(text, std::strlen(text), ClampSize(size), [&](int x1, int y1, int x2, int y2) {
    const int r = x1 > x2 ? x1 : x2;
    const int l = x1 < x2 ? x1 : x2;
    const int b = y1 > y2 ? y1 : y2;
    const int t = y1 < y2 ? y1 : y2;
    if (!any || r > right) right = r;
    if (!any || l < left) left = l;
    if (!any || b > bottom) bottom = b;
    if (!any || t < top) top = t;
    any = true;
  });
  if (!any) return box;
  box.width = right + 1;
  box.height = bottom + 1;
  box.top = top;
  box.left = left;
  return box;
}

void OutTextXY(int x, int y, const char* text) {
  const int size = graphicsState.textSize;
  const int colour = graphicsState.colour;
  Canvas& target = *drawTarget.canvas;
  GraphicsRecord& record = *drawTarget.record;
  VisibleLine visible;
  // With the target's record off and the corner within a quarter of the int range, the strokes are
  // drawn straight away: the canvas clips them as it clips every line, and their ends come from
  // Round, within 16 bits of the corner, so no sum overflows. Nothing is told from the text's
  // box then, and the box is not worked out.
  constexpr int kNear = 1 << 29;
  if (!record.kept && x > -kNear && x < kNear && y > -kNear && y < kNear) {
    if (text == nullptr) return;
    ForEachStroke(text, std::strlen(text), size, [&](int x1, int y1, int x2, int y2) {
      RasterLine(target, x + x1, y + y1, x + x2, y + y2, colour, false, visible);
    });
    return;
  }
  const TextBox box = TextExtent(text, size);
  if (box.width == 0) return;
  // Texts wholly off the canvas draw and record nothing; the others are near enough for their
  // pixel coordinates to fit an int.
  if (static_cast<long long>(x) + box.width <= 0 || x >= target.width ||
      static_cast<long long>(y) + box.height <= 0 ||
      static_cast<long long>(y) + box.top >= target.height)
    return;
  ForEachStroke(text, std::strlen(text), size, [&](int x1, int y1, int x2, int y2) {
    RasterLine(target, x + x1, y + y1, x + x2, y + y2, colour, false, visible);
  });
  RecordText(record, x, y, size, colour, text);
}

void ForEachTextStroke(const char* text, std::size_t count, int size, TextStroke stroke,
                       void* context) {
  ForEachStroke(text, count, ClampSize(size),
                [&](int x1, int y1, int x2, int y2) { stroke(context, x1, y1, x2, y2); });
}

}  // namespace traseu
