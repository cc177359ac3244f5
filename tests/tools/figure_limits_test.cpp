// The data tool keeps its figure files within the limits of the program's reader: sources made
// by the test, too big on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "classic/canvas_grid.h"
#include "classic/figures.h"
#include "support/temp_dir.h"
#include "tools/data_files.h"

namespace traseu::test {
namespace {

using nlohmann::json;

// A line string of (lon, lat) points, degrees.
using Line = std::vector<std::pair<double, double>>;

// Writes a source with one star and the given figures (ids "F1", "F2", ...) into dir.
void WriteSource(const std::string& dir, const std::vector<std::vector<Line>>& figures) {
  json stars = {{"type", "FeatureCollection"},
                {"features",
                 {{{"type", "Feature"},
                   {"id", 1},
                   {"properties", {{"mag", 5.0}, {"bv", "0.5"}}},
                   {"geometry", {{"type", "Point"}, {"coordinates", {10.0, 10.0}}}}}}}};
  json lines = {{"type", "FeatureCollection"}, {"features", json::array()}};
  json names = {{"type", "FeatureCollection"}, {"features", json::array()}};
  for (std::size_t f = 0; f < figures.size(); ++f) {
    const std::string id = "F" + std::to_string(f + 1);
    json coordinates = json::array();
    for (const auto& line : figures[f]) {
      json points = json::array();
      for (const auto& [lon, lat] : line) points.push_back({lon, lat});
      coordinates.push_back(points);
    }
    lines["features"].push_back(
        {{"type", "Feature"},
         {"id", id},
         {"geometry", {{"type", "MultiLineString"}, {"coordinates", coordinates}}}});
    names["features"].push_back({{"type", "Feature"}, {"id", id}, {"properties", {{"name", id}}}});
  }
  WriteFile(dir + "/stars.14.json", stars.dump());
  WriteFile(dir + "/starnames.json", "{}");
  WriteFile(dir + "/constellations.lines.json", lines.dump());
  WriteFile(dir + "/constellations.json", names.dump());
  // No boundaries and no Milky Way: the almanac's files come out empty.
  WriteFile(dir + "/constellations.borders.json", R"({"type":"FeatureCollection","features":[]})");
  WriteFile(dir + "/milkyway.json", R"({"type":"FeatureCollection","features":[]})");
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// 88 figures of 10 segments along a meridian take 88 * 12 + 1 = 1057 lines. In 57 of them the
// first segment is short (0.2 to 0.256 degrees): dropping exactly those 57 shortest end
// segments fits the file into 1000 lines, and nothing else may go.
TEST(FigureLimits, DropsTheShortestEndSegmentsToFitAThousandLines) {
  std::vector<std::vector<Line>> figures;
  for (int k = 0; k < 88; ++k) {
    const double lon = -175.0 + 4 * k;
    const double first = k < 57 ? 0.2 + 0.001 * k : 1.0;
    Line line{{lon, -45.0 - first}};
    for (int j = 0; j <= 9; ++j) line.push_back({lon, -45.0 + j});
    figures.push_back({line});
  }
  const TempDir source, outDir;
  WriteSource(source.path, figures);
  const std::string& out = outDir.path;
  const RunResult run = RunDataTool({source.path, out});
  ASSERT_EQ(run.status, 0) << run.err;
  const FigureFile file = ReadFigureFile(out + "/const.dat");
  EXPECT_EQ(file.lines, 1000);
  EXPECT_EQ(file.headers, 89);
  EXPECT_TRUE(file.closed);
  ASSERT_EQ(file.figures.size(), 88u);
  for (int k = 0; k < 88; ++k) {
    SCOPED_TRACE(testing::Message() << "figure " << k + 1);
    const FileFigure& figure = file.figures[static_cast<std::size_t>(k)];
    EXPECT_EQ(figure.name, "F" + std::to_string(k + 1));
    ASSERT_EQ(figure.count, k < 57 ? 10 : 11);
    // What is left is the meridian from -45 (or -46) to -36 in order, one way or the other.
    double lowest = 0;
    for (const auto& point : figure.points) lowest = std::min(lowest, point.delta);
    EXPECT_EQ(lowest, k < 57 ? -45.0 : -46.0);
  }
  EXPECT_EQ(Count(run.out, "scos:"), 57 + 0) << run.out;
  // The program's reader takes the file.
  ChartSettings settings;
  SetPlanet(settings, 4);
  settings.margin = 20;
  settings.centreAlpha = 12;
  settings.fieldAlpha = 4;
  settings.fieldDelta = 40;
  FigureTable table;
  EXPECT_NO_THROW(ReadFigures(settings, CanvasGrid(), (out + "/const.dat").c_str(), table));
  EXPECT_EQ(table.lines, 1000);
  EXPECT_EQ(table.figures, 89);
}

// A path of 110 segments needs 111 points, two columns of count allow 99: the 12 shortest end
// segments go, here the ones at the short end, one after another.
TEST(FigureLimits, CutsAFigureToNinetyNinePoints) {
  Line line{{30.0, -60.0}};
  double lat = -60.0;
  for (int j = 0; j < 110; ++j) {
    lat += j < 12 ? 0.1 + 0.01 * j : 0.5;
    line.push_back({30.0, lat});
  }
  const TempDir source, outDir;
  WriteSource(source.path, {{line}});
  const std::string& out = outDir.path;
  const RunResult run = RunDataTool({source.path, out});
  ASSERT_EQ(run.status, 0) << run.err;
  const FigureFile file = ReadFigureFile(out + "/const.dat");
  ASSERT_EQ(file.figures.size(), 1u);
  const FileFigure& figure = file.figures[0];
  ASSERT_EQ(figure.count, 99);
  double lowest = 0;
  double highest = -90;
  for (const auto& point : figure.points) {
    lowest = std::min(lowest, point.delta);
    highest = std::max(highest, point.delta);
  }
  EXPECT_NEAR(lowest, line[12].second, 5e-7);
  EXPECT_NEAR(highest, line[110].second, 5e-7);
}

TEST(FigureLimits, RefusesWhatCannotFit) {
  std::vector<std::vector<Line>> ninety;
  for (int k = 0; k < 90; ++k)
    ninety.push_back({{{-175.0 + 3.5 * k, 10.0}, {-175.0 + 3.5 * k, 11.0}}});
  struct Case {
    const char* what;
    std::string source;
    const char* report;  // a part of the report on stderr
  };
  const TempDir tooMany, empty;
  WriteSource(tooMany.path, ninety);
  const Case cases[] = {
      {"91 headers", tooMany.path, "90"},
      {"no source", empty.path, "stars.14.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir out;
    const RunResult run = RunDataTool({c.source, out.path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.report), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace traseu::test
