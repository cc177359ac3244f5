#pragma once
#include <string>

#include "sky_source.h"

namespace traseu::data {

constexpr double kCatalogueMagnitudeLimit = 9.0;  // stars strictly brighter go into the file

// Writes the star catalogue ("saostele.dat") to path: one 55-byte record for every star of the
// source with magnitude < 9.0, in source order. Besides right ascension (hours), declination
// (degrees) and magnitude, a record holds:
//   text1  "?" when the source gives no B-V, else empty
//   real1  B-V colour index (0 when unknown)
//   real2  the equinox of the positions as a year (2000, or the --epoch year)
//   text2  the Hipparcos number, text3 the HD number (empty when starnames.json has none),
//   text4  the Bayer or Flamsteed designation ("alf2 Cen", "61 Cyg"), or empty.
// Returns the number of records; throws Failure when the file cannot be written.
int WriteCatalogue(const SkySource& source, double equinox, const std::string& path);

}  // namespace traseu::data
