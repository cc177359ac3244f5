#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/apparent_place.h"
#include "support/reference_vectors.h"
#include "support/test_support.h"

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

// Largest error allowed per planet against the complete series, arcminutes: a tenth, a thirtieth
// of a millimetre on a print chart of 3' a millimetre. The cut series stay within 0.013'.
const double kPreciseBound[8] = {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};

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

// Angle between two vectors, in arcminutes.
double VectorSeparationArcmin(const double (&u)[3], const double (&v)[3]) {
  const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                           u[0] * v[1] - u[1] * v[0]};
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const double sine = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
  return std::atan2(sine, dot) * 180.0 / kPi * 60.0;
}

// Largest and mean of a separation per planet (index 0 the Earth), over the rows of the table.
struct ErrorSummary {
  double largest[8] = {};
  double sum[8] = {};
  int count[8] = {};
  void Add(int planet, double error) {
    if (error > largest[planet]) largest[planet] = error;
    sum[planet] += error;
    ++count[planet];
  }
  double Mean(int planet) const { return count[planet] > 0 ? sum[planet] / count[planet] : 0; }
};

class VsopReference : public testing::Test {
 protected:
  void SetUp() override {
    table_ = test::ReadReferenceVectors();
    rows_ = static_cast<int>(table_.size());
    ASSERT_GT(rows_, 0) << "vsop87_reference.txt missing or malformed";
    int perPlanet[8] = {};
    for (int k = 0; k < rows_; ++k) {
      ASSERT_TRUE(table_[k].planet >= 0 && table_[k].planet <= 7) << "row " << k;
      ++perPlanet[table_[k].planet];
    }
    // 200 instants over 1900..2100 for the Earth and each planet.
    for (int p = 0; p <= 7; ++p) ASSERT_GE(perPlanet[p], 200) << "planet " << p;
    EXPECT_LT(table_[0].julianDay, 2415021.0);
    EXPECT_GT(table_[rows_ - 1].julianDay, 2488070.0);  // 1 January 2100
  }

  // The method's place at every planet row of the table, against the row's J2000 vector.
  void ErrorsOnJ2000(EphemerisMethod method, double equinox, ErrorSummary& errors) {
    for (const test::ReferenceVector& r : table_) {
      if (r.planet == 0) continue;
      double alpha = -1, delta = -99;
      ASSERT_TRUE(ApparentPlace(r.julianDay, r.planet, alpha, delta, method, equinox));
      EXPECT_GE(alpha, 0.0);
      EXPECT_LT(alpha, 24.0);
      double wantAlpha = 0, wantDelta = 0;
      test::PlaceOfVector(r.vsop, wantAlpha, wantDelta);
      errors.Add(r.planet, SeparationArcmin(alpha, delta, wantAlpha, wantDelta));
    }
  }

  std::vector<test::ReferenceVector> table_;
  int rows_ = 0;
};

// The table checks itself twice: its Earth against ERFA's Earth series (a theory of its own,
// fitted to a numerical ephemeris), and its planets against astronomy-engine, which truncates
// the same theory much further and so differs from the complete series by a few tenths of an
// arcminute. A wrong rotation, light-time or sign in the script that made it shows in both.
TEST_F(VsopReference, AgreesWithErfaEarthAndAstronomyEngine) {
  ErrorSummary erfa;
  ErrorSummary engine;
  for (int k = 0; k < rows_; ++k) {
    const test::ReferenceVector& r = table_[k];
    if (r.planet == 0) {
      double helio[2][3];
      double bary[2][3];
      eraEpv00(2400000.5, r.julianDay - 2400000.5, helio, bary);
      const double earth[3] = {helio[0][0], helio[0][1], helio[0][2]};
      erfa.Add(0, VectorSeparationArcmin(earth, r.vsop) * 60.0);  // arcseconds
      EXPECT_NEAR(std::sqrt(earth[0] * earth[0] + earth[1] * earth[1] + earth[2] * earth[2]),
                  std::sqrt(r.vsop[0] * r.vsop[0] + r.vsop[1] * r.vsop[1] + r.vsop[2] * r.vsop[2]),
                  1e-6);
    }
    engine.Add(r.planet, VectorSeparationArcmin(r.engine, r.vsop));
  }
  std::printf("reference Earth against ERFA eraEpv00: largest %.3f\", mean %.3f\"\n",
              erfa.largest[0], erfa.Mean(0));
  EXPECT_LE(erfa.largest[0], 0.1);
  std::printf("reference against astronomy-engine, largest and mean:\n");
  for (int p = 0; p <= 7; ++p) {
    std::printf("  %-8s %.3f' %.3f'\n", p == 0 ? "Earth" : kNames[p], engine.largest[p],
                engine.Mean(p));
    EXPECT_LE(engine.largest[p], 0.5) << p;
  }
}

// The precise method against the complete series, largest and mean error per planet.
TEST_F(VsopReference, PreciseStaysWithinItsTheorysError) {
  ErrorSummary precise;
  ErrorsOnJ2000(EphemerisMethod::Precise, kMethodEquinox, precise);
  if (HasFatalFailure()) return;
  std::printf("precise against complete VSOP87B, %d instants 1900-2100, largest and mean:\n",
              precise.count[1]);
  for (int p = 1; p <= 7; ++p) {
    std::printf("  %-8s %.4f' %.4f'\n", kNames[p], precise.largest[p], precise.Mean(p));
    RecordProperty(std::string("largestArcmin") + kNames[p], std::to_string(precise.largest[p]));
    EXPECT_LE(precise.largest[p], kPreciseBound[p]) << kNames[p];
  }
}

// The mean method carried to J2000 (--equinox 2000), against the same table: what is left is
// its own error, the planets' periodic perturbations it leaves out (about a degree for Uranus).
TEST_F(VsopReference, MeanOnJ2000StaysWithinTheLeftOutPerturbations) {
  ErrorSummary mean;
  ErrorsOnJ2000(EphemerisMethod::Mean, 2000, mean);
  if (HasFatalFailure()) return;
  std::printf("mean on J2000 against complete VSOP87B, largest and mean:\n");
  for (int p = 1; p <= 7; ++p) {
    std::printf("  %-8s %.2f' %.2f'\n", kNames[p], mean.largest[p], mean.Mean(p));
    EXPECT_LE(mean.largest[p], 65.0) << kNames[p];
  }
}

// Without an equinox, or with 2000, the precise place is J2000 itself; with a year, it is that
// J2000 place carried to the mean equator and equinox of the year.
TEST_F(VsopReference, PreciseIsPrecessedToTheEquinoxAskedFor) {
  for (int k = 1; k < rows_; k += 97) {
    const test::ReferenceVector& r = table_[k];
    if (r.planet == 0) continue;
    SCOPED_TRACE(testing::Message() << "planet " << r.planet << " at " << r.julianDay);
    double alpha = 0, delta = 0;
    ASSERT_TRUE(ApparentPlace(r.julianDay, r.planet, alpha, delta, EphemerisMethod::Precise));
    double alpha2000 = 0, delta2000 = 0;
    ApparentPlace(r.julianDay, r.planet, alpha2000, delta2000, EphemerisMethod::Precise, 2000);
    EXPECT_EQ(alpha2000, alpha);
    EXPECT_EQ(delta2000, delta);
    for (const double year : {1950.0, 2027.0, 2027.5, 2100.0}) {
      double wantAlpha = alpha, wantDelta = delta;
      test::PrecessByEulerAngles(year, wantAlpha, wantDelta);
      double gotAlpha = 0, gotDelta = 0;
      ApparentPlace(r.julianDay, r.planet, gotAlpha, gotDelta, EphemerisMethod::Precise, year);
      EXPECT_LT(SeparationArcmin(gotAlpha, gotDelta, wantAlpha, wantDelta), 1e-6) << year;
      // Precession moves the equinox by about 50" a year.
      EXPECT_GT(SeparationArcmin(gotAlpha, gotDelta, alpha, delta), std::fabs(year - 2000) * 0.3);
    }
  }
}

// The mean method keeps the equinox of date unless one is asked for; then its place of date
// is carried to that equinox: back from the date to J2000 and on to the year.
TEST(MeanEphemeris, IsPrecessedFromTheDateOnlyWhenAnEquinoxIsAsked) {
  struct Case {
    int planet;
    double julianDay;
  };
  const Case cases[] = {{1, 2460310.5}, {4, 2461406.25}, {7, 2425000.75}, {5, 2488000.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " at " << c.julianDay);
    double ofDateAlpha = 0, ofDateDelta = 0;
    ASSERT_TRUE(ApparentPlace(c.julianDay, c.planet, ofDateAlpha, ofDateDelta));
    double alpha = 0, delta = 0;
    ApparentPlace(c.julianDay, c.planet, alpha, delta, EphemerisMethod::Mean, kMethodEquinox);
    EXPECT_EQ(alpha, ofDateAlpha);
    EXPECT_EQ(delta, ofDateDelta);
    // The J2000 place, carried forward to the date by the route of the test's own, gives the
    // place of date back.
    double j2000Alpha = 0, j2000Delta = 0;
    ApparentPlace(c.julianDay, c.planet, j2000Alpha, j2000Delta, EphemerisMethod::Mean, 2000);
    const double dateYear = 2000.0 + (c.julianDay - 2451545.0) / 365.25;
    double backAlpha = j2000Alpha, backDelta = j2000Delta;
    test::PrecessByEulerAngles(dateYear, backAlpha, backDelta);
    EXPECT_LT(SeparationArcmin(backAlpha, backDelta, ofDateAlpha, ofDateDelta), 1e-6);
    double yearAlpha = j2000Alpha, yearDelta = j2000Delta;
    test::PrecessByEulerAngles(2027, yearAlpha, yearDelta);
    ApparentPlace(c.julianDay, c.planet, alpha, delta, EphemerisMethod::Mean, 2027);
    EXPECT_LT(SeparationArcmin(alpha, delta, yearAlpha, yearDelta), 1e-6);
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
