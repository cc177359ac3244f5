#pragma once
#include <string>
#include <vector>

#include "sky_source.h"

namespace traseu::data {

// The IAU boundaries run along meridians and parallels of the mean equator and equinox of
// B1875.0 (Besselian). The source gives their corners in the ICRS (J2000): taken back to B1875
// they land on round values (22h52m00s +34d30'), and every edge but a few shape points runs
// along a meridian or a parallel there.
constexpr double kBoundaryEpoch = 1875.0;  // Besselian year
// No two neighbouring points of a traced boundary further apart than this, degrees: of right
// ascension (in B1875) along a parallel, of declination along a meridian (plus the source's
// rounding, under kOnLineTolerance on the sky).
constexpr double kBoundaryStep = 1.0;
// An edge whose ends differ by less than this in B1875 declination runs along a parallel; by
// less in right ascension times the cosine of the declination, along a meridian. Degrees: the
// source's corners land within 1" of their round B1875 values, its stray shape points 0.09 degree
// and more off their line.
constexpr double kOnLineTolerance = 1e-3;

// One stretch of boundary as the almanac file gets it: the source's own points at its corners
// (bit for bit) and points added in between, positions ICRS (J2000), right ascension in hours.
struct BoundaryTrace {
  std::string first;
  std::string second;
  std::vector<SkyPoint> points;
};

// What tracing found, over all stretches.
struct TraceCounts {
  int meridians = 0;       // edges along a B1875 meridian
  int parallels = 0;       // edges along a B1875 parallel
  int rebuilt = 0;         // runs of stray shape points replaced by their parallel
  int strayPoints = 0;     // source points dropped with them
  int added = 0;           // points added between corners
  double worstOffset = 0;  // degrees: the largest distance of a kept edge's end from its line
};

// The rotation from the ICRS to the mean equator and equinox of B1875.0: ERFA's IAU 2006
// precession matrix (eraPmat06, with frame bias) at the Julian date of B1875.0 (eraEpb2jd).
void BoundaryFrame(double matrix[3][3]);

// Traces one stretch: each edge between two source points is followed along its B1875 line,
// with points added so that no step exceeds kBoundaryStep (rotated back to the ICRS). A run of
// edges that lie on no line but whose two ends lie on one parallel (the source's shape points on
// the Cepheus - Ursa Minor edge at +88, up to 0.45 degree off it) is replaced by that parallel,
// followed the way the run goes. Throws Failure for any other edge off the lines and for a
// source edge of zero length.
BoundaryTrace TraceBorder(const SourceBorder& border, TraceCounts& counts);

// Every stretch traced; throws Failure when the source gives one edge twice (the borders file
// names each shared edge once).
std::vector<BoundaryTrace> TraceBorders(const std::vector<SourceBorder>& borders,
                                        TraceCounts& counts);

}  // namespace traseu::data
