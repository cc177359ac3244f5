// The data files committed in data/ keep the formats and limits that the program reads.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "classic/canvas_grid.h"
#include "classic/figures.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "tools/data_files.h"

namespace traseu::test {
namespace {

TEST(CommittedData, CatalogueHoldsTheStarsBrighterThanNine) {
  const std::string path = DataDir() + "/saostele.dat";
  const std::string bytes = ReadFile(path);
  // A remainder would mean a record cut short or stray bytes between records.
  EXPECT_EQ(bytes.size() % kStarRecordSize, 0u);
  EXPECT_EQ(FirstRecordWithSpareBytes(path), -1);
  const auto records = ReadCatalogue(path);
  EXPECT_GT(records.size(), 82000u);
  EXPECT_LT(records.size(), 84000u);
  std::set<std::string> hips;
  for (const auto& star : records) {
    // ASSERT ends the test at the first bad record, where EXPECT could report tens of thousands.
    // Right ascension stops short of 24 hours here, while the figure files may hold 24 itself.
    ASSERT_GE(star.alpha, 0.0) << star.text2;
    ASSERT_LT(star.alpha, 24.0) << star.text2;
    ASSERT_LE(std::fabs(star.delta), 90.0) << star.text2;
    ASSERT_LT(star.magnitude, 9.0) << star.text2;
    ASSERT_EQ(star.real2, 2000.0) << star.text2;
    // insert gives false in second when the number is already in the set, so a star entered twice
    // fails here.
    ASSERT_TRUE(hips.insert(star.text2).second) << "HIP " << star.text2 << " twice";
  }
  // Sirius, HIP 32349: 6h 45m 08.917s, -16 42' 58.02" (J2000), V -1.44; the source gives
  // degrees to four decimals, so the position holds to 0.00005 degrees.
  const StarRecord* sirius = nullptr;
  for (const auto& star : records) {
    if (std::string(star.text2) == "32349") sirius = &star;
  }
  ASSERT_NE(sirius, nullptr);
  // Both sides are in degrees, to suit the tolerance: 6h 45m 08.917s is 6.752477 hours, times 15
  // is 101.28715.
  EXPECT_NEAR(sirius->alpha * 15, (6 + 45 / 60.0 + 8.917 / 3600) * 15, 5e-5);
  // The minus stands outside the sum because minutes and seconds also count southwards: -16.71612
  // degrees.
  EXPECT_NEAR(sirius->delta, -(16 + 42 / 60.0 + 58.02 / 3600), 5e-5);
  EXPECT_NEAR(sirius->magnitude, -1.44, 5e-3);
  EXPECT_STREQ(sirius->text3, "48915");
  EXPECT_STREQ(sirius->text4, "alf CMa");
}

// The limits of the program's figure reader, per file, and that the reader takes the file.
TEST(CommittedData, FigureFilesKeepTheReaderLimits) {
  struct Case {
    const char* file;
    int planet;                 // the layout the file is read in
    std::size_t fewestFigures;  // named or not
    double highestDeclination;  // of any point but a pen lift
  };
  const Case cases[] = {
      {"const.dat", 5, 89, 90.0},
      {"constm.dat", 2, 50, 38.0},
  };
  ResizeCanvas(640, 480);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = DataDir() + "/" + c.file;
    const FigureFile file = ReadFigureFile(path);
    EXPECT_TRUE(file.closed);
    EXPECT_LE(file.lines, 1000);
    EXPECT_LE(file.headers, 90);
    EXPECT_GE(file.figures.size(), c.fewestFigures);
    // Starts from the header lines; each figure then adds the points its header announces, so a
    // figure of 12 points accounts for 13 lines. The sum is held against the file's own line count
    // after the loop.
    int counted = file.headers;
    std::set<std::string> names;
    for (const auto& figure : file.figures) {
      SCOPED_TRACE(figure.name);
      EXPECT_GE(figure.count, 1);
      EXPECT_LE(figure.count, 99);
      counted += figure.count;
      EXPECT_LE(figure.name.size(), 15u);
      // Printable ASCII only: where char is signed, a byte above 0x7F is negative and fails the
      // first comparison, otherwise the second.
      for (char ch : figure.name) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F);
      // Unnamed figures are allowed and may be several, so they stay out of the test for
      // duplicates.
      if (!figure.name.empty()) {
        EXPECT_TRUE(names.insert(figure.name).second) << "twice";
      }
      // front and back below need at least one point. A pen lift at either end would have no line
      // to part.
      ASSERT_FALSE(figure.points.empty());
      EXPECT_FALSE(IsPenUp(figure.points.front()));
      EXPECT_FALSE(IsPenUp(figure.points.back()));
      for (const auto& point : figure.points) {
        // Checked before pen lifts are skipped, so a zero is refused in them too. A point at 0
        // hours therefore has to be written as 24, which the upper limit below lets through.
        EXPECT_NE(point.alpha, 0.0);
        EXPECT_NE(point.delta, 0.0);
        if (IsPenUp(point)) continue;
        EXPECT_GT(point.alpha, 0.0);
        EXPECT_LE(point.alpha, 24.0);
        EXPECT_LE(std::fabs(point.delta), c.highestDeclination);
      }
    }
    EXPECT_EQ(counted, file.lines) << "lines after \"gata!\" or counts that do not add up";

    ChartSettings settings;
    SetPlanet(settings, c.planet);
    settings.margin = 17;
    settings.deltamax = 30;
    settings.centreAlpha = 5.5;
    settings.centreDelta = 0;
    settings.fieldAlpha = 3;
    settings.fieldDelta = 30;
    FigureTable table;
    // The program's own reader has to accept the file and count the same lines and headers as the
    // test's separate reader did.
    EXPECT_NO_THROW(ReadFigures(settings, CanvasGrid(), path.c_str(), table));
    EXPECT_EQ(table.lines, file.lines);
    EXPECT_EQ(table.figures, file.headers);
  }
}

TEST(CommittedData, FieldFileHasAllEightyEightConstellations) {
  const FigureFile file = ReadFigureFile(DataDir() + "/const.dat");
  // 88 constellations, with Serpens as Caput and Cauda, make 89 figures.
  ASSERT_EQ(file.figures.size(), 89u);  // Serpens in two
  std::set<std::string> names;
  for (const auto& figure : file.figures) names.insert(figure.name);
  // As many different names as figures, so none is repeated.
  EXPECT_EQ(names.size(), 89u);
  // The counts alone would pass with misspelt names. The shortened ones keep to the 15 characters
  // checked above: "Piscis Austrinus" would take 16.
  for (const char* name : {"Andromeda", "Bootes", "Piscis Austr.", "Triang. Austr.",
                           "Serpens Caput", "Serpens Cauda", "Ursa Major", "Octans"}) {
    EXPECT_EQ(names.count(name), 1u) << name;
  }
}

}  // namespace
}  // namespace traseu::test
