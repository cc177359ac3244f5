#pragma once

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
};

TextBox TextExtent(const char* text, int size);

}  // namespace traseu
