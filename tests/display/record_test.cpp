#include "display/record.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display_fixture.h"

namespace traseu {
namespace {

using test::OpenCanvas;

TEST(Record, KeepsTheVisibleOperationsInOrder) {
  OpenCanvas(64, 48);
  SetColor(4);
  Line(-1000, 10, 1000, 10);  // clipped to its visible part
  PutPixel(3, 4, 18);         // colour taken modulo 16
  SetLineStyle(DottedLn, 0, NormWidth);
  SetColor(-2);
  MoveTo(5, 40);
  LineTo(5, 2);  // steep: dots follow y
  SetTextStyle(SmallFont, HorizDir, 5);
  OutTextXY(7, 20, "NE 1.");
  const auto& ops = graphicsRecord.ops;
  ASSERT_EQ(ops.size(), 4u);

  EXPECT_EQ(ops[0].kind, RecordKind::Line);
  EXPECT_EQ(ops[0].colour, 4);
  EXPECT_EQ(ops[0].lineStyle, SolidLn);
  EXPECT_EQ((std::vector<int>{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
            (std::vector<int>{0, 10, 63, 10}));

  EXPECT_EQ(ops[1].kind, RecordKind::Pixel);
  EXPECT_EQ(ops[1].colour, 2);
  EXPECT_EQ(ops[1].x1, 3);
  EXPECT_EQ(ops[1].y1, 4);

  EXPECT_EQ(ops[2].kind, RecordKind::Line);
  EXPECT_EQ(ops[2].colour, 14);
  EXPECT_EQ(ops[2].lineStyle, DottedLn);
  EXPECT_TRUE(ops[2].yMajor);
  EXPECT_EQ((std::vector<int>{ops[2].x1, ops[2].y1, ops[2].x2, ops[2].y2}),
            (std::vector<int>{5, 2, 5, 40}));

  EXPECT_EQ(ops[3].kind, RecordKind::Text);
  EXPECT_EQ(ops[3].colour, 14);
  EXPECT_EQ(ops[3].size, 5);
  EXPECT_EQ(ops[3].x1, 7);
  EXPECT_EQ(ops[3].y1, 20);
  EXPECT_EQ(std::string(graphicsRecord.text.data() + ops[3].first, ops[3].count), "NE 1.");
}

TEST(Record, FillIsExactlyThePaintedRegionAsRowRuns) {
  OpenCanvas(64, 48);
  SetColor(4);
  Rectangle(10, 10, 50, 40);
  SetColor(6);
  Line(30, 11, 30, 39);  // splits no run: the fill passes through other colours
  PutPixel(20, 20, 2);   // already the fill colour: still part of the region
  SetFillStyle(SolidFill, 2);
  FloodFill(25, 25, 4);
  const RecordOp& fill = graphicsRecord.ops.back();
  ASSERT_EQ(fill.kind, RecordKind::Fill);
  EXPECT_EQ(fill.colour, 2);
  // One run per inner row, x 11..49, each pixel once.
  std::vector<int> covered(64 * 48, 0);
  for (std::uint32_t i = 0; i < fill.count; ++i) {
    const FillRun& run = graphicsRecord.runs[fill.first + i];
    for (int x = run.x1; x <= run.x2; ++x) ++covered[static_cast<size_t>(run.y * 64 + x)];
  }
  EXPECT_EQ(fill.count, 29u);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x > 10 && x < 50 && y > 10 && y < 40;
      ASSERT_EQ(covered[static_cast<size_t>(y * 64 + x)], inside ? 1 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ((std::vector<int>{fill.x1, fill.y1, fill.x2, fill.y2}),
            (std::vector<int>{11, 11, 49, 39}));
}

TEST(Record, DropsWhatIsWhollyOffTheCanvasAndIsClearedByInitGraph) {
  OpenCanvas(64, 48);
  Line(-100, -1, 100, -1);
  Line(INT_MIN, INT_MIN, INT_MIN, INT_MAX);
  PutPixel(64, 0, 3);
  OutTextXY(INT_MAX, 0, "MARTE");
  OutTextXY(10, 10, "   ");
  SetColor(4);
  Rectangle(0, 0, 63, 47);
  FloodFill(0, 0, 4);                        // seed on the border: nothing painted, nothing kept
  EXPECT_EQ(graphicsRecord.ops.size(), 4u);  // the rectangle's edges
  SetFillStyle(SolidFill, 1);
  FloodFill(5, 5, 4);
  EXPECT_EQ(graphicsRecord.ops.size(), 5u);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  EXPECT_TRUE(graphicsRecord.ops.empty());
  EXPECT_TRUE(graphicsRecord.runs.empty());
  EXPECT_TRUE(graphicsRecord.text.empty());
}

// Some of every kind of operation: lines solid and dotted, pixels, a text, a fill.
void DrawSomeOfEach() {
  SetColor(4);
  Rectangle(2, 2, 61, 45);
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(3, 40, 60, 5);
  SetLineStyle(SolidLn, 0, NormWidth);
  PutPixel(30, 30, 7);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(8, 8, "24h");
  SetFillStyle(SolidFill, 1);
  FloodFill(0, 0, 4);
}

TEST(Record, WhenNotKeptNothingIsKeptAndTheCanvasIsTheSame) {
  OpenCanvas(64, 48);
  DrawSomeOfEach();
  const std::vector<std::uint8_t> kept = canvas.pixels;
  ASSERT_GE(graphicsRecord.ops.size(), 8u);

  KeepRecord(false);
  OpenCanvas(64, 48);
  DrawSomeOfEach();
  EXPECT_TRUE(canvas.pixels == kept);
  EXPECT_TRUE(graphicsRecord.ops.empty());
  EXPECT_TRUE(graphicsRecord.runs.empty());
  EXPECT_TRUE(graphicsRecord.text.empty());
  {  // a measurement keeps it while it reads it back, and leaves the choice as it was
    const KeptRecord measuring;
    PutPixel(1, 1, 3);
    EXPECT_EQ(graphicsRecord.ops.size(), 1u);
  }
  EXPECT_FALSE(graphicsRecord.kept);
  PutPixel(1, 2, 3);
  EXPECT_EQ(graphicsRecord.ops.size(), 1u);
  KeepRecord(true);
}

}  // namespace
}  // namespace traseu
