#pragma once
#include <map>
#include <string>
#include <vector>

namespace traseu::data {

// A position on the sky: right ascension in hours (0 to 24), declination in degrees.
struct SkyPoint {
  double alpha = 0;
  double delta = 0;
};

// One star of the source catalogue.
struct SourceStar {
  int hip = 0;  // Hipparcos number
  SkyPoint position;
  double magnitude = 0;
  double bv = 0;       // B-V colour index, 0 when unknown
  bool hasBv = false;  // false where the source leaves B-V empty
};

// What starnames.json tells of a star, folded to ASCII.
struct StarIdentity {
  std::string hd;           // Henry Draper number, digits only, empty when not given
  std::string designation;  // Bayer ("alf2 Cen") or else Flamsteed ("61 Cyg"), or empty
};

// One constellation figure of the source: its line strings, in source order.
struct SourceFigure {
  std::string id;    // three-letter designator ("Ori")
  std::string name;  // Latin name as the source spells it (UTF-8)
  std::vector<std::vector<SkyPoint>> lines;
};

// Everything the tool reads, from the four files of d3-celestial's data folder.
struct SkySource {
  std::vector<SourceStar> stars;           // stars.14.json, in source order
  std::map<int, StarIdentity> identities;  // starnames.json, by Hipparcos number
  std::vector<SourceFigure> figures;       // constellations.lines.json with the names of
                                           // constellations.json
};

// GeoJSON longitude (degrees, -180..180) as right ascension in hours: lon / 15, plus 24 when
// negative, so -180 and 180 both give 12 and 0 stays 0.
double RightAscensionHours(double longitude);

// Reads stars.14.json, starnames.json, constellations.lines.json and constellations.json from
// directory. Throws Failure naming the file for a missing file or one that does not hold what
// the tool expects.
void ReadSkySource(const std::string& directory, SkySource& source);

}  // namespace traseu::data
