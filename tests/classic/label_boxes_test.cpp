// Where the date labels stand: the marks' points from one walk of the track and the boxes of each
// label's texts and tick, held against what DrawTrack lights on the canvas.
#include "classic/label_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "classic/chart_screen.h"
#include "classic/track.h"
#include "measure/year_chart_settings.h"

namespace traseu {
namespace {

using test::OpenScreen;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPlanet = 14;  // the dots' colour in these pictures
constexpr int kMargin = 15;  // the ticks' and texts'
constexpr int kAway = -20000;

ChartSettings Venus2024() {
  ChartSettings s = YearChartSettings(2, 2024);
  s.planetColour = kPlanet;
  s.marginColour = kMargin;
  return s;
}

// Jupiter 2026 in a field that holds only part of its track: the other marks lie at (-10, -10).
ChartSettings JupiterPart() {
  ChartSettings s = YearChartSettings(4, 2026);
  s.centreAlpha = 7.5;
  s.centreDelta = 21;
  s.fieldAlpha = 1.5;
  s.fieldDelta = 8;
  s.planetColour = kPlanet;
  s.marginColour = kMargin;
  return s;
}

// The canvas after DrawTrack alone with every label's texts far off the canvas (ticks down), but
// label k's at (dx, dy) when shown, else its tick still turned by dy.
std::vector<std::uint8_t> Drawn(const ChartSettings& base, int k, int dx, int dy, bool shown) {
  ChartSettings s = base;
  for (int j = 1; j <= 13; ++j) {
    s.corrections.x[j] = kAway;
    s.corrections.y[j] = 0;
  }
  s.corrections.x[k] = static_cast<std::int16_t>(shown ? dx : kAway);
  s.corrections.y[k] = static_cast<std::int16_t>(dy);
  OpenScreen(kWidth, kHeight);
  DrawTrack(s);
  return canvas.pixels;
}

int At(const std::vector<std::uint8_t>& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return -1;
  return picture[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

bool Inside(const PixelBox& box, int x, int y) {
  return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

bool OnCanvas(const PixelBox& box) {
  return box.x1 >= 0 && box.y1 >= 0 && box.x2 < kWidth && box.y2 < kHeight;
}

TEST(MarkPoints, AreTheDotsOfTheMarksOfOneWalk) {
  struct Case {
    const char* what;
    ChartSettings settings;
    bool seenLast;  // marks 11 to 13
  };
  ChartSettings sparse = Venus2024();
  sparse.step = 100;  // the last point is 27 October: no mark of November, December, year-end
  const Case cases[] = {
      {"Venus 2024", Venus2024(), true},
      {"a field with part of the track", JupiterPart(), true},
      {"step 100", sparse, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MarkPoints marks;
    std::vector<Pixel> dots;
    FindMarkPoints(c.settings, marks, &dots);
    EXPECT_EQ(currentPoint.x, -10);
    EXPECT_EQ(currentPoint.y, -10);
    EXPECT_EQ(static_cast<int>(dots.size()),
              WalkTrackDates(
                  c.settings.year, c.settings.step, [](const TrackDate&, void*) {}, nullptr));
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(marks.seen[k]) << k;
    for (int k = 11; k <= 13; ++k) EXPECT_EQ(marks.seen[k], c.seenLast) << k;
    const std::vector<std::uint8_t> picture = Drawn(c.settings, 1, 0, 0, false);
    int onCanvas = 0, off = 0;
    for (int k = 1; k <= 13; ++k) {
      if (!marks.seen[k]) continue;
      const int colour = At(picture, marks.x[k], marks.y[k]);
      if (colour < 0) {
        // Only a field point lies off the canvas, kept at (-10, -10).
        EXPECT_EQ(marks.x[k], -10) << k;
        EXPECT_EQ(marks.y[k], -10) << k;
        ++off;
        continue;
      }
      ++onCanvas;
      EXPECT_EQ(colour, kPlanet) << "the dot of mark " << k;
    }
    EXPECT_GT(onCanvas, 0);
    if (c.settings.planet == 4) {
      EXPECT_GT(off, 0);
    }
    // Every dot is where the track drew one (a later tick may stand on it).
    for (const Pixel& d : dots) {
      const int colour = At(picture, d.x, d.y);
      if (colour >= 0) {
        EXPECT_TRUE(colour == kPlanet || colour == kMargin) << d.x << "," << d.y;
      }
    }
  }
}

TEST(DateLabelBoxes, HoldExactlyWhatEachLabelLights) {
  // Offsets that keep each label clear of the others and move it every way, the tick both ways.
  struct Move {
    int dx, dy;
  };
  const Move moves[] = {{0, 0}, {23, 17}, {-31, -22}, {5, -1}, {-2, 40}};
  int clean = 0;
  for (const ChartSettings& settings : {Venus2024(), JupiterPart()}) {
    MarkPoints marks;
    FindMarkPoints(settings, marks);
    for (int k = 1; k <= 13; ++k) {
      if (!marks.seen[k]) continue;
      const int x = marks.x[k];
      const int y = marks.y[k];
      for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "planet " << settings.planet << " label " << k << " at "
                                        << m.dx << "," << m.dy);
        const DateLabelBoxes boxes = DateLabelAt(k, x, y, m.dx, m.dy);
        // The texts: what the label adds to the picture lies in the text box, and where nothing
        // else stands there it fills the box to its four edges.
        const std::vector<std::uint8_t> with = Drawn(settings, k, m.dx, m.dy, true);
        const std::vector<std::uint8_t> without = Drawn(settings, k, m.dx, m.dy, false);
        PixelBox lit;
        bool any = false;
        bool alone = true;
        for (int py = 0; py < kHeight; ++py) {
          for (int px = 0; px < kWidth; ++px) {
            const bool inBox = Inside(boxes.text, px, py);
            if (inBox && At(without, px, py) != 0) alone = false;
            if (At(with, px, py) == At(without, px, py)) continue;
            EXPECT_TRUE(inBox) << px << "," << py << " lies outside the text box";
            lit.x1 = any ? std::min(lit.x1, px) : px;
            lit.y1 = any ? std::min(lit.y1, py) : py;
            lit.x2 = any ? std::max(lit.x2, px) : px;
            lit.y2 = any ? std::max(lit.y2, py) : py;
            any = true;
          }
        }
        if (OnCanvas(boxes.text) && alone) {
          ++clean;
          ASSERT_TRUE(any);
          EXPECT_EQ(lit.x1, boxes.text.x1);
          EXPECT_EQ(lit.y1, boxes.text.y1);
          EXPECT_EQ(lit.x2, boxes.text.x2);
          EXPECT_EQ(lit.y2, boxes.text.y2);
        }
        // The tick: the point's column, from the point down or up by the sign of dy, all lit.
        EXPECT_EQ(boxes.tick.x1, x);
        EXPECT_EQ(boxes.tick.x2, x);
        EXPECT_EQ(m.dy < 0 ? boxes.tick.y2 : boxes.tick.y1, y);
        if (OnCanvas(boxes.tick)) {
          for (int py = boxes.tick.y1; py <= boxes.tick.y2; ++py) {
            const int colour = At(without, x, py);
            EXPECT_TRUE(colour == kMargin || colour == kPlanet) << "tick pixel " << py;
          }
        }
      }
    }
  }
  // Most labels stand clear somewhere: the exact boxes were seen many times.
  EXPECT_GT(clean, 40);
}

}  // namespace
}  // namespace traseu
