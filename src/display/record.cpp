/*
 * Keeps the drawing operations in the order drawn, with text characters and fill runs in two
 * shared arrays that operations point into by first and count. A fill grows run by run while it is
 * the last operation, so nothing else may be recorded between StartFillRecord and its last run.
 */
#include "display/record.h"

#include <cstddef>
#include <cstring>

namespace traseu {

GraphicsRecord graphicsRecord;

void ClearRecord() { ClearRecord(graphicsRecord); }

void ClearRecord(GraphicsRecord& record) {
  // The three are emptied together, because first in an operation is an index into runs or text.
  record.ops.clear();
  record.runs.clear();
  record.text.clear();
}

void KeepRecord(bool kept) { graphicsRecord.kept = kept; }

void ReserveRecord(int width, int height) {
  if (!graphicsRecord.kept) return;
  // A full star pass is some tens of thousands of pixels and lines; a margin fill a few runs a row.
  graphicsRecord.ops.reserve(65536);
  // At a height of 480 this is room for 1984 runs; a pass with more still works, as the vector
  // grows.
  graphicsRecord.runs.reserve(static_cast<std::size_t>(height) * 4 + 64);
  graphicsRecord.text.reserve(16384);
  (void)width;
}

void AppendLine(GraphicsRecord& record, int x1, int y1, int x2, int y2, int colour, int lineStyle,
                bool yMajor) {
  RecordOp op;
  op.kind = RecordKind::Line;
  op.colour = static_cast<std::uint8_t>(colour);
  op.lineStyle = static_cast<std::uint8_t>(lineStyle);
  op.yMajor = yMajor;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  record.ops.push_back(op);
}

void AppendPixel(GraphicsRecord& record, int x, int y, int colour) {
  RecordOp op;
  op.kind = RecordKind::Pixel;
  op.colour = static_cast<std::uint8_t>(colour);
  op.x1 = op.x2 = x;
  op.y1 = op.y2 = y;
  record.ops.push_back(op);
}

void RecordText(GraphicsRecord& record, int x, int y, int size, int colour, const char* text) {
  if (!record.kept) return;
  RecordOp op;
  op.kind = RecordKind::Text;
  op.colour = static_cast<std::uint8_t>(colour);
  op.x1 = op.x2 = x;
  op.y1 = op.y2 = y;
  op.size = size;
  // Taken before the characters are added: with 10 already held, "abc" gets first 10 and count 3.
  // No terminator is stored, so readers must go by count.
  op.first = static_cast<std::uint32_t>(record.text.size());
  std::size_t length = std::strlen(text);
  op.count = static_cast<std::uint32_t>(length);
  record.text.insert(record.text.end(), text, text + length);
  record.ops.push_back(op);
}

void StartFillRecord(GraphicsRecord& record, int colour) {
  if (!record.kept) return;
  RecordOp op;
  op.kind = RecordKind::Fill;
  op.colour = static_cast<std::uint8_t>(colour);
  // The runs to come start here. count stays 0 until the first one, and a fill that gets none
  // remains as an empty operation.
  op.first = static_cast<std::uint32_t>(record.runs.size());
  record.ops.push_back(op);
}

void RecordFillRun(GraphicsRecord& record, int y, int x1, int x2) {
  if (!record.kept) return;
  // A run that does not follow a fill is dropped, since it would otherwise be added to an
  // operation of another kind.
  if (record.ops.empty() || record.ops.back().kind != RecordKind::Fill) return;
  RecordOp& fill = record.ops.back();
  // The fill's x1, y1 .. x2, y2 is the bounding box of its runs.
  if (fill.count == 0) {
    // The first run sets the box outright; widening the default zeros would stretch it to the
    // corner (0, 0). Runs 5..9 on row 3 and 2..6 on row 4 give the box 2, 3 .. 9, 4.
    fill.x1 = x1;
    fill.x2 = x2;
    fill.y1 = fill.y2 = y;
  } else {
    if (x1 < fill.x1) fill.x1 = x1;
    if (x2 > fill.x2) fill.x2 = x2;
    if (y < fill.y1) fill.y1 = y;
    if (y > fill.y2) fill.y2 = y;
  }
  record.runs.push_back(FillRun{y, x1, x2});
  fill.count += 1;
}

}  // namespace traseu
