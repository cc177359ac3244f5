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
  std::string name;         // the proper name ("Sirius"), UTF-8 as given, or empty
};

// One constellation figure of the source: its line strings, in source order.
struct SourceFigure {
  std::string id;    // three-letter designator ("Ori")
  std::string name;  // Latin name as the source spells it (UTF-8)
  std::vector<std::vector<SkyPoint>> lines;
};

// One line string of constellations.borders.json: a stretch of boundary between two
// constellations, its points in source order.
struct SourceBorder {
  std::string first;  // the two constellations as the feature's "ids" name them ("And,Lac")
  std::string second;
  std::vector<SkyPoint> points;
};

// One ring of milkyway.json, without the source's closing point (the ring is closed: its last
// point joins its first).
struct SourceRing {
  int level = 0;  // 1 to 5 from the feature's id, "ol1" to "ol5"
  std::vector<SkyPoint> points;
};

// Everything the tool reads, from the six files of d3-celestial's data folder.
struct SkySource {
  std::vector<SourceStar> stars;           // stars.14.json, in source order
  std::map<int, StarIdentity> identities;  // starnames.json, by Hipparcos number
  std::vector<SourceFigure> figures;       // constellations.lines.json with the names of
                                           // constellations.json
  std::vector<SourceBorder> borders;       // constellations.borders.json, in source order
  std::vector<SourceRing> milkyWay;        // milkyway.json, in source order
};

// GeoJSON longitude (degrees, -180..180) as right ascension in hours: lon / 15, plus 24 when
// negative, so -180 and 180 both give 12 and 0 stays 0.
double RightAscensionHours(double longitude);

// Reads stars.14.json, starnames.json, constellations.lines.json, constellations.json,
// constellations.borders.json and milkyway.json from directory. Throws Failure naming the file for
// a missing file or one that does not hold what the tool expects.
void ReadSkySource(const std::string& directory, SkySource& source);

}  // namespace traseu::data
