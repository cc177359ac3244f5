#pragma once
#include <string>

#include "ephemeris/precession.h"
#include "sky_source.h"

namespace traseu::data {

// The decimals of the place lines: boundaries 6 (0.05" of right ascension), the Milky Way 5
// (its source gives 0.001 degree, 3.6").
constexpr int kBoundaryDecimals = 6;
constexpr int kMilkyWayDecimals = 5;

// Writes the almanac chart's files into directory, in the text frame of sky/sky_text_format.h,
// and prints on stdout what it kept:
//   starnames.txt  the proper name of every star of the catalogue (magnitude < 9) that has one
//   boundaries.txt the constellation boundaries traced along their B1875 lines (TraceBorders)
//   milkyway.txt   the Milky Way's rings with their level
// source holds the positions as read (ICRS); those of the boundaries and the Milky Way are
// turned by precession, the catalogue's rotation, and the files' headers say equinox. Each file
// is written whole or not at all; throws Failure on a source the tool refuses or a failed write.
void WriteAlmanacFiles(const SkySource& source, const Precession& precession, double equinox,
                       const std::string& directory);

}  // namespace traseu::data
