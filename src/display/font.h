#pragma once

namespace traseu {

// Box of a text in the stroked font at a text size (4 or 5), in pixels from its top left
// corner: the pixels OutTextXY can light lie in [0, width) x [0, height).
struct TextBox {
  int width = 0;
  int height = 0;
};

TextBox TextExtent(const char* text, int size);

}  // namespace traseu
