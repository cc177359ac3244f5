#pragma once
#include <string>

#include "sky/boundaries.h"
#include "sky/milky_way.h"
#include "sky/star_names.h"

namespace traseu::almanac {

// What the almanac chart reads besides the catalogue and the figures so that a reader finds
// the planet with binoculars: the stars' proper names, the constellation boundaries and the
// Milky Way.
struct FinderSky {
  StarNames names;
  Boundaries boundaries;
  MilkyWay milkyWay;
};

// The files to read, each left out when its path is empty.
struct FinderFiles {
  std::string starNames;
  std::string boundaries;
  std::string milkyWay;
};

// Reads the files into sky, the boundaries and the Milky Way carried from their file's equinox
// to equinox (a Julian year, the catalogue's: CatalogueEquinox) by IAU 2006 precession through
// the ICRS when the two differ, so that they stand where the stars do; their equinox fields then
// say equinox. Throws Failure naming a missing or damaged file, as the readers do.
void ReadFinderSky(const FinderFiles& files, double equinox, FinderSky& sky);

}  // namespace traseu::almanac
