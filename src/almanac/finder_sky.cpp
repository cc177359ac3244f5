#include "almanac/finder_sky.h"

#include "ephemeris/precession.h"

namespace traseu::almanac {

namespace {

// The rotation from the mean equator and equinox of the Julian year from to that of to: back
// to the ICRS (the transposed rotation of from), then on to to.
struct Carry {
  Precession back;
  Precession on;
};

Carry CarryBetween(double from, double to) {
  Carry c;
  Precession of;
  PrecessionToYear(from, of);
  c.back.identity = of.identity;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c.back.matrix[i][j] = of.matrix[j][i];
  PrecessionToYear(to, c.on);
  return c;
}

void CarryPlace(const Carry& c, SkyPlace& p) {
  PrecessPlace(c.back, p.alpha, p.delta);
  PrecessPlace(c.on, p.alpha, p.delta);
}

}  // namespace

void ReadFinderSky(const FinderFiles& files, double equinox, FinderSky& sky) {
  sky = FinderSky{};
  if (!files.starNames.empty()) sky.names = ReadStarNames(files.starNames);
  if (!files.boundaries.empty()) {
    sky.boundaries = ReadBoundaries(files.boundaries);
    if (sky.boundaries.equinox != equinox) {
      const Carry c = CarryBetween(sky.boundaries.equinox, equinox);
      for (BoundaryLine& line : sky.boundaries.lines)
        for (SkyPlace& p : line.points) CarryPlace(c, p);
      sky.boundaries.equinox = equinox;
    }
  }
  if (!files.milkyWay.empty()) {
    sky.milkyWay = ReadMilkyWay(files.milkyWay);
    if (sky.milkyWay.equinox != equinox) {
      const Carry c = CarryBetween(sky.milkyWay.equinox, equinox);
      for (MilkyWayRing& ring : sky.milkyWay.rings)
        for (SkyPlace& p : ring.points) CarryPlace(c, p);
      sky.milkyWay.equinox = equinox;
    }
  }
}

}  // namespace traseu::almanac
