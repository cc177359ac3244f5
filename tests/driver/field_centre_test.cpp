// The field centre the dialog works out from its answers is kept at the working precision, as
// the answers are: edges that the answers put at 0h or 0 degrees are exactly there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/float48.h"
#include "classic/current_point.h"
#include "classic/field_scale.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// Runs the dialog on the answers of a Saturn field chart with the given centre and field.
ChartSettings Ask(const std::string& centreAndField) {
  return test::SettingsFromAnswers("2027\n5\n23\n14\n15\n7\n3\n1\n6\nn\nn\n" + centreAndField);
}

double Working(double v) {
  double stored = 0;
  EXPECT_TRUE(RoundToFloat48(v, stored));
  return stored;
}

struct Text {
  int x, y;
  std::string text;
};

std::vector<Text> ScaleTexts(const ChartSettings& s) {
  ResizeCanvas(640, 480);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  DrawFieldScale(s);
  std::vector<Text> texts;
  for (const RecordOp& op : graphicsRecord.ops) {
    if (op.kind == RecordKind::Text) {
      texts.push_back({op.x1, op.y1, std::string(graphicsRecord.text.data() + op.first, op.count)});
    }
  }
  return texts;
}

bool Has(const std::vector<Text>& texts, int x, int y, const std::string& text) {
  for (const Text& t : texts) {
    if (t.x == x && t.y == y && t.text == text) return true;
  }
  return false;
}

bool HasLine(int x1, int y1, int x2, int y2) {
  for (const RecordOp& op : graphicsRecord.ops) {
    if (op.kind == RecordKind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) {
      return true;
    }
  }
  return false;
}

TEST(FieldCentre, IsKeptAtTheWorkingPrecision) {
  const ChartSettings s = Ask("0\n6\n0\n+\n0\n6\n0\n0.2\n0.2\n");
  EXPECT_EQ(s.centreAlpha, Working(0.1));
  EXPECT_EQ(s.centreDelta, Working(0.1));
  EXPECT_EQ(s.centreAlpha - s.fieldAlpha / 2, 0.0);
  EXPECT_EQ(s.centreDelta - s.fieldDelta / 2, 0.0);
  // Nothing else of an ordinary centre changes: 10h 35m and +14 degrees 30' come out as
  // their working reals.
  const ChartSettings t = Ask("10\n35\n0\n+\n14\n30\n0\n3\n20\n");
  EXPECT_EQ(t.centreAlpha, Working(10 + 35 / 60.0));
  EXPECT_EQ(t.centreDelta, Working(14.5));
}

TEST(FieldCentre, ZeroEdgesAreLabelledZero) {
  const ChartSettings s = Ask("0\n6\n0\n+\n0\n6\n0\n0.2\n0.2\n");
  const auto texts = ScaleTexts(s);
  // 640 by 480, margin 23: B = 436, the right edge's group at x0 = 639 - 23 - 34 = 582.
  const int x0 = 582, b = 436;
  EXPECT_TRUE(Has(texts, x0 - 30, b + 3, " 0"));
  EXPECT_TRUE(Has(texts, x0 - 8, b + 3, " 0"));
  EXPECT_TRUE(Has(texts, x0 + 13, b + 3, " 0"));
  EXPECT_FALSE(Has(texts, x0 - 30, b + 3, "23"));
  // The bottom edge's group at y0 = B - 33 = 403: degrees " 0" and no minus line before them.
  const int right = 639 - 23, y0 = 403;
  EXPECT_TRUE(Has(texts, right + 8, y0, " 0"));
  EXPECT_FALSE(HasLine(right + 3, y0 + 6, right + 6, y0 + 6));
}

TEST(FieldCentre, AStarOnTheZeroEdgeIsOutside) {
  const std::string dir = test::MakeTempDir();
  ASSERT_FALSE(dir.empty());
  // A star at exactly 0h on the right edge, and one just inside it, at the centre's
  // declination.
  const std::string path = dir + "/saostele.dat";
  test::WriteFile(path, test::CatalogueBytes({{0.0, 0.1, 1.0}, {0.002, 0.1, 1.0}}));
  ChartSettings s = Ask("0\n6\n0\n+\n0\n6\n0\n0.2\n0.2\n");
  s.starColour = 15;
  s.limitingMagnitude = 6;
  ResizeCanvas(640, 480);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  ResetCurrentPoint();
  DrawStars(s, path.c_str());
  // Only the second star: x = Round(319.5 + 0.098 * 593 / 0.2) = 610, in the frame.
  int lit = 0, right = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (CanvasPixel(x, y) == 0) continue;
      ++lit;
      right = std::max(right, x);
    }
  }
  EXPECT_GT(lit, 0);
  EXPECT_LT(right, 616);  // nothing on the edge column 616 or beyond
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace traseu
