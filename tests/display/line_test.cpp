/*
 * Draws on a 64 by 48 canvas and compares it pixel by pixel with rows computed separately, or with
 * a second drawing of the same lines. Colour and line style are shared state that outlives a call,
 * so the tests begin from OpenCanvas and count on it for a blank canvas, colour 15 and solid
 * lines. Clear, used between two drawings, has to keep the style. FindLit's total catches stray
 * pixels that a look at the expected places alone would miss.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display_fixture.h"

namespace traseu {
namespace {

using test::Clear;
using test::FindLit;
using test::OpenCanvas;

struct Segment {
  int x1, y1, x2, y2;
};

// Segments of every octant, both kinds of tie, a point, and ones that end off the canvas.
const Segment kSegments[] = {
    {10, 10, 50, 10}, {10, 10, 10, 40},  {5, 5, 45, 45}, {5, 45, 45, 5},   {3, 7, 58, 20},
    {3, 20, 58, 7},   {7, 3, 20, 46},    {20, 3, 7, 46}, {30, 30, 30, 30}, {0, 0, 63, 1},
    {1, 2, 4, 3},     {2, 1, 3, 4},      {1, 1, 5, 2},   {6, 1, 7, 3},     {20, 30, 26, 33},
    {-20, 5, 80, 40}, {-7, -30, 30, 70}, {60, -3, 2, 2},
};

// Direction must not move a tie: {1, 1, 5, 2} is at row 1.5 for x = 3, and both orders have to
// pick the same row. An entry added to kSegments needs a visible, even major coordinate, or its
// dotted form lights nothing and fails the count; a point at (31, 31) would.
TEST(Line, SameWhicheverEndComesFirst) {
  for (const auto& s : kSegments) {
    SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
    for (int style : {SolidLn, DottedLn}) {
      SCOPED_TRACE(style);
      OpenCanvas(64, 48);
      SetLineStyle(style, 0, NormWidth);
      Line(s.x1, s.y1, s.x2, s.y2);
      const std::vector<std::uint8_t> forwards = canvas.pixels;
      Clear();
      Line(s.x2, s.y2, s.x1, s.y1);
      EXPECT_EQ(canvas.pixels, forwards);
      EXPECT_GT(FindLit().count, 0);
    }
  }
}

// On the canvas, a solid line has one pixel per step of its major axis, each within half a
// pixel of the true line, and lights both end points.
TEST(Line, OnePixelPerMajorStepNearestTheTrueLine) {
  for (const auto& s : kSegments) {
    SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
    OpenCanvas(64, 48);
    SetColor(12);
    Line(s.x1, s.y1, s.x2, s.y2);
    // Subtracted as int before widening, which suits the small coordinates of kSegments; a span
    // from INT_MIN to INT_MAX would overflow here.
    const long long dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const bool yMajor = std::llabs(dy) > std::llabs(dx);
    int onCanvas = 0;
    for (int a = std::min(yMajor ? s.y1 : s.x1, yMajor ? s.y2 : s.x2);
         a <= std::max(yMajor ? s.y1 : s.x1, yMajor ? s.y2 : s.x2); ++a) {
      const long long da = yMajor ? dy : dx;
      // The true minor coordinate at a. For {1, 1, 5, 2} and a = 3 it is 1 + 1 * 2 / 4 = 1.5, so
      // rows 1 and 2 both meet the half pixel limit. Only the single point {30, 30, 30, 30} has da
      // = 0 and needs the guard against division by zero.
      const double ideal = da == 0 ? (yMajor ? s.x1 : s.y1)
                                   : (yMajor ? s.x1 + double(dx) * (a - s.y1) / double(dy)
                                             : s.y1 + double(dy) * (a - s.x1) / double(dx));
      int lit = 0;
      const int bLast = yMajor ? 63 : 47;
      for (int b = 0; b <= bLast; ++b) {
        const int x = yMajor ? b : a, y = yMajor ? a : b;
        if (CanvasPixel(x, y) != 12) continue;
        ++lit;
        EXPECT_LE(std::abs(b - ideal), 0.5) << "at " << x << "," << y;
      }
      // The limits are strict. {60, -3, 2, 2} is at exactly -0.5 for a = 31, which does not count
      // as visible, so the total below requires that tie to go to row -1.
      const bool visible = a >= 0 && a <= (yMajor ? 47 : 63) && ideal > -0.5 && ideal < bLast + 0.5;
      if (visible) {
        ++onCanvas;
        EXPECT_EQ(lit, 1) << "major " << a;
      } else {
        EXPECT_LE(lit, 1) << "major " << a;
      }
    }
    // With one pixel found at each visible step, an equal total leaves none lit beyond the ends of
    // the segment.
    EXPECT_EQ(FindLit().count, onCanvas);
    for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
      if (x >= 0 && x < 64 && y >= 0 && y < 48) {
        EXPECT_EQ(CanvasPixel(x, y), 12) << x << "," << y;
      }
    }
  }
}

// Nearest row to the line from (x1, y1) to (x2, y2) at column x, for |y2 - y1| <= x2 - x1,
// computed in exact integers (no tie occurs for the cases below).
long long ExpectedRow(long long x1, long long y1, long long x2, long long y2, long long x) {
  // Doubling both terms makes den / 2 exact. Division truncates towards zero, so a negative num is
  // rounded as a positive one and negated: from (-1000000, 30) to (70, 20) at x = 0, 21000070 /
  // 2000140 gives 10, hence row 30 - 10 = 20.
  const long long num = (y2 - y1) * (x - x1) * 2, den = (x2 - x1) * 2;
  const long long q = num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
  return y1 + q;
}

TEST(Line, ClipsFarEndsToTheVisiblePixels) {
  struct Case {
    Segment s;
    bool shallow;  // the expected row follows from ExpectedRow; else a diagonal or a straight line
  };
  // The INT_MIN to INT_MAX spans are 2^32 - 1, too wide for int. With rows 0 to 47 the line
  // crosses x = 0 a hair above 23.5, so row 24 is expected in every visible column and a slight
  // loss of precision would give 23.
  const Case cases[] = {
      {{-40000, 10, 40000, 10}, true},
      {{-32768, -32768, 32767, 32767}, false},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, false},
      {{INT_MIN, 0, INT_MAX, 47}, true},
      {{INT_MAX, 47, INT_MIN, 0}, true},
      {{-1000000, 30, 70, 20}, true},
      {{-32768, 40, 32767, -20}, true},
  };
  for (const auto& c : cases) {
    const Segment& s = c.s;
    SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
    OpenCanvas(64, 48);
    Line(s.x1, s.y1, s.x2, s.y2);
    long long want = 0;
    for (int x = 0; x < 64; ++x) {
      long long row;
      if (c.shallow) {
        // ExpectedRow needs x1 < x2 for a positive den, so a segment given right to left is passed
        // with its ends swapped.
        row = s.x1 < s.x2 ? ExpectedRow(s.x1, s.y1, s.x2, s.y2, x)
                          : ExpectedRow(s.x2, s.y2, s.x1, s.y1, x);
      } else {
        row = x;  // the diagonals through (0, 0)
      }
      for (int y = 0; y < 48; ++y) ASSERT_EQ(CanvasPixel(x, y), y == row ? 15 : 0) << x << "," << y;
      // Rows off the canvas add nothing: the diagonals leave it after x = 47 and count 48 pixels,
      // not 64.
      want += row >= 0 && row < 48;
    }
    EXPECT_EQ(FindLit().count, want);
  }
}

TEST(Line, WhollyOffTheCanvasDrawsNothing) {
  const Segment cases[] = {
      {-100000, -5, 100000, -5}, {64, -100, 64, 100}, {INT_MIN, INT_MAX, INT_MAX, INT_MAX},
      {-5, 60, 70, 48},          {-1, -1, -1, -1},    {INT_MIN, INT_MIN, INT_MIN, INT_MAX},
      {-50, 40, 20, -30},  // passes just outside the top left corner
  };
  for (const auto& s : cases) {
    SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
    OpenCanvas(64, 48);
    Line(s.x1, s.y1, s.x2, s.y2);
    EXPECT_EQ(FindLit().count, 0);
  }
}

// Dots follow the absolute coordinate, not the distance from the first end: {1, 1, 5, 2} lights x
// = 2 and 4 and neither end. The first Line of each pass must be solid, so OpenCanvas has to undo
// the dotted style left by the pass before.
TEST(Line, DottedLightsEvenMajorCoordinatesOnly) {
  for (const auto& s : kSegments) {
    SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
    OpenCanvas(64, 48);
    Line(s.x1, s.y1, s.x2, s.y2);
    const std::vector<std::uint8_t> solid = canvas.pixels;
    Clear();
    SetLineStyle(DottedLn, 0, NormWidth);
    Line(s.x1, s.y1, s.x2, s.y2);
    const bool yMajor = std::abs(s.y2 - s.y1) > std::abs(s.x2 - s.x1);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool even = ((yMajor ? y : x) & 1) == 0;
        const int want = solid[static_cast<size_t>(y * 64 + x)] != 0 && even ? 15 : 0;
        ASSERT_EQ(CanvasPixel(x, y), want) << x << "," << y;
      }
    }
  }
}

TEST(Line, DottedFigureRetracedOrBackwardsLightsTheSamePixels) {
  // A figure path as LineTo steps, then the same path backwards and its segments twice.
  const int path[][2] = {{3, 4}, {40, 9}, {52, 33}, {17, 44}, {5, 20}, {40, 9}};
  OpenCanvas(64, 48);
  SetLineStyle(DottedLn, 0, NormWidth);
  MoveTo(path[0][0], path[0][1]);
  for (const auto& p : path) LineTo(p[0], p[1]);
  const std::vector<std::uint8_t> once = canvas.pixels;
  Clear();
  MoveTo(path[5][0], path[5][1]);
  for (int i = 5; i >= 0; --i) LineTo(path[i][0], path[i][1]);
  for (int i = 0; i + 1 < 6; ++i) Line(path[i][0], path[i][1], path[i + 1][0], path[i + 1][1]);
  // Dots counted from each line's start, or carried on from the previous step, would fill gaps on
  // the way back. The minimum below rules out two equal but nearly blank canvases.
  EXPECT_EQ(canvas.pixels, once);
  EXPECT_GT(FindLit().count, 40);
}

TEST(Line, RectangleIsItsFourEdges) {
  OpenCanvas(64, 48);
  SetColor(3);
  Rectangle(50, 40, 10, 5);  // corners given in the reverse order
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool edge = ((x == 10 || x == 50) && y >= 5 && y <= 40) ||
                        ((y == 5 || y == 40) && x >= 10 && x <= 50);
      ASSERT_EQ(CanvasPixel(x, y), edge ? 3 : 0) << x << "," << y;
    }
  }
  // Partly off the canvas: only the visible edges remain.
  OpenCanvas(64, 48);
  // The left, right and bottom edges fall at x = -10, x = 70 and y = 100, leaving row 20 across
  // all 64 columns, in colour 15 since the canvas was reopened.
  Rectangle(-10, 20, 70, 100);
  EXPECT_EQ(FindLit().count, 64);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(CanvasPixel(x, 20), 15);
}

TEST(Line, PutPixelOffTheCanvasIsIgnored) {
  OpenCanvas(64, 48);
  // Pixels are stored row by row, so without a column check (64, 0) would land on index 64, which
  // is (0, 1), and (0, 48) would be one past the end.
  const int offs[][2] = {{-1, 0}, {64, 0}, {0, 48}, {0, -1}, {INT_MIN, INT_MAX}};
  for (const auto& p : offs) PutPixel(p[0], p[1], 14);
  EXPECT_EQ(FindLit().count, 0);
  PutPixel(63, 47, 14);
  EXPECT_EQ(CanvasPixel(63, 47), 14);
}

}  // namespace
}  // namespace traseu
