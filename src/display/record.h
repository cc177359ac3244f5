#pragma once
#include <cstdint>
#include <vector>

namespace traseu {

// The drawing operations of a pass, kept in order for the vector exports, in canvas pixels.
// Only the visible part of each operation is kept; operations wholly off the canvas are dropped.
enum class RecordKind : std::uint8_t {
  Line,   // x1, y1 to x2, y2: the first and last canvas pixel of the clipped line
  Pixel,  // x1, y1
  Text,   // x1, y1 top left corner, size, the text's characters in text[first, first + count)
  Fill,   // the painted region as row runs, runs[first, first + count); x1, y1 .. x2, y2 their box
};

struct RecordOp {
  RecordKind kind = RecordKind::Pixel;
  std::uint8_t colour = 0;     // 0..15
  std::uint8_t lineStyle = 0;  // lines: SolidLn or DottedLn
  bool yMajor = false;         // lines: the dots follow the parity of y, else of x
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int size = 0;  // texts: the text size
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// Pixels x1..x2 (both included) of row y.
struct FillRun {
  int y = 0;
  int x1 = 0;
  int x2 = 0;
};

struct GraphicsRecord {
  // Whether the drawing operations are kept at all: only when something replays them (a vector
  // export, a measurement of what was drawn). Off, the Record functions keep nothing.
  bool kept = true;
  std::vector<RecordOp> ops;
  std::vector<FillRun> runs;
  std::vector<char> text;  // the characters of all texts, without terminators
};

// The one program-wide record, cleared by InitGraph.
extern GraphicsRecord graphicsRecord;

// Empties the program-wide record, or the one given, keeping its capacity.
void ClearRecord();
void ClearRecord(GraphicsRecord& record);

// Whether the operations drawn from now on are kept (the program keeps them only for --svg and
// --pdf; the label measurements keep them while they read them back through KeptRecord).
void KeepRecord(bool kept);

// Keeps the record on while it lives, and gives the choice before back at its end: for a
// measurement that draws and reads back what it drew.
struct KeptRecord {
  bool before;
  KeptRecord() : before(graphicsRecord.kept) { KeepRecord(true); }
  ~KeptRecord() { KeepRecord(before); }
  KeptRecord(const KeptRecord&) = delete;
  KeptRecord& operator=(const KeptRecord&) = delete;
};

// Reserves room for a typical pass on a canvas of this size when the record is kept, so that
// drawing does not allocate; nothing when it is not.
void ReserveRecord(int width, int height);

// Appends one operation to record when it is kept; the coordinates are canvas pixels. The
// graphics operations pass the record of their target (drawTarget.record). RecordLine and
// RecordPixel are inline, as every pixel of the star pass asks, mostly with the record off;
// AppendLine and AppendPixel append whatever the record's state.
void AppendLine(GraphicsRecord& record, int x1, int y1, int x2, int y2, int colour, int lineStyle,
                bool yMajor);
void AppendPixel(GraphicsRecord& record, int x, int y, int colour);
inline void RecordLine(GraphicsRecord& record, int x1, int y1, int x2, int y2, int colour,
                       int lineStyle, bool yMajor) {
  if (record.kept) AppendLine(record, x1, y1, x2, y2, colour, lineStyle, yMajor);
}
inline void RecordPixel(GraphicsRecord& record, int x, int y, int colour) {
  if (record.kept) AppendPixel(record, x, y, colour);
}
void RecordText(GraphicsRecord& record, int x, int y, int size, int colour, const char* text);

// A fill is recorded as StartFillRecord followed by its runs in any order, in one record.
void StartFillRecord(GraphicsRecord& record, int colour);
void RecordFillRun(GraphicsRecord& record, int y, int x1, int x2);

}  // namespace traseu
