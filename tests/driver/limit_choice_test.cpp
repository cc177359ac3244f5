// --auto-limit: the limiting magnitude of an almanac page. The stars are counted here inside the
// field's frame on the paper (the frame's size from the page layout, each star placed by the
// field's linear projection written out) for sparse and dense fields, so that each case shows
// why its limit is the faintest step of 9, 8.5 and 8 at which the frame holds at most 12 stars
// a square centimetre; the planet's faintest magnitude plus 1.5 holds Neptune at 9; the band
// keeps 6; the program prints the limit after the field's answers and draws with it.
#include "driver/limit_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/page_layout.h"
#include "display/canvas.h"
#include "sky/catalogue.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// The committed catalogue's stars brighter than 9.
std::vector<CatalogueStar> Stars() {
  std::vector<CatalogueStar> stars;
  const std::string path = test::DataDir() + "/saostele.dat";
  ReadCatalogue(
      path.c_str(),
      [](const CatalogueStar& s, void* c) {
        if (s.magnitude < 9) static_cast<std::vector<CatalogueStar>*>(c)->push_back(s);
      },
      &stars);
  return stars;
}

// The stars a square centimetre of the field's frame on paper of width by height mm brighter
// than each of 9, 8.5 and 8: the frame a degree of one length k across its centre and up, the
// answers' field filling it one way and lying within it the other.
void Densities(const ChartSettings& s, double width, double height,
               const std::vector<CatalogueStar>& stars, double perCm2[3]) {
  almanac::PageLayout layout;
  almanac::LayOutPage(s, width, height, 640, 480, layout);
  const almanac::Box& f = layout.frame[0];
  const double perHour = 15 * std::cos(s.centreDelta * std::numbers::pi / 180);
  const double k = std::min(f.Width() / (s.fieldAlpha * perHour), f.Height() / s.fieldDelta);
  int counts[3] = {};
  for (const CatalogueStar& star : stars) {
    const double x = std::remainder(s.centreAlpha - star.alpha, 24.0) * perHour * k;
    const double y = (s.centreDelta - star.delta) * k;
    if (!(std::fabs(x) < f.Width() / 2 && std::fabs(y) < f.Height() / 2)) continue;
    for (int i = 0; i < 3; ++i) counts[i] += star.magnitude < 9.0 - 0.5 * i;
  }
  for (int i = 0; i < 3; ++i) perCm2[i] = counts[i] / (f.Width() * f.Height() / 100);
}

// The first answers of a chart of 2027 without its field: year, planet, margin, the colours,
// the step and the limit 6, figures and names.
std::string Head(int planet) {
  return "2027\n" + std::to_string(planet) + (planet <= 3 ? "\n17" : "\n23") +
         "\n14\n15\n7\n3\n1\n6\nd\nd\n";
}

TEST(LimitChoice, TheFaintestStepAtWhichTheFrameHoldsAtMostTwelveStarsACm2) {
  const std::vector<CatalogueStar> stars = Stars();
  ASSERT_GT(stars.size(), 80000u);
  struct Case {
    const char* what;
    int planet;
    const char* field;     // the nine field answers
    double width, height;  // the paper, mm
    double want;
    int denseSteps;  // the steps, from 9 on, at which the frame holds more than 12 a cm2
  };
  const Case cases[] = {
      {"Saturn's field of 2027 on A4, far from the Milky Way", 5,
       "1\n9\n0\n+\n4\n32\n0\n1.60\n15.86\n", 297, 210, 9.0, 0},
      {"Jupiter's field of 2027 on A5, over 1500 square degrees", 4,
       "10\n34\n0\n+\n9\n37\n0\n3.32\n32.54\n", 210, 148, 8.5, 1},
      {"the Milky Way in Sagittarius on A5", 5, "18\n0\n0\n-\n28\n0\n0\n3.5\n35\n", 210, 148, 8.0,
       2},
      {"a larger field of it: too dense at every step, so the brightest", 5,
       "18\n0\n0\n-\n28\n0\n0\n4\n40\n", 210, 148, 8.0, 3},
      {"that field on A4: room for its stars", 5, "18\n0\n0\n-\n28\n0\n0\n4\n40\n", 297, 210, 9.0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChartSettings s = test::SettingsFromAnswers(Head(c.planet) + c.field);
    double perCm2[3] = {};
    Densities(s, c.width, c.height, stars, perCm2);
    int dense = 0;
    while (dense < 3 && perCm2[dense] > 12) ++dense;
    EXPECT_EQ(dense, c.denseSteps) << perCm2[0] << " " << perCm2[1] << " " << perCm2[2];
    const std::string catalogue = test::DataDir() + "/saostele.dat";
    const LimitChoice choice = ChooseLimit(s, c.width, c.height, 640, 480, catalogue.c_str());
    EXPECT_EQ(choice.limit, c.want);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(choice.perCm2[i], perCm2[i], 1e-9) << i;
    EXPECT_LT(choice.faintest + 1.5, 8.0);  // the planet leaves the stars to decide
  }
}

TEST(LimitChoice, NeverBrighterThanThePlanetsFaintestPlusOneAndAHalf) {
  // Neptune is at most 7.9 in 2027 (Mallama and Hilton; to the tenth given): 9.4, beyond the
  // catalogue's 9.
  const double neptune = FaintestMagnitude(7, 2027);
  EXPECT_NEAR(neptune, 7.9, 0.1);
  // Over the densest field above, Neptune still gets 9; Uranus (at most 5.8) leaves it to the
  // stars.
  const std::string field = "18\n0\n0\n-\n28\n0\n0\n4\n40\n";
  const std::string catalogue = test::DataDir() + "/saostele.dat";
  const LimitChoice n = ChooseLimit(test::SettingsFromAnswers(Head(7) + field), 210, 148, 640, 480,
                                    catalogue.c_str());
  EXPECT_EQ(n.limit, 9.0);
  EXPECT_GT(n.perCm2[0], 12);
  const LimitChoice u = ChooseLimit(test::SettingsFromAnswers(Head(6) + field), 210, 148, 640, 480,
                                    catalogue.c_str());
  EXPECT_LT(u.faintest, 6.0);
  EXPECT_EQ(u.limit, 8.0);
  // The band keeps 6, whatever its sky.
  const LimitChoice band = ChooseLimit(test::SettingsFromAnswers(Head(2) + "30\n"), 210, 148, 640,
                                       480, catalogue.c_str());
  EXPECT_EQ(band.limit, 6.0);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LimitChoice, TheProgramPrintsTheLimitAfterTheFieldAndDrawsWithIt) {
  const std::string dir = test::MakeTempDir();
  // Jupiter without the limit answer: --auto-field and --auto-limit answer the rest.
  const std::string head = "2027\n4\n23\n14\n15\n7\n3\n1\nd\nd\n";
  const test::RunResult run = test::RunTraseu(
      {"--batch", "--auto-field", "--auto-limit", "--ephemeris", "precise", "--paper", "a5",
       "--style", "almanac", "--print", "--data", test::DataDir(), "--svg", dir + "/auto.svg"},
      head);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 10u) << run.out;
  EXPECT_EQ(lines[9], "8.5");
  // The field as --auto-field alone chooses it.
  const test::RunResult field =
      test::RunTraseu({"--batch", "--auto-field", "--ephemeris", "precise", "--data",
                       test::DataDir(), "--png", dir + "/f.png"},
                      "2027\n4\n23\n14\n15\n7\n3\n1\n6\nd\nd\n");
  ASSERT_EQ(field.status, 0) << field.err;
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += lines[static_cast<std::size_t>(i)] + "\n";
  EXPECT_EQ(nine, field.out);
  // The answers with the limit in its place draw the same page.
  const std::string answers = "2027\n4\n23\n14\n15\n7\n3\n1\n8.5\nd\nd\n" + nine;
  const test::RunResult again =
      test::RunTraseu({"--batch", "--ephemeris", "precise", "--paper", "a5", "--style", "almanac",
                       "--print", "--data", test::DataDir(), "--svg", dir + "/again.svg"},
                      answers);
  ASSERT_EQ(again.status, 0) << again.err;
  const std::string svg = test::ReadFile(dir + "/auto.svg");
  EXPECT_EQ(svg, test::ReadFile(dir + "/again.svg"));
  EXPECT_NE(svg.find("magnitudinea 8,5"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace traseu
