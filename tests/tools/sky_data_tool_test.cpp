// The data tool's files for the almanac chart (starnames.txt, boundaries.txt, milkyway.txt) on
// the small source of tests/tools/fixtures, read back by the program's readers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "sky/boundaries.h"
#include "sky/milky_way.h"
#include "sky/star_names.h"
#include "support/test_support.h"
#include "tools/b1875_frame.h"
#include "tools/data_files.h"

namespace traseu::test {
namespace {

class SkyDataTool : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new std::string(MakeTempDir());
    const RunResult run = RunDataTool({FixtureSource(), *out_});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*out_);
    delete out_;
    out_ = nullptr;
  }
  static std::string File(const char* name) { return *out_ + "/" + name; }
  static std::string* out_;
};
std::string* SkyDataTool::out_ = nullptr;

// A source longitude as right ascension in hours, rounded as the boundaries file writes it.
double Hours6(double lon) {
  return std::nearbyint((lon < 0 ? lon / 15 + 24 : lon / 15) * 1e6) / 1e6;
}

const BoundaryLine* FindLine(const Boundaries& boundaries, const char* first, const char* second) {
  for (const auto& line : boundaries.lines) {
    if (line.first == first && line.second == second) return &line;
  }
  return nullptr;
}

// The names of the stars the catalogue keeps (magnitude below 9), by rising number, as given:
// HIP 2 (magnitude 9.0) is not in the catalogue, and its name not in the file.
TEST_F(SkyDataTool, NamesTheCatalogueStarsThatHaveANameAsTheSourceSpellsIt) {
  EXPECT_EQ(ReadFile(File("starnames.txt")),
            "names\n4 Alfa Doi\n5 M\xC3\xB6nch\n6 Steaua\n120416 Kaus Australis\nend\n");
  const StarNames names = ReadStarNames(File("starnames.txt"));
  ASSERT_NE(FindStarName(names, 5), nullptr);
  EXPECT_EQ(*FindStarName(names, 5), "M\xC3\xB6nch");
  EXPECT_EQ(FindStarName(names, 2), nullptr);
}

// The rings of milkyway.json with their level (ol1 .. ol2), without the source's closing point,
// longitude / 15 (plus 24 when negative) as hours: -180 gives 12h, -170.75 gives 12.61667h.
TEST_F(SkyDataTool, WritesTheMilkyWayRingsWithTheirLevels) {
  EXPECT_EQ(ReadFile(File("milkyway.txt")),
            "milkyway 2000\n"
            "ring 1 4\n0.00000 +10.00000\n6.00000 +10.00000\n12.00000 +10.00000\n"
            "18.00000 +10.00000\n"
            "ring 1 3\n22.00000 -20.00000\n22.66667 -20.00000\n22.33333 -10.00000\n"
            "ring 2 3\n11.35000 -5.50000\n12.61667 -5.50000\n12.33333 +5.12500\n"
            "end\n");
}

// The boundaries follow their B1875 lines: the corners are the source's own points, and between
// them every step runs along a B1875 meridian or parallel (ERFA called here) for at most 1
// degree. The number of steps comes from the corners' round B1875 values:
//   And Lac  meridian 22h52m from +34d30' to +52d30': 18 steps
//   And Cas  parallels and meridians 23h52m +52d30' .. 23h20m +50d .. 23h35m +48d .. 0h10m:
//            7 + 3 (2.5 degrees) + 4 (3.75) + 2 + 9 (8.75, across 0h) = 25 steps
//   Cep UMi  21h +86d .. 86d10' (1), 21h .. 23h (30), .. +88d (2), 23h .. 8h along +88 across
//            0h (135, the source's three stray points in between dropped), .. +86d30' (2): 170
//   Cam UMi  8h .. 14h30m along +86d30': 97.5 degrees, 98 steps
TEST_F(SkyDataTool, TracesTheBoundariesAlongTheirB1875Lines) {
  const Boundaries boundaries = ReadBoundaries(File("boundaries.txt"));
  EXPECT_EQ(boundaries.equinox, 2000.0);
  struct Case {
    const char* first;
    const char* second;
    int steps;
    double lon1, lat1, lon2, lat2;  // the source's first and last points
  };
  const Case cases[] = {
      {"And", "Lac", 18, -15.5347, 35.1682, -15.6571, 53.168},
      {"And", "Cas", 25, -15.6571, 53.168, 4.1464, 48.6949},
      {"Cep", "UMi", 170, -51.279, 86.4656, 130.4028, 86.0975},
      {"Cam", "UMi", 98, 130.4028, 86.0975, -146.977, 85.9308},
  };
  ASSERT_EQ(boundaries.lines.size(), std::size(cases));
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> edges;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    const BoundaryLine* line = FindLine(boundaries, c.first, c.second);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(static_cast<int>(line->points.size()), c.steps + 1);
    EXPECT_EQ(line->points.front().alpha, Hours6(c.lon1));
    EXPECT_EQ(line->points.front().delta, c.lat1);
    EXPECT_EQ(line->points.back().alpha, Hours6(c.lon2));
    EXPECT_EQ(line->points.back().delta, c.lat2);
    for (std::size_t k = 0; k + 1 < line->points.size(); ++k) {
      const SkyPlace& a = line->points[k];
      const SkyPlace& b = line->points[k + 1];
      const Step1875 step = StepOf(ToB1875(a.alpha, a.delta), ToB1875(b.alpha, b.delta));
      // 1": the source's corners sit within 0.4" of their lines, the file rounds to 0.05".
      EXPECT_LT(step.offset, 1.0 / 3600) << "step " << k;
      EXPECT_GT(std::fabs(step.length), 0.1) << "step " << k;  // 86d .. 86d10' the shortest
      EXPECT_LT(std::fabs(step.length), 1.001) << "step " << k;
      auto p = std::make_pair(a.alpha, a.delta);
      auto q = std::make_pair(b.alpha, b.delta);
      if (q < p) std::swap(p, q);
      EXPECT_TRUE(edges.insert({p, q}).second) << "step " << k << " drawn twice";
    }
  }
  // The +88 parallel of Cepheus and Ursa Minor goes east from 23h across 0h to 8h, and nothing
  // is left of the stray points 0.09 to 0.45 degree south of it.
  const BoundaryLine* cep = FindLine(boundaries, "Cep", "UMi");
  ASSERT_NE(cep, nullptr);
  int onParallel = 0;
  for (const SkyPlace& point : cep->points) {
    const Place1875 p = ToB1875(point.alpha, point.delta);
    const double east = std::fmod(p.alpha - 345 + 360, 360);  // degrees east of 23h
    if (east > 0.001 && east < 135 - 0.001) {
      EXPECT_NEAR(p.delta, 88.0, 0.001) << p.alpha;
      ++onParallel;
    }
  }
  EXPECT_EQ(onParallel, 134);  // the 135 steps' points between the corners
  // Point 33 is the corner 23h +88 (after 1 + 30 + 2 steps); 15 degrees on lies 0h.
  const Place1875 across0h = ToB1875(cep->points[33 + 15].alpha, cep->points[33 + 15].delta);
  EXPECT_NEAR(std::remainder(across0h.alpha, 360.0), 0.0, 0.001);
  EXPECT_NEAR(across0h.delta, 88.0, 0.001);
}

// With --epoch the boundaries and the Milky Way turn with the stars: a corner and a ring point
// land where the test's own precession route puts them.
TEST(SkyDataToolEpoch, PrecessesBoundariesAndMilkyWayToTheYear) {
  const std::string out = MakeTempDir();
  const RunResult run = RunDataTool({"--epoch", "2100", FixtureSource(), out});
  ASSERT_EQ(run.status, 0) << run.err;
  const Boundaries boundaries = ReadBoundaries(out + "/boundaries.txt");
  EXPECT_EQ(boundaries.equinox, 2100.0);
  const BoundaryLine* line = FindLine(boundaries, "And", "Lac");
  ASSERT_NE(line, nullptr);
  double alpha = -15.5347 / 15 + 24, delta = 35.1682;
  PrecessByEulerAngles(2100, alpha, delta);
  EXPECT_NEAR(line->points.front().alpha, alpha, 5e-7);
  EXPECT_NEAR(line->points.front().delta, delta, 5e-7);
  const MilkyWay milkyWay = ReadMilkyWay(out + "/milkyway.txt");
  EXPECT_EQ(milkyWay.equinox, 2100.0);
  ASSERT_EQ(milkyWay.rings.size(), 3u);
  double ringAlpha = 12.0, ringDelta = 10.0;  // the source's lon -180, lat 10
  PrecessByEulerAngles(2100, ringAlpha, ringDelta);
  EXPECT_NEAR(milkyWay.rings[0].points[2].alpha, ringAlpha, 5e-6);
  EXPECT_NEAR(milkyWay.rings[0].points[2].delta, ringDelta, 5e-6);
  // The names have no positions: the same file as for J2000.
  EXPECT_EQ(ReadFile(out + "/starnames.txt"),
            "names\n4 Alfa Doi\n5 M\xC3\xB6nch\n6 Steaua\n120416 Kaus Australis\nend\n");
  std::filesystem::remove_all(out);
}

// A source the tool cannot trace is refused with the stretch named, and no boundaries file is
// left: an edge given twice, an edge on no B1875 line.
TEST(SkyDataToolRefuses, BoundariesItCannotTrace) {
  struct Case {
    const char* what;
    std::string borders;  // constellations.borders.json
    const char* report;
  };
  // The borders file of one or two line strings between the given points (source degrees).
  const auto borders = [](const char* first, const char* second) {
    std::string json = R"({"type":"FeatureCollection","features":[)";
    json += R"({"type":"Feature","ids":"And,Lac","geometry":{"type":"LineString","coordinates":)";
    json += first;
    json += "}}";
    if (second != nullptr) {
      json += R"(,{"type":"Feature","ids":"Lac,And","geometry":{"type":"LineString",)";
      json += R"("coordinates":)";
      json += second;
      json += "}}";
    }
    return json + "]}";
  };
  const Case cases[] = {
      {"an edge twice",
       borders("[[-15.5347,35.1682],[-15.6571,53.168]]", "[[-15.6571,53.168],[-15.5347,35.1682]]"),
       "granita Lac-And: latura de la 22.956193h +53.168000 la 22.964353h +35.168200 apare a doua "
       "oara"},
      {"an edge on no line", borders("[[-15.5347,35.1682],[-10,40]]", nullptr),
       "granita And-Lac: latura de la 22.964353h +35.168200 la 23.333333h +40.000000 nu merge nici "
       "pe un meridian, nici pe o paralela"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string source = MakeTempDir();
    for (const auto& entry : std::filesystem::directory_iterator(FixtureSource())) {
      std::filesystem::copy(entry.path(), source);
    }
    WriteFile(source + "/constellations.borders.json", c.borders);
    const std::string out = MakeTempDir();
    const RunResult run = RunDataTool({source, out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.report), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out + "/boundaries.txt"));
    std::filesystem::remove_all(source);
    std::filesystem::remove_all(out);
  }
}

}  // namespace
}  // namespace traseu::test
