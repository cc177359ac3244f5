// Label placement and the overlap count draw into a scratch canvas of their own: the program-wide
// canvas, record and graphics settings (what the window shows and the vector exports replay) come
// out of them exactly as they went in, and what a pass left there changes nothing they find.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "classic/chart_pass.h"
#include "classic/current_point.h"
#include "classic/label_placement.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "display/record.h"
#include "measure/label_overlaps.h"
#include "measure/year_chart_settings.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// Mars 2020 on the band, names, figures and stars to magnitude 6: its retrograde loop moves
// labels, so the placement draws and reads back every kind of mask and text.
ChartSettings Mars2020() { return YearChartSettings(3, 2020); }

DataFiles CommittedFiles(const ChartSettings& s) {
  return DataFiles{test::DataDir() + "/saostele.dat", test::DataDir() + "/" + s.constellationFile};
}

// Everything of the program-wide drawing surface that the scratch drawing must leave alone.
struct Surface {
  Canvas canvas;
  bool kept = false;
  std::vector<RecordOp> ops;
  std::vector<FillRun> runs;
  std::vector<char> text;
  GraphicsState settings;
};

Surface Now() {
  return Surface{canvas,
                 graphicsRecord.kept,
                 graphicsRecord.ops,
                 graphicsRecord.runs,
                 graphicsRecord.text,
                 graphicsState};
}

void ExpectSame(const Surface& want) {
  EXPECT_EQ(canvas.width, want.canvas.width);
  EXPECT_EQ(canvas.height, want.canvas.height);
  EXPECT_TRUE(canvas.pixels == want.canvas.pixels) << "the canvas was drawn on";
  EXPECT_EQ(graphicsRecord.kept, want.kept);
  ASSERT_EQ(graphicsRecord.ops.size(), want.ops.size()) << "the record got operations";
  for (std::size_t i = 0; i < want.ops.size(); ++i) {
    const RecordOp& a = graphicsRecord.ops[i];
    const RecordOp& b = want.ops[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.lineStyle, b.lineStyle);
    EXPECT_EQ((std::vector<int>{a.x1, a.y1, a.x2, a.y2, a.size}),
              (std::vector<int>{b.x1, b.y1, b.x2, b.y2, b.size}));
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.count, b.count);
  }
  ASSERT_EQ(graphicsRecord.runs.size(), want.runs.size());
  for (std::size_t i = 0; i < want.runs.size(); ++i) {
    EXPECT_EQ((std::vector<int>{graphicsRecord.runs[i].y, graphicsRecord.runs[i].x1,
                                graphicsRecord.runs[i].x2}),
              (std::vector<int>{want.runs[i].y, want.runs[i].x1, want.runs[i].x2}));
  }
  EXPECT_EQ(std::string(graphicsRecord.text.begin(), graphicsRecord.text.end()),
            std::string(want.text.begin(), want.text.end()));
  const GraphicsState& s = graphicsState;
  const GraphicsState& w = want.settings;
  EXPECT_EQ((std::vector<int>{s.colour, s.lineStyle, s.fillColour, s.textSize, s.currentX,
                              s.currentY, s.open}),
            (std::vector<int>{w.colour, w.lineStyle, w.fillColour, w.textSize, w.currentX,
                              w.currentY, w.open}));
}

// Settings no chart step draws with: black, dotted, the largest text, a fill in blue, the
// position for LineTo inside the band.
void SetSettingsNoChartUses() {
  SetColor(0);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 10);
  SetFillStyle(SolidFill, 1);
  MoveTo(301, 77);
}

class LabelScratchTest : public testing::Test {
 protected:
  void SetUp() override {
    ResizeCanvas(640, 480);
    KeepRecord(true);
    ClearRecord();
  }
  void TearDown() override {
    KeepRecord(true);
    ClearRecord();
    graphicsState = GraphicsState{};
    ResizeCanvas(640, 480);
  }
};

// A canvas full of a pattern in every colour (black too), a record holding a line, a text and
// a fill, kept or not, and odd settings: each scratch user leaves every bit of it as it was.
TEST_F(LabelScratchTest, TheProgramCanvasRecordAndSettingsComeOutAsTheyWentIn) {
  const ChartSettings s = Mars2020();
  const DataFiles files = CommittedFiles(s);
  struct User {
    const char* name;
    void (*run)(const ChartSettings& s, const DataFiles& files);
  };
  const User users[] = {
      {"PlaceLabels with the sky",
       [](const ChartSettings& s, const DataFiles& files) {
         ChartSettings placed = s;
         LabelPlacement placement;
         PlaceLabels(placed, files.catalogue.c_str(), files.figures.c_str(), placed.corrections,
                     placement);
         ASSERT_TRUE(placement.done);
         int moved = 0;
         for (int k = 1; k <= 13; ++k)
           moved += placed.corrections.x[k] != 0 || placed.corrections.y[k] != 0;
         ASSERT_GT(moved, 0) << "no label moved: a weak case";
       }},
      {"PlaceLabels without the sky",
       [](const ChartSettings& s, const DataFiles&) {
         LabelCorrections c;
         LabelPlacement placement;
         PlaceLabels(s, c, placement);
         ASSERT_TRUE(placement.done);
       }},
      {"MeasureLabelOverlaps",
       [](const ChartSettings& s, const DataFiles&) {
         LabelOverlaps o;
         MeasureLabelOverlaps(s, o);
         ASSERT_EQ(o.labels, 13);
       }},
  };
  for (const User& user : users) {
    for (const bool kept : {true, false}) {
      SCOPED_TRACE(testing::Message() << user.name << (kept ? ", record kept" : ", no record"));
      ResizeCanvas(640, 480);
      KeepRecord(true);
      ClearRecord();
      graphicsState = GraphicsState{};
      SetColor(12);
      Line(10, 20, 200, 90);
      SetTextStyle(SmallFont, HorizDir, 5);
      OutTextXY(40, 60, "NE 1.");
      SetColor(2);
      Rectangle(300, 300, 320, 310);
      SetFillStyle(SolidFill, 9);
      FloodFill(310, 305, 2);
      ASSERT_GT(graphicsRecord.runs.size(), 0u);
      KeepRecord(kept);
      for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
          canvas.pixels[static_cast<std::size_t>(y * canvas.width + x)] =
              static_cast<std::uint8_t>((3 * x + 5 * y + x / 7) % 16);
        }
      }
      SetSettingsNoChartUses();
      const Surface before = Now();
      user.run(s, files);
      ExpectSame(before);
    }
  }
}

// The same corrections and findings on a fresh program as after a whole chart was drawn, with
// settings no chart step uses; and the chart's picture and record stay as the pass left them.
TEST_F(LabelScratchTest, PlacementFindsTheSameWhetherOrNotAChartWasDrawnBefore) {
  const ChartSettings s = Mars2020();
  const DataFiles files = CommittedFiles(s);
  graphicsState = GraphicsState{};
  ResetCurrentPoint();
  LabelCorrections fresh;
  LabelPlacement freshPlacement;
  PlaceLabels(s, files.catalogue.c_str(), files.figures.c_str(), fresh, freshPlacement);
  ASSERT_TRUE(freshPlacement.done);

  OpenGraphics();
  DrawPass(s, files);
  SetSettingsNoChartUses();
  ASSERT_GT(graphicsRecord.ops.size(), 1000u) << "no chart was drawn";
  const Surface drawn = Now();
  LabelCorrections after;
  LabelPlacement afterPlacement;
  PlaceLabels(s, files.catalogue.c_str(), files.figures.c_str(), after, afterPlacement);
  ExpectSame(drawn);

  ASSERT_TRUE(afterPlacement.done);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(after.x[k], fresh.x[k]);
    EXPECT_EQ(after.y[k], fresh.y[k]);
    EXPECT_EQ(afterPlacement.present[k], freshPlacement.present[k]);
    EXPECT_EQ(afterPlacement.free[k], freshPlacement.free[k]);
    EXPECT_EQ(afterPlacement.clearPlace[k], freshPlacement.clearPlace[k]);
    EXPECT_EQ(
        (std::vector<int>{afterPlacement.dots[k], afterPlacement.labels[k], afterPlacement.scale[k],
                          afterPlacement.frame[k], afterPlacement.sky[k], afterPlacement.lines[k]}),
        (std::vector<int>{freshPlacement.dots[k], freshPlacement.labels[k], freshPlacement.scale[k],
                          freshPlacement.frame[k], freshPlacement.sky[k],
                          freshPlacement.lines[k]}));
  }
}

}  // namespace
}  // namespace traseu
