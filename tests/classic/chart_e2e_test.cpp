// Whole runs of traseu through standard input, one per layout, checked on the written PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "classic/stars.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"
#include "sky/star_record.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

constexpr int kPlanetColour = 12;
constexpr int kMarginColour = 14;

// Fills dir as a data directory: a one-star catalogue and both figure files holding one figure
// of two points and the closing "gata!" header.
void WriteOneStarData(const std::string& dir) {
  StarRecord star;
  star.alpha = 6.75;
  star.delta = 1;
  star.magnitude = 2;
  std::uint8_t bytes[kStarRecordSize] = {};
  EXPECT_TRUE(EncodeStarRecord(star, bytes));
  test::WriteFile(dir + "/saostele.dat", std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
  char line[128];
  std::string figures;
  std::snprintf(line, sizeof line, "%13s  %14s %-15s      %2d\n", "0", "0", "Orion", 2);
  figures += line;
  std::snprintf(line, sizeof line, "%13.6f  %14.6f\n", 5.6, 2.0);
  figures += line;
  std::snprintf(line, sizeof line, "%13.6f  %14.6f\n", 5.9, 7.4);
  figures += line;
  std::snprintf(line, sizeof line, "%13s  %14s %s\n", "0", "0", "gata!");
  figures += line;
  test::WriteFile(dir + "/constm.dat", figures);
  test::WriteFile(dir + "/const.dat", figures);
}

// The planet's place at 0h of a date, by the program's own (mean) method.
void PlaceAt(int day, int month, int planet, double& alpha, double& delta) {
  ASSERT_TRUE(ApparentPlace(JulianDay(day, month, 2027), planet, alpha, delta));
}

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

struct Point {
  int x, y;
};

void ExpectColour(const test::Image& image, const Point* points, int n, int colour) {
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(image.Index(points[i].x, points[i].y), colour)
        << "pixel " << points[i].x << ',' << points[i].y;
  }
}

TEST(ChartRun, MarsBandChart) {
  const test::TempDir temp;
  const std::string& dir = temp.path;
  WriteOneStarData(dir);
  const std::string png = dir + "/mars.png";
  // Title key; year, planet, margin, four colours, step, magnitude, no figures, no names,
  // deltamax; Enter after the chart; Esc at the correction prompt.
  const std::string input = "\n2027\n3\n17\n12\n15\n14\n9\n1\n5\nn\nn\n30\n\n\x1b";
  const test::RunResult run = test::RunTraseu({"--data", dir, "--png", png}, input, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const test::Image image = test::ReadPng(png);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  ASSERT_FALSE(image.index.empty());

  // Frame corners of the two strips, hour ticks at 67 above and below, a zero-line tick.
  const Point frame[] = {{17, 17},  {622, 17},  {17, 225}, {622, 225}, {17, 255}, {622, 255},
                         {17, 462}, {622, 462}, {67, 14},  {67, 465},  {14, 121}};
  ExpectColour(image, frame, 11, kMarginColour);
  EXPECT_EQ(image.Index(2, 2), 0);      // the margin is black
  EXPECT_EQ(image.Index(150, 240), 0);  // and so is the gap, left of the title

  // A dot of mid-August: W = 605 pixels for 12 hours, 207.5 for 60 degrees.
  double alpha = 0, delta = 0;
  PlaceAt(15, 8, 3, alpha, delta);
  int x = 17 + Nearest((24 - alpha) * 605 / 12);
  int y = 17 + Nearest((479 / 2.0 - 17 - 15) * (30 - delta) / 60);
  if (x >= 622) {
    x -= 605;
    y += 240 - 17 + 15;
  }
  SCOPED_TRACE(testing::Message() << "dot at " << x << ',' << y);
  EXPECT_EQ(image.Index(x, y), kPlanetColour);
}

TEST(ChartRun, SaturnFieldChart) {
  const test::TempDir temp;
  const std::string& dir = temp.path;
  WriteOneStarData(dir);
  const std::string png = dir + "/saturn.png";
  // ... margin 23, no deltamax: centre 1h 10m 0s, "+" 5 0 0, field 2.5 hours by 20 degrees.
  const std::string input =
      "\n2027\n5\n23\n12\n15\n14\n9\n1\n6.5\nn\nn\n1\n10\n0\n+\n5\n0\n0\n2.5\n20\n\n\x1b";
  const test::RunResult run = test::RunTraseu({"--data", dir, "--png", png}, input, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const test::Image image = test::ReadPng(png);
  ASSERT_EQ(image.width, 640);
  ASSERT_FALSE(image.index.empty());

  // The frame (23, 43) to (616, 436), the centre ticks below and above it, the left tick.
  const Point frame[] = {{23, 43},   {616, 43}, {23, 436}, {616, 436},
                         {320, 439}, {320, 40}, {20, 240}};
  ExpectColour(image, frame, 7, kMarginColour);
  EXPECT_EQ(image.Index(2, 2), 0);

  // A dot of mid-May: 593 pixels for 2.5 hours, 393 for 20 degrees.
  double alpha = 0, delta = 0;
  PlaceAt(15, 5, 5, alpha, delta);
  const double px = (1 + 10.0 / 60) - alpha;
  const double py = 5 - delta;
  ASSERT_LT(std::fabs(px), 1.25);
  ASSERT_LT(std::fabs(py), 10);
  const int x = Nearest(639 / 2.0 + px * 593 / 2.5);
  const int y = Nearest(479 / 2.0 + py * 393 / 20);
  SCOPED_TRACE(testing::Message() << "dot at " << x << ',' << y);
  EXPECT_EQ(image.Index(x, y), kPlanetColour);
}

}  // namespace
}  // namespace traseu
