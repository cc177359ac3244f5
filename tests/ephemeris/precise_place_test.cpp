#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "ephemeris/apparent_place.h"

namespace traseu {
namespace {

constexpr double kPi = std::numbers::pi;

// One row of the committed table made by astronomy-engine (see tools/reference/).
struct ReferencePosition {
  int planet = 0;
  double julianDay = 0;  // TT
  double alpha = 0;      // hours, true equator and equinox of date
  double delta = 0;      // degrees
};

constexpr int kMaxRows = 400;

// Reads the table into rows; gives the number read, or -1 when the file cannot be read or a
// line is malformed.
int ReadReferenceTable(ReferencePosition (&rows)[kMaxRows]) {
  std::ifstream in(TRASEU_SOURCE_DIR "/tests/ephemeris/data/reference_positions.txt");
  if (!in) return -1;
  int count = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (count == kMaxRows) return -1;
    std::istringstream fields(line);
    ReferencePosition& r = rows[count];
    if (!(fields >> r.planet >> r.julianDay >> r.alpha >> r.delta)) return -1;
    ++count;
  }
  return count;
}

// Angle between two directions on the sky, in arcminutes (alpha in hours, delta in degrees).
double SeparationArcmin(double alpha1, double delta1, double alpha2, double delta2) {
  const double a1 = alpha1 * 15.0 * kPi / 180.0, d1 = delta1 * kPi / 180.0;
  const double a2 = alpha2 * 15.0 * kPi / 180.0, d2 = delta2 * kPi / 180.0;
  const double u1[3] = {std::cos(d1) * std::cos(a1), std::cos(d1) * std::sin(a1), std::sin(d1)};
  const double u2[3] = {std::cos(d2) * std::cos(a2), std::cos(d2) * std::sin(a2), std::sin(d2)};
  const double cross[3] = {u1[1] * u2[2] - u1[2] * u2[1], u1[2] * u2[0] - u1[0] * u2[2],
                           u1[0] * u2[1] - u1[1] * u2[0]};
  const double dot = u1[0] * u2[0] + u1[1] * u2[1] + u1[2] * u2[2];
  const double sine = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
  return std::atan2(sine, dot) * 180.0 / kPi * 60.0;
}

const char* const kNames[8] = {"",        "Mercury", "Venus",  "Mars",
                               "Jupiter", "Saturn",  "Uranus", "Neptune"};

// Largest separation per planet between the method and the table; fails the test when the
// table is missing or does not hold all seven planets.
void LargestErrors(EphemerisMethod method, double (&largest)[8], int& rows) {
  ReferencePosition table[kMaxRows];
  rows = ReadReferenceTable(table);
  ASSERT_GT(rows, 0) << "reference_positions.txt missing or malformed";
  int perPlanet[8] = {};
  for (double& l : largest) l = 0;
  for (int k = 0; k < rows; ++k) {
    const ReferencePosition& r = table[k];
    ASSERT_TRUE(r.planet >= 1 && r.planet <= 7) << "row " << k;
    double alpha = -1, delta = -99;
    ASSERT_TRUE(ApparentPlace(r.julianDay, r.planet, alpha, delta, method));
    EXPECT_GE(alpha, 0.0);
    EXPECT_LT(alpha, 24.0);
    const double error = SeparationArcmin(alpha, delta, r.alpha, r.delta);
    if (error > largest[r.planet]) largest[r.planet] = error;
    ++perPlanet[r.planet];
  }
  for (int p = 1; p <= 7; ++p) ASSERT_GE(perPlanet[p], 20) << kNames[p];
}

// Every planet within 2 arcminutes of the table. ERFA's planetary theory itself is good to
// about 0.3' for Mercury, Venus and Neptune, 0.9' for Mars, 1.2' for Jupiter and 1.5' for
// Saturn and Uranus over these two centuries; the tighter bounds catch a lost correction
// (aberration, light-time and nutation each move Mercury, Venus or Neptune beyond 0.3').
TEST(PreciseEphemeris, AgreesWithTheReferenceTableWithinTwoArcminutes) {
  const double theoryBound[8] = {0, 0.3, 0.3, 0.9, 1.2, 1.5, 1.5, 0.3};
  double largest[8];
  int rows = 0;
  LargestErrors(EphemerisMethod::Precise, largest, rows);
  if (HasFatalFailure()) return;
  std::printf("precise against astronomy-engine, %d positions 1900-2099, largest error:\n", rows);
  for (int p = 1; p <= 7; ++p) {
    std::printf("  %-8s %.2f'\n", kNames[p], largest[p]);
    RecordProperty(std::string("largestArcmin") + kNames[p], std::to_string(largest[p]));
    EXPECT_LE(largest[p], 2.0) << kNames[p];
    EXPECT_LE(largest[p], theoryBound[p]) << kNames[p];
  }
}

// The mean elements leave out the periodic perturbations, which reach about a degree for
// Uranus; nowhere in two centuries may the default method stray further than that (a wrong
// quadrant or a wrong sign would put a planet hours away).
TEST(MeanEphemeris, StaysWithinTheLeftOutPerturbationsOfTheReferenceTable) {
  double largest[8];
  int rows = 0;
  LargestErrors(EphemerisMethod::Mean, largest, rows);
  if (HasFatalFailure()) return;
  std::printf("mean against astronomy-engine, %d positions 1900-2099, largest error:\n", rows);
  for (int p = 1; p <= 7; ++p) {
    std::printf("  %-8s %.2f'\n", kNames[p], largest[p]);
    EXPECT_LE(largest[p], 65.0) << kNames[p];
  }
}

}  // namespace
}  // namespace traseu
