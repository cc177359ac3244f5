// The data tool on the small source of tests/tools/fixtures: what it writes, read back by the
// program's own codec, parsers, star pass and figure reader.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "base/float48.h"
#include "classic/canvas_grid.h"
#include "classic/figures.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "sky/star_record.h"
#include "support/temp_dir.h"
#include "tools/data_files.h"

namespace traseu::test {
namespace {

class DataToolOnFixtures : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new TempDir;
    const RunResult run = RunDataTool({FixtureSource(), out_->path});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  static void TearDownTestSuite() {
    delete out_;  // and the folder with it
    out_ = nullptr;
  }
  static std::string File(const char* name) { return out_->path + "/" + name; }
  static TempDir* out_;
};
TempDir* DataToolOnFixtures::out_ = nullptr;

const StarRecord* FindStar(const std::vector<StarRecord>& records, const char* hip) {
  for (const auto& record : records) {
    if (std::string(record.text2) == hip) return &record;
  }
  return nullptr;
}

double Stored(double value) {
  double stored = 0;
  EXPECT_TRUE(RoundToFloat48(value, stored));
  return stored;
}

TEST_F(DataToolOnFixtures, CatalogueKeepsStarsBrighterThanNineWithTheirFields) {
  const auto records = ReadCatalogue(File("saostele.dat"));
  struct Case {
    const char* hip;
    bool kept;
    double alpha, delta, magnitude;  // the source's lon / 15, folded to 0..24
    const char* bvFlag;
    double bv;
    const char* hd;
    const char* designation;
  };
  const Case cases[] = {
      {"1", true, 0.0, 0.0, 8.99, "", 0.5, "", ""},  // lon 0 stays 0h
      {"2", false, 18.0, 20.0, 9.0, "", 0, "", ""},  // exactly 9.0 is not brighter
      {"3", false, 18.0, -20.0, 9.01, "", 0, "", ""},
      {"4", true, 6.0, 10.0, 0.5, "?", 0.0, "123456", "alf2 Cen"},     // B-V missing
      {"5", true, 12.0, -45.0, -1.44, "", -0.01, "201091", "61 Cyg"},  // lon -180 gives 12h
      // The source's Bayer "undefined3" is no letter: the Flamsteed number stands instead.
      {"6", true, 179.9985 / 15, 5.0, 4.0, "", 1.25, "", "43 Eri"},
      {"120416", true, 24.0 - 0.0015 / 15, 60.0, 3.0, "", 0.0, "", ""},  // lon -0.0015
  };
  int kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "HIP " << c.hip);
    const StarRecord* star = FindStar(records, c.hip);
    ASSERT_EQ(star != nullptr, c.kept);
    if (!c.kept) continue;
    ++kept;
    EXPECT_EQ(star->alpha, Stored(c.alpha));
    EXPECT_EQ(star->delta, Stored(c.delta));
    EXPECT_EQ(star->magnitude, Stored(c.magnitude));
    EXPECT_STREQ(star->text1, c.bvFlag);
    EXPECT_EQ(star->real1, Stored(c.bv));
    EXPECT_EQ(star->real2, 2000.0);  // the equinox
    EXPECT_STREQ(star->text3, c.hd);
    EXPECT_STREQ(star->text4, c.designation);
  }
  EXPECT_EQ(static_cast<int>(records.size()), kept);
  EXPECT_EQ(FirstRecordWithSpareBytes(File("saostele.dat")), -1);
}

// The stars come out where the program's star pass puts them: on a 640 by 480 band chart
// (margin 17, deltamax 30) the star of 6h +10 magnitude 0.5 is a class-2 symbol centred on
// x = 17 + Round(18 * 605 / 12) - 605 = 320, y = 17 + Round(207.5 * 20 / 60) + 238 = 324, and
// the two faint stars inside the band are single pixels; the rest lies outside +-30.
TEST_F(DataToolOnFixtures, CatalogueDrawsThroughTheStarPass) {
  ResizeCanvas(640, 480);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  ChartSettings settings;
  SetPlanet(settings, 1);
  settings.margin = 17;
  settings.deltamax = 30;
  settings.limitingMagnitude = 20;
  settings.starColour = 14;
  DrawStars(settings, File("saostele.dat").c_str());
  const auto bandX = [](double alpha) {
    const double x = 17 + std::nearbyint((24 - alpha) * 605 / 12);
    return x >= 622 ? x - 605 : x;
  };
  const auto bandY = [](double alpha, double delta) {
    const double y = 17 + std::nearbyint(207.5 * (30 - delta) / 60);
    return 17 + std::nearbyint((24 - alpha) * 605 / 12) >= 622 ? y + 238 : y;
  };
  std::set<std::pair<int, int>> want;
  const int x = static_cast<int>(bandX(6.0));
  const int y = static_cast<int>(bandY(6.0, 10.0));
  ASSERT_EQ(x, 320);
  ASSERT_EQ(y, 324);
  for (int dx = -2; dx <= 2; ++dx) want.insert({x + dx, y});
  for (int dy : {-1, 1}) {
    for (int dx = -1; dx <= 1; ++dx) want.insert({x + dx, y + dy});
  }
  want.insert({static_cast<int>(bandX(Stored(0.0))), static_cast<int>(bandY(0.0, 0.0))});
  const double alpha6 = Stored(179.9985 / 15);
  want.insert({static_cast<int>(bandX(alpha6)), static_cast<int>(bandY(alpha6, 5.0))});
  std::set<std::pair<int, int>> lit;
  for (int py = 0; py < canvas.height; ++py) {
    for (int px = 0; px < canvas.width; ++px) {
      if (CanvasPixel(px, py) == 14) lit.insert({px, py});
    }
  }
  EXPECT_EQ(lit, want);
}

// The segments drawn by a walk (between points not separated by a pen lift), as unordered
// pairs, and how many times a segment came again.
struct Strokes {
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> segments;
  int retraced = 0;
  int penUps = 0;
};
Strokes StrokesOf(const FileFigure& figure) {
  Strokes strokes;
  for (std::size_t k = 0; k < figure.points.size(); ++k) {
    if (IsPenUp(figure.points[k])) {
      ++strokes.penUps;
      continue;
    }
    if (k == 0 || IsPenUp(figure.points[k - 1])) continue;
    auto a = std::make_pair(figure.points[k - 1].alpha, figure.points[k - 1].delta);
    auto b = std::make_pair(figure.points[k].alpha, figure.points[k].delta);
    if (b < a) std::swap(a, b);
    if (!strokes.segments.insert({a, b}).second) ++strokes.retraced;
  }
  return strokes;
}

// Source longitudes and latitudes as the file writes them (six decimals).
std::pair<double, double> At(double lon, double lat) {
  const double alpha = lon < 0 ? lon / 15 + 24 : lon / 15;
  return {std::nearbyint(alpha * 1e6) / 1e6, lat};
}

TEST_F(DataToolOnFixtures, FieldFiguresAreWalksWithTheFewestExtraPoints) {
  const FigureFile file = ReadFigureFile(File("const.dat"));
  struct Case {
    const char* name;
    int points;  // in the file
    int retraced;
    int penUps;
    int segments;  // of the source, each drawn at least once
  };
  const Case cases[] = {
      // A 'Y': 3 segments; one leaf is walked back from: 3 + 1 + 1 points.
      {"Bootes", 5, 1, 0, 3},
      // A '+' with arms of 3 segments: retracing an arm would cost 3 points, a lift costs 2
      // (far point and restart): 12 + 1 + 2.
      {"Piscis Austr.", 15, 0, 1, 12},
      // Two bars that do not meet: 2 + 2 points and the far point between them.
      {"Triang. Austr.", 5, 0, 1, 2},
      {"Pisces", 5, 0, 0, 4},
      {"Serpens Caput", 3, 0, 0, 2},
      {"Serpens Cauda", 3, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileFigure* figure = FindFigure(file, c.name);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->count, c.points);
    const Strokes strokes = StrokesOf(*figure);
    EXPECT_EQ(strokes.retraced, c.retraced);
    EXPECT_EQ(strokes.penUps, c.penUps);
    EXPECT_EQ(static_cast<int>(strokes.segments.size()), c.segments);
    EXPECT_FALSE(IsPenUp(figure->points.front()));
    EXPECT_FALSE(IsPenUp(figure->points.back()));
  }
  // The 'Y' draws exactly its own three segments.
  auto y = StrokesOf(*FindFigure(file, "Bootes")).segments;
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> want;
  for (auto [a, b] : {std::pair{At(-142, 24), At(-140, 20)}, std::pair{At(-138, 24), At(-140, 20)},
                      std::pair{At(-140, 15), At(-140, 20)}}) {
    if (b < a) std::swap(a, b);
    want.insert({a, b});
  }
  EXPECT_EQ(y, want);
}

TEST_F(DataToolOnFixtures, FieldFileHasEveryFigureNamedInAsciiWithinItsColumns) {
  const FigureFile file = ReadFigureFile(File("const.dat"));
  EXPECT_TRUE(file.closed);
  std::vector<std::string> names;
  for (const auto& figure : file.figures) names.push_back(figure.name);
  const std::vector<std::string> want{"Bootes", "Piscis Austr.", "Triang. Austr.",
                                      "Pisces", "Virgo",         "Draco",
                                      "Orion",  "Serpens Caput", "Serpens Cauda"};
  EXPECT_EQ(names, want);
}

TEST_F(DataToolOnFixtures, NoPointCoordinateReadsAsZero) {
  for (const char* name : {"const.dat", "constm.dat"}) {
    SCOPED_TRACE(name);
    const FigureFile file = ReadFigureFile(File(name));
    for (const auto& figure : file.figures) {
      for (const auto& point : figure.points) {
        EXPECT_NE(point.alpha, 0.0) << figure.name;
        EXPECT_NE(point.delta, 0.0) << figure.name;
      }
    }
  }
  // The source's lon -0 and lat 0 are moved by the last decimal the file shows, right
  // ascension to the positive side.
  const FigureFile file = ReadFigureFile(File("const.dat"));
  EXPECT_EQ(FindFigure(file, "Pisces")->points[2].alpha, 0.000001);
  EXPECT_EQ(FindFigure(file, "Virgo")->points[3].delta, 0.000001);
}

// The band file as the program reads it on a 640 by 480 band chart, margin 17, deltamax 30.
class BandFileOnFixtures : public DataToolOnFixtures {
 protected:
  void SetUp() override {
    ResizeCanvas(640, 480);
    int driver = 0, mode = 0;
    InitGraph(driver, mode, "bgi");
    SetPlanet(settings_, 1);
    settings_.margin = 17;
    settings_.deltamax = 30;
    ReadFigures(settings_, CanvasGrid(), File("constm.dat").c_str(), table_);
  }
  // Figure c's points, lines s..e-1 of the table, as the drawing walks them.
  std::vector<std::pair<int, int>> Points(int c) const {
    int s = 2;
    for (int f = 1; f < c; ++f) s += table_.count[f] + 1;
    std::vector<std::pair<int, int>> points;
    for (int i = s; i < s + table_.count[c]; ++i)
      points.push_back({table_.pointX[i], table_.pointY[i]});
    return points;
  }
  ChartSettings settings_;
  FigureTable table_;
};

TEST_F(BandFileOnFixtures, CutsFiguresAtTheSeamsIntoOnePiecePerStrip) {
  // Per figure of the file: its name, the strip its points are drawn on, and which strip edge
  // it must reach (x = 17 left edge, x = 621 or 622 right edge). A point of declination delta
  // lies on the upper strip at y = 17 + Round(207.5 * (30 - delta) / 60), on the lower one 238
  // pixels further down.
  struct Case {
    const char* name;
    bool upper;
    int edgeX;  // a point at this x, or 0 for none asked
  };
  const Case cases[] = {
      {"Bootes", true, 0},
      {"Piscis Austr.", true, 0},
      {"Pisces", false, 622},  // the longer piece, from 0h (right edge of the lower strip)
      {"", true, 17},          // Pisces on the upper strip, up to 24h at its left edge
      {"Virgo", true, 621},    // the 12h end on the upper strip: 12.02h, one pixel inside
      {"", false, 17},         // Virgo on the lower strip from 12h, its left edge
      {"", false, 0},          // Orion, whose middle lies above +30: no name
      {"Serpens Caput", true, 0},
      {"Serpens Cauda", true, 0},
  };
  ASSERT_EQ(table_.figures, static_cast<int>(std::size(cases)) + 1);
  const FigureFile file = ReadFigureFile(File("constm.dat"));
  ASSERT_EQ(file.figures.size(), std::size(cases));
  for (int c = 1; c <= table_.figures - 1; ++c) {
    const Case& want = cases[c - 1];
    SCOPED_TRACE(testing::Message() << "figure " << c << " " << want.name);
    std::string name(table_.name[c]);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    EXPECT_EQ(name, want.name);
    bool reachesEdge = want.edgeX == 0;
    const auto points = Points(c);
    for (std::size_t k = 0; k < points.size(); ++k) {
      const auto [x, y] = points[k];
      if (x < -1000) continue;  // a pen lift
      const double upperY =
          17 + std::nearbyint(207.5 * (30 - file.figures[c - 1].points[k].delta) / 60);
      EXPECT_EQ(y, want.upper ? upperY : upperY + 238) << "point " << k << " at " << x;
      EXPECT_GE(x, 17);
      EXPECT_LE(x, 622);
      reachesEdge = reachesEdge || x == want.edgeX;
      // Every segment between two real points passes the drawing's length test.
      if (k > 0 && points[k - 1].first > -1000) {
        const double dx = x - points[k - 1].first;
        const double dy = y - points[k - 1].second;
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 479 / 2);
      }
    }
    EXPECT_TRUE(reachesEdge);
  }
  EXPECT_STREQ(table_.name[table_.figures], "gata!");
}

TEST_F(DataToolOnFixtures, BandFileIsClippedAtThirtyEightDegrees) {
  const FigureFile file = ReadFigureFile(File("constm.dat"));
  double highest = 0;
  int atClip = 0;
  for (const auto& figure : file.figures) {
    for (const auto& point : figure.points) {
      if (IsPenUp(point)) continue;
      highest = std::max(highest, std::fabs(point.delta));
      atClip += point.delta == 38.0;
      EXPECT_GT(point.alpha, 0.0);
      EXPECT_LE(point.alpha, 24.0);
    }
  }
  EXPECT_EQ(highest, 38.0);
  EXPECT_EQ(atClip, 1);  // Orion's segment from +30 to +45, cut at 5.404444h (lon 81.0667)
  // Draco lies wholly above +38 and is not in the band file at all: 9 source figures, Draco
  // gone, Pisces and Virgo in two pieces each.
  EXPECT_EQ(file.figures.size(), 9u);
  EXPECT_EQ(file.headers, 10);
}

TEST(DataToolEpoch, PrecessesStarsAndFiguresToTheMeanEquinoxOfTheYear) {
  const TempDir outDir;
  const std::string& out = outDir.path;
  const RunResult run = RunDataTool({"--epoch", "2100", FixtureSource(), out});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto records = ReadCatalogue(out + "/saostele.dat");
  ASSERT_EQ(records.size(), 5u);
  const StarRecord& origin = records[0];  // HIP 1 at 0h 0 in J2000
  ASSERT_STREQ(origin.text2, "1");
  double alpha = 0, delta = 0;
  PrecessByEulerAngles(2100, alpha, delta);
  EXPECT_NEAR(origin.alpha, alpha, 1e-10);
  EXPECT_NEAR(origin.delta, delta, 1e-9);
  // A century of precession moves the equinox point by m = 3.075 s and n = 20.04" a year.
  EXPECT_NEAR(origin.alpha, 100 * 3.075 / 3600, 0.0002);
  EXPECT_NEAR(origin.delta, 100 * 20.04 / 3600, 0.001);
  EXPECT_EQ(origin.real2, 2100.0);
  // Figure points move the same way: Pisces' third point is the source's lon 0, lat 7.5.
  const FigureFile file = ReadFigureFile(out + "/const.dat");
  const FileFigure* pisces = FindFigure(file, "Pisces");
  ASSERT_NE(pisces, nullptr);
  double figureAlpha = 0, figureDelta = 7.5;
  PrecessByEulerAngles(2100, figureAlpha, figureDelta);
  EXPECT_NEAR(pisces->points[2].alpha, figureAlpha, 5e-7);
  EXPECT_NEAR(pisces->points[2].delta, figureDelta, 5e-7);
}

// The chart reads a year outside 1000..3000 in the catalogue as 2000, so the tool writes none.
TEST(DataToolEpoch, RefusesAYearTheChartWouldNotRead) {
  struct Case {
    const char* epoch;
    bool accepted;
  };
  const Case cases[] = {{"999.5", false}, {"3000.5", false}, {"-2000", false},
                        {"abc", false},   {"1000", true},    {"3000", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epoch);
    const TempDir outDir;
    const std::string& out = outDir.path;
    const RunResult run = RunDataTool({"--epoch", c.epoch, FixtureSource(), out});
    EXPECT_EQ(run.status, c.accepted ? 0 : 1) << run.err;
    EXPECT_EQ(run.err.find("--epoch") != std::string::npos, !c.accepted) << run.err;
    if (c.accepted) {
      const auto records = ReadCatalogue(out + "/saostele.dat");
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records[0].real2, std::atof(c.epoch));
    }
  }
}

}  // namespace
}  // namespace traseu::test
