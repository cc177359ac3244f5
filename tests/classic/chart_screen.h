#pragma once
// Helpers of the chart tests: a fresh graphics screen, the texts the record kept, and a check
// that a text's own strokes stand on the canvas at a corner.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "classic/current_point.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"

namespace traseu::test {

// Opens the graphics screen on a fresh canvas of the given size, as a draw pass starts.
inline void OpenScreen(int width, int height) {
  ResizeCanvas(width, height);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  ResetCurrentPoint();
}

// How many pixels of the canvas are not black.
inline int LitCount() {
  int n = 0;
  for (std::uint8_t p : canvas.pixels) n += p != 0;
  return n;
}

struct DrawnText {
  int x = 0, y = 0, size = 0, colour = 0;
  std::string text;
};

// The texts kept in the record so far, in drawing order.
inline std::vector<DrawnText> RecordedTexts() {
  std::vector<DrawnText> texts;
  for (const RecordOp& op : graphicsRecord.ops) {
    if (op.kind != RecordKind::Text) continue;
    texts.push_back({op.x1, op.y1, op.size, op.colour,
                     std::string(graphicsRecord.text.data() + op.first, op.count)});
  }
  return texts;
}

// How many times text was written at (x, y) in size and colour.
inline int CountTexts(const std::vector<DrawnText>& texts, int x, int y, int size, int colour,
                      const std::string& text) {
  int n = 0;
  for (const DrawnText& t : texts) {
    if (t.x == x && t.y == y && t.size == size && t.colour == colour && t.text == text) ++n;
  }
  return n;
}

// True when every pixel that text lights at (x, y) on an empty canvas is lit in colour in
// picture (a copy of canvas.pixels); the canvas holds picture again afterwards.
inline bool TextStandsAt(const std::vector<std::uint8_t>& picture, int x, int y, int size,
                         int colour, const char* text) {
  canvas.pixels.assign(canvas.pixels.size(), 0);
  SetColor(colour);
  SetTextStyle(SmallFont, HorizDir, size);
  OutTextXY(x, y, text);
  bool any = false;
  bool all = true;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (canvas.pixels[i] == 0) continue;
    any = true;
    if (picture[i] != colour) all = false;
  }
  canvas.pixels = picture;
  return any && all;
}

// Lines kept in the record, in drawing order (first and last canvas pixel).
struct DrawnLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
};

inline std::vector<DrawnLine> RecordedLines() {
  std::vector<DrawnLine> lines;
  for (const RecordOp& op : graphicsRecord.ops) {
    if (op.kind == RecordKind::Line) lines.push_back({op.x1, op.y1, op.x2, op.y2, op.colour});
  }
  return lines;
}

}  // namespace traseu::test
