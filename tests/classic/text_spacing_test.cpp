// The texts the chart sets side by side, at the offsets of the layout, must not touch: one
// blank pixel column at least between the lit pixels of neighbours whose rows meet, three
// between the title's planet name and its year, and a field's declination numbers on a
// 640-pixel canvas even with a 17-pixel margin. Each text is drawn alone and measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "classic/chart_screen.h"

namespace traseu {
namespace {

using test::OpenScreen;

// The lit pixels of one text drawn alone at (x, y): first and last column and row.
struct Lit {
  bool any = false;
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

Lit Measure(int x, int y, int size, const std::string& text) {
  canvas.pixels.assign(canvas.pixels.size(), 0);
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, size);
  OutTextXY(x, y, text.c_str());
  Lit lit;
  // Every text here is shorter than 80 columns and lower than 16 rows.
  for (int py = std::max(0, y - 4); py < std::min(canvas.height, y + 16); ++py) {
    for (int px = std::max(0, x - 4); px < std::min(canvas.width, x + 80); ++px) {
      if (canvas.pixels[static_cast<std::size_t>(py) * canvas.width + px] == 0) continue;
      if (!lit.any) lit = {true, px, px, py, py};
      lit.x1 = std::min(lit.x1, px);
      lit.x2 = std::max(lit.x2, px);
      lit.y1 = std::min(lit.y1, py);
      lit.y2 = std::max(lit.y2, py);
    }
  }
  return lit;
}

// A vertical stroke of the scale, from row y1 to y2 in column x.
Lit Stroke(int x, int y1, int y2) { return {true, x, x, std::min(y1, y2), std::max(y1, y2)}; }

// Blank columns between a (left) and b (right) when their rows meet; a large number when
// they do not stand side by side.
int Gap(const Lit& a, const Lit& b) {
  if (!a.any || !b.any) return 1000;
  if (a.y2 < b.y1 || b.y2 < a.y1) return 1000;
  return b.x1 - a.x2 - 1;
}

std::string Two(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%2d", v);
  return t;
}

constexpr int kX = 639;  // GetMaxX of the 640 by 480 canvas
constexpr int kMargin = 17;

TEST(TextSpacing, FieldRightAscensionGroup) {
  OpenScreen(640, 480);
  // x0 = 320, B = 400: numbers 3 rows below the letters.
  const int x0 = 320, b = 400;
  for (int v = 0; v <= 60; ++v) {
    SCOPED_TRACE(v);
    const std::string n = Two(v);
    const Lit hours = Measure(x0 - 30, b + 3, 4, n);
    const Lit h = Measure(x0 - 16, b, 4, "h");
    const Lit minutes = Measure(x0 - 8, b + 3, 4, n);
    const Lit m = Measure(x0 + 5, b, 4, "m");
    const Lit seconds = Measure(x0 + 13, b + 3, 4, n);
    const Lit s = Measure(x0 + 26, b, 4, "s");
    EXPECT_GE(Gap(hours, h), 1);
    EXPECT_GE(Gap(h, minutes), 1);
    EXPECT_GE(Gap(minutes, m), 1);
    EXPECT_GE(Gap(m, seconds), 1);
    EXPECT_GE(Gap(seconds, s), 1);
  }
}

TEST(TextSpacing, FieldDeclinationGroupFitsWithMargin17) {
  OpenScreen(640, 480);
  const int right = kX - kMargin;
  for (int y0 : {42, 224, 403}) {
    for (int v = 0; v <= 90; ++v) {
      SCOPED_TRACE(testing::Message() << y0 << " " << v);
      const std::string n = Two(v);
      const Lit degrees = Measure(right + 8, y0, 4, n);
      const Lit minutes = Measure(right + 8, y0 + 11, 4, n);
      const Lit seconds = Measure(right + 8, y0 + 22, 4, n);
      // On the canvas: the last lit column, measured where nothing is clipped.
      EXPECT_LE(right + 8 + Measure(100, y0, 4, n).x2 - 100, kX);
      // The minus line ends at right + 6.
      EXPECT_GE(Gap(Stroke(right + 6, y0 + 6, y0 + 6), degrees), 1);
      // The degree sign at right + 19 is off this canvas; on a wider one it stands clear.
      EXPECT_GE(right + 19, 640);
      EXPECT_GE(Gap(minutes, Stroke(right + 21, y0 + 12, y0 + 14)), 1);
      EXPECT_GE(Gap(seconds, Stroke(right + 21, y0 + 23, y0 + 25)), 1);
      EXPECT_GE(Gap(seconds, Stroke(right + 21, y0 + 21, y0 + 23)), 1);
    }
  }
  // With the dialog's margin of 23 the degree sign is on the canvas, clear of the degrees.
  for (int v = 0; v <= 90; ++v) {
    const Lit degrees = Measure(kX - 23 + 8, 224, 4, Two(v));
    EXPECT_GE(Gap(degrees, Measure(kX - 23 + 19, 220, 4, "o")), 1) << v;
  }
}

TEST(TextSpacing, BandScale) {
  OpenScreen(640, 480);
  const int right = kX - kMargin;
  for (int v = 0; v <= 99; ++v) {
    SCOPED_TRACE(v);
    const std::string n = Two(v);
    // Declination labels and their degree signs, 4 rows up.
    EXPECT_GE(Gap(Measure(right + 2, 100, 4, n), Measure(right + 13, 96, 4, "o")), 1);
    // Hour labels and their "h".
    if (v <= 24) {
      EXPECT_GE(Gap(Measure(100 + 2, 4, 4, n), Measure(100 + 16, 4, 4, "h")), 1);
    }
  }
  EXPECT_GE(Gap(Measure(right + 3, 121, 4, "0"), Measure(right + 10, 117, 4, "o")), 1);
}

TEST(TextSpacing, DateLabels) {
  OpenScreen(640, 480);
  const int x = 300, y = 200;
  for (int k = 1; k <= 12; ++k) {
    const int shift = k <= 9 ? 4 : 9;
    EXPECT_GE(Gap(Measure(x - shift, y, 4, "1."), Measure(x, y, 4, Two(k))), 1) << k;
  }
  EXPECT_GE(Gap(Measure(x - 14, y, 4, "31."), Measure(x, y, 4, "12")), 1);
}

TEST(TextSpacing, TitlesKeepABlankBetweenNameAndYear) {
  OpenScreen(640, 480);
  const int cx = 320;  // Round(639 / 2)
  struct Title {
    const char* name;
    int nameX;
    int yearX;
  };
  const Title titles[] = {
      {"JUPITER ", cx - 63, cx - 1}, {"SATURN ", cx - 45, cx - 1}, {"URANUS ", cx - 45, cx - 1},
      {"NEPTUN ", cx - 45, cx - 1},  {"MERCUR ", cx - 60, cx - 6}, {"VENUS ", cx - 50, cx - 6},
      {"MARTE ", cx - 50, cx - 6},
  };
  for (const Title& t : titles) {
    for (int year : {1900, 2020, 2027, 2100}) {
      char text[16];
      std::snprintf(text, sizeof text, "%5d", year);
      EXPECT_GE(Gap(Measure(t.nameX, 10, 5, t.name), Measure(t.yearX, 10, 5, text)), 3)
          << t.name << year;
    }
  }
}

}  // namespace
}  // namespace traseu
