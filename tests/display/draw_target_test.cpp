// Drawing into a scratch canvas: the same pixels and record as on the program-wide canvas, the
// program-wide canvas, record and settings untouched, each target keeping its own settings.
#include "display/draw_target.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "display/record.h"
#include "display_fixture.h"

namespace traseu {
namespace {

using test::OpenCanvas;

// Every kind of operation: solid and dotted lines, LineTo, a pixel, a rectangle, a fill inside
// it, two texts, and parts clipped off the canvas.
void DrawEveryKind() {
  // Both ends lie off a 64 by 48 canvas, so the clipping on the left and on the right is compared
  // along with the pixels.
  SetColor(4);
  Line(-30, 5, 90, 20);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetColor(11);
  MoveTo(50, 47);
  LineTo(20, -3);
  // Back to solid before the rectangle: sides drawn dotted would have gaps, and the fill could run
  // out through them.
  SetLineStyle(SolidLn, 0, NormWidth);
  PutPixel(63, 0, 18);
  SetColor(2);
  Rectangle(30, 25, 45, 40);
  SetFillStyle(SolidFill, 9);
  // The last argument is the border colour and must match the rectangle's 2. The dotted line of
  // colour 11 crosses the inside and does not stop the fill.
  FloodFill(35, 30, 2);
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(2, 30, "1.12");
  SetTextStyle(SmallFont, HorizDir, 5);
  OutTextXY(55, 10, "24h");
}

// The record as text, one operation a line, for comparing two records.
std::string Show(const GraphicsRecord& record) {
  std::ostringstream out;
  for (const RecordOp& op : record.ops) {
    // The casts make the kind and the small integers print as numbers, not as characters.
    out << static_cast<int>(op.kind) << " c" << int{op.colour} << " s" << int{op.lineStyle}
        << (op.yMajor ? " y " : " x ") << op.x1 << ',' << op.y1 << ' ' << op.x2 << ',' << op.y2
        << " size " << op.size;
    if (op.kind == RecordKind::Text)
      out << ' ' << std::string(record.text.data() + op.first, op.count);
    // The runs of an op are the stretch of record.runs from first, count long; each prints as
    // row:left-right, so the top row inside the rectangle gives 26:31-44. The offset itself is not
    // printed, so records compare by content.
    if (op.kind == RecordKind::Fill) {
      for (std::uint32_t i = op.first; i < op.first + op.count; ++i) {
        const FillRun& r = record.runs[i];
        out << ' ' << r.y << ':' << r.x1 << '-' << r.x2;
      }
    }
    out << '\n';
  }
  return out.str();
}

class DrawTargetTest : public testing::Test {
 protected:
  // The canvas and the record flag outlive a test, so both are put back here even when an
  // assertion ends the test early.
  void TearDown() override {
    KeepRecord(true);
    ResizeCanvas(640, 480);
  }
};

TEST_F(DrawTargetTest, AScratchGetsThePixelsAndRecordTheCanvasWould) {
  OpenCanvas(64, 48);
  DrawEveryKind();
  // Pixels and record are copied out now, because opening the canvas again below blacks the one
  // and empties the other.
  const std::vector<std::uint8_t> onCanvas = canvas.pixels;
  const std::string recorded = Show(graphicsRecord);
  ASSERT_EQ(graphicsRecord.ops.size(), 10u);  // 2 lines, a pixel, 4 sides, a fill, 2 texts

  OpenCanvas(64, 48);
  ScratchCanvas scratch;
  // The scratch takes its size from the canvas of this moment, so this has to come after
  // OpenCanvas.
  StartScratch(scratch);
  {
    // Drawing is redirected for as long as this object lives; the braces end it before the checks
    // look at the program-wide state.
    const DrawingInto into(scratch);
    DrawEveryKind();
  }
  EXPECT_EQ(scratch.canvas.width, 64);
  EXPECT_EQ(scratch.canvas.height, 48);
  EXPECT_TRUE(scratch.canvas.pixels == onCanvas);
  EXPECT_EQ(Show(scratch.record), recorded);
  EXPECT_EQ(test::FindLit().count, 0) << "the program-wide canvas was drawn on";
  EXPECT_TRUE(graphicsRecord.ops.empty());
  EXPECT_TRUE(graphicsRecord.runs.empty());
  EXPECT_TRUE(graphicsRecord.text.empty());
}

TEST_F(DrawTargetTest, TheScratchRecordIsKeptWhenTheProgramKeepsNone) {
  OpenCanvas(64, 48);
  KeepRecord(false);
  ScratchCanvas scratch;
  StartScratch(scratch);
  {
    const DrawingInto into(scratch);
    Line(0, 0, 10, 0);
  }
  EXPECT_EQ(scratch.record.ops.size(), 1u);
  EXPECT_FALSE(graphicsRecord.kept);
  EXPECT_TRUE(graphicsRecord.ops.empty());
}

TEST_F(DrawTargetTest, EachTargetKeepsItsOwnSettings) {
  OpenCanvas(64, 48);
  // Each setting differs from what InitGraph leaves, so one leaking into the scratch, or lost on
  // the way back, would show.
  SetColor(4);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 7);
  SetFillStyle(SolidFill, 3);
  MoveTo(9, 8);
  ScratchCanvas scratch;
  StartScratch(scratch);
  {
    const DrawingInto into(scratch);
    // A fresh scratch draws as InitGraph leaves the screen.
    EXPECT_EQ(
        (std::vector<int>{graphicsState.colour, graphicsState.lineStyle, graphicsState.fillColour,
                          graphicsState.textSize, graphicsState.currentX, graphicsState.currentY}),
        (std::vector<int>{15, SolidLn, 15, 4, 0, 0}));
    SetColor(9);
    MoveTo(3, 4);
  }
  EXPECT_EQ(
      (std::vector<int>{graphicsState.colour, graphicsState.lineStyle, graphicsState.fillColour,
                        graphicsState.textSize, graphicsState.currentX, graphicsState.currentY}),
      (std::vector<int>{4, DottedLn, 3, 7, 9, 8}));
  {
    // Back in the scratch: its colour and position as it was left.
    const DrawingInto into(scratch);
    // Runs from the position (3, 4) left in the first block, in colour 9 and solid: rows 4 to 10
    // of column 3. The dotted style of the program-wide settings would leave gaps.
    LineTo(3, 10);
  }
  for (int y = 0; y < 48; ++y) {
    SCOPED_TRACE(y);
    const int want = y >= 4 && y <= 10 ? 9 : 0;
    EXPECT_EQ(scratch.canvas.pixels[static_cast<std::size_t>(y * 64 + 3)], want);
  }
  EXPECT_EQ(test::FindLit().count, 0);
}

TEST_F(DrawTargetTest, GetMaxAndClippingFollowTheTarget) {
  ResizeCanvas(64, 48);
  ScratchCanvas scratch;
  StartScratch(scratch);  // 64 by 48, the canvas's size now
  // The program canvas is now smaller than the scratch, so a limit taken from the wrong one gives
  // 31 or 15 in place of 63 or 47.
  OpenCanvas(32, 16);
  EXPECT_EQ(GetMaxX(), 31);
  EXPECT_EQ(GetMaxY(), 15);
  {
    const DrawingInto into(scratch);
    EXPECT_EQ(GetMaxX(), 63);
    EXPECT_EQ(GetMaxY(), 47);
    // Row 40 is below the program canvas's last row, 15. Clipped to the scratch, the line spans
    // columns 0 to 63, all 64 pixels.
    Line(-5, 40, 100, 40);
    OutTextXY(50, 20, "8");  // wholly beyond the program canvas, inside the scratch
  }
  EXPECT_EQ(GetMaxX(), 31);
  ASSERT_EQ(scratch.record.ops.size(), 2u);
  EXPECT_EQ(scratch.record.ops[0].x1, 0);
  EXPECT_EQ(scratch.record.ops[0].x2, 63);
  int row40 = 0;
  for (int x = 0; x < 64; ++x)
    row40 += scratch.canvas.pixels[static_cast<std::size_t>(40 * 64 + x)] != 0;
  EXPECT_EQ(row40, 64);
  EXPECT_EQ(test::FindLit().count, 0);
}

TEST_F(DrawTargetTest, NestsOnTheSameScratchAndOnAnother) {
  OpenCanvas(16, 8);
  SetColor(1);
  ScratchCanvas a, b;
  StartScratch(a);
  StartScratch(b);
  {
    const DrawingInto intoA(a);
    SetColor(5);
    {
      const DrawingInto again(a);  // the same target: nothing switches
      EXPECT_EQ(graphicsState.colour, 5);
      // Set through the inner object and still 6 after it ends: leaving a nested block on the same
      // target must not bring back the 5.
      SetColor(6);
    }
    EXPECT_EQ(drawTarget.canvas, &a.canvas);
    EXPECT_EQ(graphicsState.colour, 6);
    {
      const DrawingInto intoB(b);
      EXPECT_EQ(graphicsState.colour, 15);
      PutPixel(1, 1, 7);
    }
    EXPECT_EQ(drawTarget.canvas, &a.canvas);
    EXPECT_EQ(graphicsState.colour, 6);
    PutPixel(2, 2, graphicsState.colour);
  }
  EXPECT_EQ(drawTarget.canvas, &canvas);
  EXPECT_EQ(drawTarget.record, &graphicsRecord);
  EXPECT_EQ(graphicsState.colour, 1);
  // Pixel (x, y) is at y * 16 + x, here 34. Each scratch is checked for its own mark and for the
  // absence of the other's.
  EXPECT_EQ(a.canvas.pixels[2 * 16 + 2], 6);
  EXPECT_EQ(a.canvas.pixels[1 * 16 + 1], 0);
  EXPECT_EQ(b.canvas.pixels[1 * 16 + 1], 7);
  EXPECT_EQ(b.canvas.pixels[2 * 16 + 2], 0);
  EXPECT_EQ(test::FindLit().count, 0);
}

}  // namespace
}  // namespace traseu
