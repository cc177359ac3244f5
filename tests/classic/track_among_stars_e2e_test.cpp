// Whole runs of traseu with the precise method: a star placed in the catalogue where the
// reference ephemeris puts the planet on a date, and the track's dot of that date, must meet on
// a field whose pixels are under half an arcminute, in the frame the catalogue says or the one
// --equinox asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"
#include "support/reference_vectors.h"
#include "support/test_support.h"

namespace traseu {
namespace {

constexpr int kPlanetColour = 12;
constexpr int kStarColour = 15;
constexpr int kMargin = 20;
constexpr double kFieldHours = 0.2;    // 0.3' a pixel across at 640 pixels
constexpr double kFieldDegrees = 3.0;  // 0.45' a pixel down at 480 pixels

// The reference row of a planet at a Julian day.
test::ReferenceVector Row(int planet, double julianDay) {
  for (const test::ReferenceVector& r : test::ReadReferenceVectors()) {
    if (r.planet == planet && r.julianDay == julianDay) return r;
  }
  ADD_FAILURE() << "no reference row for planet " << planet << " at " << julianDay;
  return {};
}

// The dialog's answers for a field chart of the planet in year, step 1 day, stars to magnitude
// 9, no figures, centred on the whole minute of right ascension and of declination nearest to
// (alpha, delta).
std::string FieldAnswers(int year, int planet, double alpha, double delta) {
  const long raMinutes = std::lround(alpha * 60);
  const long decMinutes = std::lround(std::fabs(delta) * 60);
  char answers[256];
  std::snprintf(answers, sizeof answers,
                "%d\n%d\n%d\n%d\n%d\n14\n3\n1\n9\nn\nn\n%ld\n%ld\n0\n%c\n%ld\n%ld\n0\n%g\n%g\n",
                year, planet, kMargin, kPlanetColour, kStarColour, raMinutes / 60, raMinutes % 60,
                delta < 0 ? '-' : '+', decMinutes / 60, decMinutes % 60, kFieldHours,
                kFieldDegrees);
  return answers;
}

// A fresh data directory with this catalogue and figure files holding one figure far from the
// field (Orion), then the closing header.
std::string DataDirWith(const std::string& catalogue) {
  const std::string dir = test::MakeTempDir();
  EXPECT_FALSE(dir.empty());
  const std::string figures = test::FigureHeaderLine("Orion", 2) + test::FigurePointLine(5.6, 2.0) +
                              test::FigurePointLine(5.9, 7.4) + test::FigureHeaderLine("gata!", 0);
  test::WriteDataDir(dir, catalogue, figures);
  return dir;
}

// The calendar year holding a Julian day.
int YearOf(double julianDay) {
  int year = 1899;
  while (JulianDay(1, 1, year + 1) <= julianDay) ++year;
  return year;
}

struct Case {
  const char* name;
  int planet;
  double julianDay;                // a row of the reference table at 0h, away from a month's start
  double recordEquinox;            // what the catalogue's records hold in bytes 26..31
  bool garbageField;               // those bytes replaced by text
  double starEquinox;              // the frame of the star's position (2000: the reference itself)
  std::vector<std::string> extra;  // more options
};

TEST(TrackAmongStars, TheDotOfTheDateLiesOnTheStarPlacedThere) {
  const Case cases[] = {
      {"J2000 catalogue, Jupiter 12 March 2021", 4, 2459285.5, 2000, false, 2000, {}},
      {"catalogue of 2027, Saturn 10 April 2029", 5, 2462236.5, 2027, false, 2027, {}},
      {"garbage in the equinox field, Jupiter", 4, 2459285.5, 2027, true, 2000, {}},
      {"--equinox 2027 over a J2000 catalogue, Saturn",
       5,
       2462236.5,
       2000,
       false,
       2027,
       {"--equinox", "2027"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::ReferenceVector row = Row(c.planet, c.julianDay);
    ASSERT_EQ(row.planet, c.planet);
    double alpha = 0, delta = 0;
    test::PlaceOfVector(row.vsop, alpha, delta);
    if (c.starEquinox != 2000) test::PrecessByEulerAngles(c.starEquinox, alpha, delta);

    std::string catalogue = test::CatalogueBytes({{alpha, delta, -1.0, c.recordEquinox}});
    if (c.garbageField) catalogue.replace(26, 6, "J2027?");
    const std::string dir = DataDirWith(catalogue);
    const std::string png = dir + "/chart.png";
    std::vector<std::string> args = {"--batch", "--png",       png,      "--data",
                                     dir,       "--ephemeris", "precise"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const test::RunResult run =
        test::RunTraseu(args, FieldAnswers(YearOf(c.julianDay), c.planet, alpha, delta), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const test::Image image = test::ReadPng(png);
    ASSERT_EQ(image.width, 640);

    // The star, a 5 by 5 symbol without its corners: its centre is the middle of its box (the
    // dot drawn over one of its pixels leaves the box as it is).
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.Index(x, y) != kStarColour) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_EQ(right - left, 4) << "star box " << left << ".." << right;
    ASSERT_EQ(bottom - top, 4) << "star box " << top << ".." << bottom;
    const int starX = (left + right) / 2;
    const int starY = (top + bottom) / 2;
    // The dots of the days before and after lie several pixels away; the one within three
    // pixels of the star is the date's, and it must lie within one.
    int dots = 0;
    int far = 0;
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        if (image.Index(starX + dx, starY + dy) != kPlanetColour) continue;
        ++dots;
        if (std::abs(dx) > 1 || std::abs(dy) > 1) ++far;
      }
    }
    EXPECT_EQ(dots, 1) << "planet pixels near the star at " << starX << ", " << starY;
    EXPECT_EQ(far, 0) << "the dot lies more than one pixel from the star";
    std::filesystem::remove_all(dir);
  }
}

// The mean method stays on the equator and equinox of date whatever the catalogue says: with no
// --equinox, a catalogue whose records say 2027 gives the same picture, pixel for pixel, as one
// that says 2000, and that picture holds the dot of the date where the mean place of date puts
// it; --equinox moves the track.
TEST(TrackAmongStars, TheMeanTrackIgnoresTheCataloguesEquinox) {
  const double julianDay = 2459285.5;  // 12 March 2021
  double alpha = 0, delta = 0;
  ASSERT_TRUE(ApparentPlace(julianDay, 4, alpha, delta));
  const std::string answers = FieldAnswers(2021, 4, alpha, delta);
  std::vector<std::vector<int>> pictures;
  struct Run {
    double recordEquinox;
    std::vector<std::string> extra;
  };
  const Run runs[] = {
      {2000, {}}, {2027, {}}, {2027, {"--ephemeris", "mean"}}, {2000, {"--equinox", "2027"}}};
  for (const Run& r : runs) {
    const std::string dir =
        DataDirWith(test::CatalogueBytes({{alpha, delta, -1.0, r.recordEquinox}}));
    std::vector<std::string> args = {"--batch", "--png", dir + "/chart.png", "--data", dir};
    args.insert(args.end(), r.extra.begin(), r.extra.end());
    const test::RunResult run = test::RunTraseu(args, answers, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    pictures.push_back(test::ReadPng(dir + "/chart.png").index);
    std::filesystem::remove_all(dir);
  }
  ASSERT_EQ(pictures[0].size(), 640u * 480u);
  EXPECT_TRUE(pictures[1] == pictures[0]);
  EXPECT_TRUE(pictures[2] == pictures[0]);
  EXPECT_FALSE(pictures[3] == pictures[0]);
  // The star stands at the mean place of date: the date's dot is drawn over its centre.
  const int width = 640;
  int starPixels = 0;
  long sumX = 0, sumY = 0;
  for (int k = 0; k < static_cast<int>(pictures[0].size()); ++k) {
    if (pictures[0][k] != kStarColour) continue;
    ++starPixels;
    sumX += k % width;
    sumY += k / width;
  }
  ASSERT_EQ(starPixels, 20);  // 21 less the centre, under the dot
  const int x = static_cast<int>(std::lround(static_cast<double>(sumX) / starPixels));
  const int y = static_cast<int>(std::lround(static_cast<double>(sumY) / starPixels));
  EXPECT_EQ(pictures[0][y * width + x], kPlanetColour);
}

}  // namespace
}  // namespace traseu
