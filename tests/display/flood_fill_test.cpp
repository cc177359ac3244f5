#include "display/flood_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <vector>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"
#include "display_fixture.h"

namespace traseu {
namespace {

using test::FindLit;
using test::OpenCanvas;

constexpr int kW = 64, kH = 48;

// The 4-connected region around (x, y) that avoids the border colour, by breadth-first search.
std::vector<bool> RegionAround(const std::vector<std::uint8_t>& pixels, int x, int y, int border) {
  std::vector<bool> in(pixels.size(), false);
  if (pixels[static_cast<size_t>(y * kW + x)] == border) return in;
  std::deque<std::pair<int, int>> queue{{x, y}};
  in[static_cast<size_t>(y * kW + x)] = true;
  while (!queue.empty()) {
    const auto [px, py] = queue.front();
    queue.pop_front();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nx = px + s[0], ny = py + s[1];
      if (nx < 0 || ny < 0 || nx >= kW || ny >= kH) continue;
      const auto at = static_cast<size_t>(ny * kW + nx);
      if (in[at] || pixels[at] == border) continue;
      in[at] = true;
      queue.emplace_back(nx, ny);
    }
  }
  return in;
}

// After a fill, the region is of the fill colour and everything else kept its colour.
void ExpectFilled(const std::vector<std::uint8_t>& before, const std::vector<bool>& region,
                  int fill) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const auto at = static_cast<size_t>(y * kW + x);
      ASSERT_EQ(CanvasPixel(x, y), region[at] ? fill : before[at]) << x << "," << y;
    }
  }
}

TEST(FloodFill, FillsInsideARectangleUpToItsBorder) {
  OpenCanvas(kW, kH);
  SetColor(4);
  Rectangle(10, 10, 50, 40);
  PutPixel(5, 5, 9);    // outside: must stay
  PutPixel(20, 20, 9);  // inside, another colour: painted over
  PutPixel(30, 30, 2);  // inside, already the fill colour
  SetFillStyle(SolidFill, 2);
  FloodFill(25, 25, 4);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool inside = x > 10 && x < 50 && y > 10 && y < 40;
      const bool edge = !inside && x >= 10 && x <= 50 && y >= 10 && y <= 40;
      const int want = inside ? 2 : edge ? 4 : (x == 5 && y == 5 ? 9 : 0);
      ASSERT_EQ(CanvasPixel(x, y), want) << x << "," << y;
    }
  }
}

TEST(FloodFill, OutsideFillKeepsTheInsideAndShieldedPixels) {
  // The margin black-out: stray pixels outside the frame go, the frame and what it encloses
  // stay, and a ring of the border colour in the margin shields its centre.
  OpenCanvas(kW, kH);
  SetColor(14);
  Rectangle(8, 8, 55, 39);
  PutPixel(20, 20, 5);
  PutPixel(2, 30, 5);
  PutPixel(60, 44, 7);
  SetColor(14);
  Rectangle(1, 40, 5, 46);
  PutPixel(3, 43, 12);
  const std::vector<std::uint8_t> before = canvas.pixels;
  SetFillStyle(SolidFill, 0);
  FloodFill(2, 2, 14);
  EXPECT_EQ(CanvasPixel(2, 30), 0);
  EXPECT_EQ(CanvasPixel(60, 44), 0);
  EXPECT_EQ(CanvasPixel(20, 20), 5);
  EXPECT_EQ(CanvasPixel(3, 43), 12);
  ExpectFilled(before, RegionAround(before, 2, 2, 14), 0);
}

TEST(FloodFill, PassesThroughPixelsAlreadyOfTheFillColour) {
  // A wall of the fill colour across the region, and a frame of it: only the border colour
  // stops the fill, so both sides are filled.
  OpenCanvas(kW, kH);
  SetColor(1);
  Rectangle(0, 0, 63, 47);
  SetColor(6);
  Line(30, 1, 30, 46);
  Rectangle(40, 10, 50, 20);
  PutPixel(45, 15, 3);
  const std::vector<std::uint8_t> before = canvas.pixels;
  SetFillStyle(SolidFill, 6);
  FloodFill(5, 5, 1);
  EXPECT_EQ(CanvasPixel(60, 40), 6);
  EXPECT_EQ(CanvasPixel(45, 15), 6);
  ExpectFilled(before, RegionAround(before, 5, 5, 1), 6);
}

TEST(FloodFill, SeedOnTheBorderOrOffTheCanvasFillsNothing) {
  struct Case {
    int x, y;
  };
  const Case cases[] = {{10, 10}, {50, 25}, {-1, 5}, {64, 5}, {5, 48}, {INT_MIN, INT_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    OpenCanvas(kW, kH);
    SetColor(4);
    Rectangle(10, 10, 50, 40);
    const std::vector<std::uint8_t> before = canvas.pixels;
    SetFillStyle(SolidFill, 7);
    FloodFill(c.x, c.y, 4);
    EXPECT_EQ(canvas.pixels, before);
  }
}

TEST(FloodFill, MatchesAnIndependentSearchOnAMaze) {
  // A scattered pattern of border pixels, stray colours and fill-coloured pixels makes many
  // small pockets and winding passages.
  for (unsigned seed : {1u, 7u, 12345u}) {
    SCOPED_TRACE(seed);
    OpenCanvas(kW, kH);
    unsigned state = seed;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        state = state * 1103515245u + 12345u;
        const unsigned r = (state >> 16) % 100;
        if (r < 38)
          PutPixel(x, y, 11);
        else if (r < 45)
          PutPixel(x, y, 3);
        else if (r < 50)
          PutPixel(x, y, 13);
      }
    }
    PutPixel(32, 24, 0);
    const std::vector<std::uint8_t> before = canvas.pixels;
    SetFillStyle(SolidFill, 13);
    FloodFill(32, 24, 11);
    ExpectFilled(before, RegionAround(before, 32, 24, 11), 13);
  }
}

TEST(FloodFill, MatchesAnIndependentSearchOnLongStretchesAndKeepsTheRowRuns) {
  // Rows of stretches 1 to 24 pixels long, of the border, of stray colours and of the fill
  // colour, with gaps of 1 to 3 rows: the fill meets eight or more open or closed pixels side
  // by side as often as mixed ones, at every offset from a row's start, on an odd width.
  constexpr int kOddW = 61;
  ASSERT_LT(kOddW, kW);
  for (unsigned seed : {3u, 99u, 2024u}) {
    SCOPED_TRACE(seed);
    OpenCanvas(kOddW, kH);
    unsigned state = seed;
    const auto next = [&](unsigned n) {
      state = state * 1103515245u + 12345u;
      return (state >> 16) % n;
    };
    for (int y = 0; y < kH; ++y) {
      if (next(3) == 0) continue;  // an open row
      for (int x = 0; x < kOddW;) {
        const int length = 1 + static_cast<int>(next(24));
        const unsigned kind = next(10);
        const int colour = kind < 4 ? 11 : (kind < 5 ? 3 : (kind < 6 ? 13 : 0));
        SetColor(colour);
        Line(x, y, std::min(x + length, kOddW) - 1, y);
        x += length;
      }
    }
    PutPixel(30, 24, 0);
    // The region search works on kW columns: the ones beyond the canvas are of the border.
    std::vector<std::uint8_t> before(kW * kH, 11);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kOddW; ++x)
        before[static_cast<size_t>(y * kW + x)] = static_cast<std::uint8_t>(CanvasPixel(x, y));
    const std::vector<bool> region = RegionAround(before, 30, 24, 11);
    KeptRecord kept;
    SetFillStyle(SolidFill, 13);
    FloodFill(30, 24, 11);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kOddW; ++x) {
        const auto at = static_cast<size_t>(y * kW + x);
        ASSERT_EQ(CanvasPixel(x, y), region[at] ? 13 : before[at]) << x << "," << y;
      }
    }
    // The record: the region's maximal runs, row by row from the top, left to right.
    std::vector<FillRun> want;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kOddW; ++x) {
        if (!region[static_cast<size_t>(y * kW + x)]) continue;
        int end = x;
        while (end + 1 < kOddW && region[static_cast<size_t>(y * kW + end + 1)]) ++end;
        want.push_back({y, x, end});
        x = end;
      }
    }
    const RecordOp& fill = graphicsRecord.ops.back();
    ASSERT_EQ(fill.kind, RecordKind::Fill);
    ASSERT_EQ(fill.count, want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      const FillRun& run = graphicsRecord.runs[fill.first + i];
      SCOPED_TRACE(testing::Message() << "run " << i);
      EXPECT_EQ(run.y, want[i].y);
      EXPECT_EQ(run.x1, want[i].x1);
      EXPECT_EQ(run.x2, want[i].x2);
    }
  }
}

TEST(FloodFill, FillsTheWholeOpenCanvas) {
  OpenCanvas(640, 480);
  SetFillStyle(SolidFill, 9);
  FloodFill(639, 479, 15);
  const auto lit = FindLit();
  EXPECT_EQ(lit.count, 640 * 480);
  EXPECT_EQ(CanvasPixel(0, 0), 9);
}

TEST(FloodFill, WorkGrowsWithTheRegionNotTheCanvas) {
  constexpr int kBigW = 4000, kBigH = 3000;
  OpenCanvas(kBigW, kBigH);
  std::vector<std::uint32_t>().swap(floodFillWork.stack);  // no room kept from before
  SetColor(4);
  Rectangle(100, 100, 110, 108);
  SetFillStyle(SolidFill, 2);
  FloodFill(105, 104, 4);
  EXPECT_EQ(CanvasPixel(101, 101), 2);
  EXPECT_EQ(CanvasPixel(109, 107), 2);
  EXPECT_EQ(CanvasPixel(99, 104), 0);
  EXPECT_LE(floodFillWork.stack.capacity(), 64u) << "a 9 by 7 inside";

  // The margin around a frame: a ring around nearly the whole canvas.
  Rectangle(17, 17, kBigW - 18, kBigH - 18);
  SetFillStyle(SolidFill, 9);
  FloodFill(0, 0, 4);
  EXPECT_EQ(CanvasPixel(kBigW - 1, kBigH - 1), 9);
  EXPECT_EQ(CanvasPixel(16, kBigH / 2), 9);
  EXPECT_EQ(CanvasPixel(18, kBigH / 2), 0);
  EXPECT_LE(floodFillWork.stack.capacity(), static_cast<std::size_t>(kBigW + kBigH) * 4)
      << "at most a few entries a row and a column, never one a pixel";
}

}  // namespace
}  // namespace traseu
