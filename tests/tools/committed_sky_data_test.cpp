// The almanac chart's files committed in data/ (starnames.txt, boundaries.txt, milkyway.txt)
// hold what their readers and data/README.md promise.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "sky/boundaries.h"
#include "sky/milky_way.h"
#include "sky/star_names.h"
#include "support/test_support.h"
#include "tools/b1875_frame.h"

namespace traseu::test {
namespace {

const BoundaryLine* FindLine(const Boundaries& boundaries, const char* first, const char* second) {
  for (const auto& line : boundaries.lines) {
    if (line.first == first && line.second == second) return &line;
  }
  return nullptr;
}

// The file is J2000: its corners, taken back to B1875 by the IAU 1976 precession (a model the
// data tool does not use), are the round corners of the IAU boundaries (Delporte 1930; Roman 1987,
// VizieR VI/42: Ursa Minor reaches down to +86d30' from 8h to 14h30m, to +86d10' from 21h to 23h,
// to +86d from 18h to 21h, and Cepheus up to +88d from 0h to 8h). 1": the source gives 0.0001
// degree and its own precession agrees with IAU 1976 to a few tenths of an arcsecond.
TEST(CommittedSkyData, BoundaryCornersAreTheIauCornersTakenToJ2000) {
  const Boundaries boundaries = ReadBoundaries(DataDir() + "/boundaries.txt");
  EXPECT_EQ(boundaries.equinox, 2000.0);
  struct Case {
    const char* first;
    const char* second;
    int point;         // index in the line; -1 for the last
    double alpha1875;  // hours
    double delta1875;  // degrees
  };
  const Case cases[] = {
      {"And", "Lac", 0, 22 + 52 / 60.0, 34.5},  // the corner of And, Lac and Peg
      {"Cam", "UMi", 0, 8.0, 86.5},
      {"Cam", "UMi", 98, 14.5, 86.5},  // 97.5 degrees east along +86d30'
      {"Cep", "UMi", 0, 21.0, 86.0},
      {"Cep", "UMi", 1, 21.0, 86 + 10 / 60.0},
      {"Cep", "UMi", 31, 23.0, 86 + 10 / 60.0},
      {"Cep", "UMi", 33, 23.0, 88.0},
      {"Cep", "UMi", 168, 8.0, 88.0},  // 135 degrees east of 23h along +88
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " point " << c.point);
    const BoundaryLine* line = FindLine(boundaries, c.first, c.second);
    ASSERT_NE(line, nullptr);
    const std::size_t k = c.point < 0 ? line->points.size() - 1 : static_cast<std::size_t>(c.point);
    ASSERT_LT(k, line->points.size());
    const Place1875 p = ToB1875ByIau1976(line->points[k].alpha, line->points[k].delta);
    const double dAlpha = std::remainder(p.alpha - c.alpha1875 * 15, 360.0);
    EXPECT_LT(std::fabs(dAlpha) * std::cos(p.delta * ERFA_DD2R), 1.0 / 3600) << p.alpha;
    EXPECT_LT(std::fabs(p.delta - c.delta1875), 1.0 / 3600) << p.delta;
  }
}

// Every step runs along a B1875 meridian or parallel for at most a degree, each stretch of
// boundary comes once, and every end of a stretch is a corner where three or four constellations
// meet: three or four stretches end there.
TEST(CommittedSkyData, BoundariesFollowTheirLinesAndNameEachEdgeOnce) {
  const Boundaries boundaries = ReadBoundaries(DataDir() + "/boundaries.txt");
  std::set<std::string> constellations;
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> edges;
  std::map<std::pair<double, double>, int> ends;
  for (const BoundaryLine& line : boundaries.lines) {
    SCOPED_TRACE(line.first + " " + line.second);
    constellations.insert(line.first);
    constellations.insert(line.second);
    ASSERT_GE(line.points.size(), 2u);
    ++ends[{line.points.front().alpha, line.points.front().delta}];
    ++ends[{line.points.back().alpha, line.points.back().delta}];
    for (std::size_t k = 0; k + 1 < line.points.size(); ++k) {
      const SkyPlace& a = line.points[k];
      const SkyPlace& b = line.points[k + 1];
      const Step1875 step = StepOf(ToB1875(a.alpha, a.delta), ToB1875(b.alpha, b.delta));
      ASSERT_LT(step.offset, 1.0 / 3600) << "step " << k;
      ASSERT_GT(std::fabs(step.length), 0.0) << "step " << k;
      ASSERT_LT(std::fabs(step.length), 1.001) << "step " << k;
      auto p = std::make_pair(a.alpha, a.delta);
      auto q = std::make_pair(b.alpha, b.delta);
      if (q < p) std::swap(p, q);
      ASSERT_TRUE(edges.insert({p, q}).second) << "step " << k << " twice";
    }
  }
  EXPECT_EQ(constellations.size(), 88u);
  for (const auto& [corner, count] : ends) {
    EXPECT_TRUE(count == 3 || count == 4) << corner.first << "h " << corner.second;
  }
}

// The names belong to stars of the committed catalogue (text of bytes 32..38 of a record) and
// keep their UTF-8.
TEST(CommittedSkyData, StarNamesAreThoseOfCatalogueStars) {
  const StarNames names = ReadStarNames(DataDir() + "/starnames.txt");
  const std::string bytes = ReadFile(DataDir() + "/saostele.dat");
  std::set<int> catalogue;
  for (std::size_t r = 0; r + 55 <= bytes.size(); r += 55) {
    const auto length = static_cast<unsigned char>(bytes[r + 32]);
    catalogue.insert(std::stoi(bytes.substr(r + 33, length)));
  }
  for (const StarName& star : names.names) {
    EXPECT_EQ(catalogue.count(star.hip), 1u) << star.hip << " " << star.name;
  }
  struct Case {
    int hip;
    const char* name;
  };
  const Case cases[] = {
      {32349, "Sirius"}, {30438, "Canopus"},  {27989, "Betelgeuse"},          {11767, "Polaris"},
      {91262, "Vega"},   {69673, "Arcturus"}, {6643, "B\xC3\xA9l\xC3\xA9nos"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hip);
    const std::string* name = FindStarName(names, c.hip);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, c.name);
  }
  EXPECT_GT(names.names.size(), 500u);
}

// Whether the place lies in the area of level, by the rule of sky/milky_way.h: the meridian from
// it north to the pole crosses the level's rings an odd number of times.
bool InLevel(const MilkyWay& milkyWay, int level, double alpha, double delta) {
  int crossings = 0;
  for (const MilkyWayRing& ring : milkyWay.rings) {
    if (ring.level != level) continue;
    for (std::size_t k = 0; k < ring.points.size(); ++k) {
      const SkyPlace& a = ring.points[k];
      const SkyPlace& b = ring.points[(k + 1) % ring.points.size()];
      const double span = std::remainder(b.alpha - a.alpha, 24.0);
      if (span == 0) continue;
      const double t = std::remainder(alpha - a.alpha, 24.0) / span;
      if (t >= 0 && t < 1 && a.delta + t * (b.delta - a.delta) > delta) ++crossings;
    }
  }
  return crossings % 2 == 1;
}

// The rings lie along the galactic equator, in right ascension hours: all around the sky the
// galactic equator (galactic latitude 0, every 5 degrees of longitude, ERFA's galactic frame) is
// mostly inside level 1, latitudes 30 degrees and more off it never, nor the celestial poles.
TEST(CommittedSkyData, MilkyWayRunsAlongTheGalacticEquator) {
  const MilkyWay milkyWay = ReadMilkyWay(DataDir() + "/milkyway.txt");
  EXPECT_EQ(milkyWay.equinox, 2000.0);
  std::set<int> levels;
  for (const MilkyWayRing& ring : milkyWay.rings) levels.insert(ring.level);
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
  const auto inLevel1 = [&](double l, double b) {
    double alpha = 0, delta = 0;
    eraG2icrs(l * ERFA_DD2R, b * ERFA_DD2R, &alpha, &delta);
    return InLevel(milkyWay, 1, alpha * ERFA_DR2D / 15, delta * ERFA_DR2D);
  };
  int onEquator = 0;
  for (int l = 0; l < 360; l += 5) onEquator += inLevel1(l, 0);
  EXPECT_GE(onEquator, 72 * 8 / 10);  // the dark clouds cut it in places
  for (const double b : {-60.0, -45.0, -30.0, 30.0, 45.0, 60.0}) {
    for (int l = 0; l < 360; l += 5) EXPECT_FALSE(inLevel1(l, b)) << l << " " << b;
  }
  // The galactic centre (Sgr A*, 17h45m40.04s -29d00'28.1") lies in levels 1 to 3.
  const double centreAlpha = 17 + 45 / 60.0 + 40.04 / 3600;
  const double centreDelta = -(29 + 28.1 / 3600);
  for (int level = 1; level <= 3; ++level) {
    EXPECT_TRUE(InLevel(milkyWay, level, centreAlpha, centreDelta)) << level;
  }
  for (int level = 1; level <= 5; ++level) {
    EXPECT_FALSE(InLevel(milkyWay, level, 0, 89.99)) << level;
    EXPECT_FALSE(InLevel(milkyWay, level, 0, -89.99)) << level;
  }
}

}  // namespace
}  // namespace traseu::test
