/*
 * Loads the reference table as one whole or not at all, and turns a vector's direction into the
 * right ascension and declination that a test compares with.
 */
#include "support/reference_vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

namespace traseu::test {

std::vector<ReferenceVector> ReadReferenceVectors() {
  std::vector<ReferenceVector> rows;
  std::ifstream in(TRASEU_SOURCE_DIR "/tests/ephemeris/data/vsop87_reference.txt");
  EXPECT_TRUE(in) << "vsop87_reference.txt missing";
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ReferenceVector r;
    if (!(fields >> r.planet >> r.julianDay >> r.vsop[0] >> r.vsop[1] >> r.vsop[2] >> r.engine[0] >>
          r.engine[1] >> r.engine[2])) {
      ADD_FAILURE() << "malformed line in vsop87_reference.txt: " << line;
      return {};
    }
    rows.push_back(r);
  }
  return rows;
}

void PlaceOfVector(const double (&v)[3], double& alpha, double& delta) {
  alpha = std::atan2(v[1], v[0]) * 12.0 / std::numbers::pi;
  if (alpha < 0) alpha += 24.0;
  // A tiny negative angle plus 24 can round to exactly 24.0, which must become 0. An ordinary case
  // is x 0, y -1: atan2 gives -6 hours, hence 18.
  if (alpha >= 24.0) alpha -= 24.0;
  delta = std::atan2(v[2], std::hypot(v[0], v[1])) * 180.0 / std::numbers::pi;
}

}  // namespace traseu::test
