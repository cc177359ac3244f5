// The finder's files as the almanac reads them: boundaries and Milky Way of another equinox are
// carried to the catalogue's by precession (computed here with ERFA directly: the IAU 2006
// matrix of the file's year turned back, then the catalogue's), those of the catalogue's own
// equinox come through bit for bit, and a path left empty reads nothing.
#include "almanac/finder_sky.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu::almanac {
namespace {

// Where (alpha, delta) of the mean equator and equinox of year `from` lies in that of `to`,
// through the ICRS; J2000 counts as the ICRS itself, as in the catalogue.
void Carried(double from, double to, double& alpha, double& delta) {
  double v[3];
  eraS2c(alpha * 15 * ERFA_DD2R, delta * ERFA_DD2R, v);
  double jd1 = 0, jd2 = 0, m[3][3];
  if (from != 2000) {
    eraEpj2jd(from, &jd1, &jd2);
    eraPmat06(jd1, jd2, m);
    eraTrxp(m, v, v);
  }
  if (to != 2000) {
    eraEpj2jd(to, &jd1, &jd2);
    eraPmat06(jd1, jd2, m);
    eraRxp(m, v, v);
  }
  double theta = 0, phi = 0;
  eraC2s(v, &theta, &phi);
  alpha = eraAnp(theta) * ERFA_DR2D / 15;
  delta = phi * ERFA_DR2D;
}

TEST(FinderSky, FilesOfAnotherEquinoxAreCarriedToTheCataloguesOwn) {
  const test::TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const FinderFiles files{dir.path + "/starnames.txt", dir.path + "/boundaries.txt",
                          dir.path + "/milkyway.txt"};
  test::WriteFile(files.starNames, "names\n32349 Sirius\nend\n");
  test::WriteFile(files.boundaries,
                  "boundaries 2100\nAnd Lac 2\n22.964353 +35.168200\n23.500000 -10.000000\nend\n");
  test::WriteFile(files.milkyWay,
                  "milkyway 2100\nring 1 3\n6.00000 +0.00000\n6.50000 +5.00000\n7.00000 "
                  "+0.00000\nend\n");
  for (const double catalogue : {2000.0, 2027.0, 2100.0}) {
    SCOPED_TRACE(catalogue);
    FinderSky sky;
    ReadFinderSky(files, catalogue, sky);
    ASSERT_EQ(sky.names.names.size(), 1u);
    EXPECT_EQ(sky.names.names[0].name, "Sirius");
    EXPECT_EQ(sky.boundaries.equinox, catalogue);
    EXPECT_EQ(sky.milkyWay.equinox, catalogue);
    ASSERT_EQ(sky.boundaries.lines.size(), 1u);
    ASSERT_EQ(sky.milkyWay.rings.size(), 1u);
    const SkyPlace given[] = {{22.964353, 35.1682}, {23.5, -10}};
    for (int i = 0; i < 2; ++i) {
      const SkyPlace& got = sky.boundaries.lines[0].points[static_cast<std::size_t>(i)];
      double alpha = given[i].alpha;
      double delta = given[i].delta;
      if (catalogue == 2100) {
        // The file's own equinox: untouched.
        EXPECT_EQ(got.alpha, alpha);
        EXPECT_EQ(got.delta, delta);
        continue;
      }
      Carried(2100, catalogue, alpha, delta);
      EXPECT_NEAR(got.alpha, alpha, 1e-9);
      EXPECT_NEAR(got.delta, delta, 1e-9);
      // A century of precession moves a place by about a degree and a half along the equator.
      EXPECT_GT(std::fabs(got.alpha - given[i].alpha) * 15, 0.3);
    }
    double alpha = 6.5;
    double delta = 5;
    Carried(2100, catalogue, alpha, delta);
    EXPECT_NEAR(sky.milkyWay.rings[0].points[1].alpha, alpha, 1e-9);
    EXPECT_NEAR(sky.milkyWay.rings[0].points[1].delta, delta, 1e-9);
  }
}

TEST(FinderSky, AnEmptyPathReadsNothing) {
  FinderSky sky;
  sky.names.names.push_back({1, "left over"});
  ReadFinderSky(FinderFiles{}, 2000, sky);
  EXPECT_TRUE(sky.names.names.empty());
  EXPECT_TRUE(sky.boundaries.lines.empty());
  EXPECT_TRUE(sky.milkyWay.rings.empty());
}

}  // namespace
}  // namespace traseu::almanac
