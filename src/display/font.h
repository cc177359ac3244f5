#pragma once
#include <cstddef>

namespace traseu {

// Box of a text in the stroked font at a text size (4 or 5), in pixels from its top left
// corner: the pixels OutTextXY lights lie in [0, width) x [top, height), and the last column
// and the first and last row are lit. top is the first lit row: 0 when the text holds a
// capital, a digit or a tall lower-case letter (they hang from the corner's row), more for
// short letters or punctuation alone, -1 or -2 with a mark that rises above the capitals ('(',
// '[', '{', '|', '/', '#', '$', '^'). A byte outside 32..126 draws as '?'. A text that lights
// nothing (empty, or blanks only) gives all zeros.
struct TextBox {
  int width = 0;
  int height = 0;
  int top = 0;
  int left = 0;  // the first lit column (0 unless the first glyph starts further right)
};

TextBox TextExtent(const char* text, int size);

// Calls stroke(context, x1, y1, x2, y2) for every stroke OutTextXY draws for the characters
// text[0, count) (up to a NUL) at a text size, in pixels from the text's top left corner; the
// raster lights each stroke as a Line between the two pixels, and a lone point comes as a
// stroke from a pixel to itself. For the vector exports, which draw the same glyphs.
using TextStroke = void (*)(void* context, int x1, int y1, int x2, int y2);
void ForEachTextStroke(const char* text, std::size_t count, int size, TextStroke stroke,
                       void* context);

}  // namespace traseu
