/*
 * Loads the star, name, figure, border and Milky Way files of one folder into a single SkySource.
 * Each reader parses its whole file, walks the entries and appends to its own part of the source,
 * so the readers do not depend on one another's results. Positions all pass through one conversion
 * from degrees of longitude to hours of right ascension, which lets later code match points by
 * exact comparison. JSON errors are rethrown as Failure with the file's path in front.
 */
#include "sky_source.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/failure.h"
#include "names.h"

namespace traseu::data {

namespace {

using nlohmann::json;

json ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure("nu pot deschide " + path);
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw Failure(path + ": JSON stricat: " + e.what());
  }
}

// A number that the source writes either as a JSON number or as a text ("0.482"); false for
// an empty text, a missing value or anything else.
bool NumberOf(const json& value, double& number) {
  if (value.is_number()) {
    number = value.get<double>();
    return true;
  }
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  if (text.empty()) return false;
  std::size_t used = 0;
  try {
    // The count of characters used exposes trailing text: "1.2x" parses as 1.2 but uses 3 of 4
    // characters, so the result is false. The number has been overwritten by then, so callers must
    // not rely on it after false.
    number = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

std::string TextOf(const json& object, const char* key) {
  const auto it = object.find(key);
  // A key that is absent or holds something other than a string gives an empty text, so optional
  // fields need no checks at the call.
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes longitude first, then declination, both in degrees. Equal source coordinates give
// bit-identical points, which the exact comparisons of figure vertices and catalogue stars rely
// on. A missing or non-numeric coordinate throws a json exception, which the calling reader turns
// into a Failure.
SkyPoint PointOf(const json& coordinates) {
  SkyPoint point;
  point.alpha = RightAscensionHours(coordinates.at(0).get<double>());
  point.delta = coordinates.at(1).get<double>();
  return point;
}

void ReadStars(const std::string& path, SkySource& source) {
  const json root = ReadJson(path);
  try {
    for (const json& feature : root.at("features")) {
      SourceStar star;
      const json& id = feature.at("id");
      // The id may be a JSON number or a text holding one.
      star.hip = id.is_number() ? id.get<int>() : std::stoi(id.get<std::string>());
      star.position = PointOf(feature.at("geometry").at("coordinates"));
      const json& properties = feature.at("properties");
      // Magnitude is required and its absence stops the whole read, while the colour index below
      // is optional.
      if (!NumberOf(properties.at("mag"), star.magnitude)) {
        throw Failure(path + ": steaua HIP " + std::to_string(star.hip) + " nu are magnitudine");
      }
      star.hasBv = properties.contains("bv") && NumberOf(properties.at("bv"), star.bv);
      // Clears what a rejected text may have left in bv, so a star without the index holds 0 and
      // hasBv tells it apart from a measured 0.
      if (!star.hasBv) star.bv = 0;
      source.stars.push_back(star);
    }
  } catch (const json::exception& e) {
    throw Failure(path + ": " + e.what());
  } catch (const std::logic_error& e) {  // std::stoi on a malformed id
    throw Failure(path + ": " + e.what());
  }
}

void ReadIdentities(const std::string& path, SkySource& source) {
  const json root = ReadJson(path);
  if (!root.is_object()) throw Failure(path + ": nu este un obiect JSON");
  for (const auto& [key, entry] : root.items()) {
    int hip = 0;
    try {
      // Accepts a key by its leading digits; a key with none, or one beyond int, is skipped
      // instead of ending the read.
      hip = std::stoi(key);
    } catch (const std::logic_error&) {
      continue;  // not a Hipparcos number
    }
    StarIdentity identity;
    identity.hd = DigitsOf(TextOf(entry, "hd"));
    identity.designation =
        StarDesignation(TextOf(entry, "bayer"), TextOf(entry, "flam"), TextOf(entry, "c"));
    identity.name = TextOf(entry, "name");
    // Assigns by number, so a later key that reads as the same number replaces the earlier entry.
    source.identities[hip] = identity;
  }
}

void ReadFigures(const std::string& linesPath, const std::string& namesPath, SkySource& source) {
  // Names by designator, in file order: Serpens has two entries under "Ser" (Caput, Cauda),
  // and so has the line file, in the same order.
  std::map<std::string, std::vector<std::string>> names;
  const json nameRoot = ReadJson(namesPath);
  try {
    for (const json& feature : nameRoot.at("features")) {
      // Repeated designators append rather than overwrite, which keeps the file order that the
      // matching below depends on.
      names[feature.at("id").get<std::string>()].push_back(
          feature.at("properties").at("name").get<std::string>());
    }
  } catch (const json::exception& e) {
    throw Failure(namesPath + ": " + e.what());
  }
  std::map<std::string, std::size_t> seen;
  const json lineRoot = ReadJson(linesPath);
  try {
    for (const json& feature : lineRoot.at("features")) {
      SourceFigure figure;
      figure.id = feature.at("id").get<std::string>();
      // Counts from 0 per designator: the first "Ser" line entry gets occurrence 0 and the first
      // "Ser" name, the second gets 1 and the second name.
      const std::size_t occurrence = seen[figure.id]++;
      const auto it = names.find(figure.id);
      // A designator with no name left for this occurrence falls back to its id, so a figure
      // always has a label.
      figure.name =
          it != names.end() && occurrence < it->second.size() ? it->second[occurrence] : figure.id;
      const json& geometry = feature.at("geometry");
      const std::string type = geometry.at("type").get<std::string>();
      const json& coordinates = geometry.at("coordinates");
      const auto addLine = [&](const json& line) {
        std::vector<SkyPoint> points;
        for (const json& point : line) points.push_back(PointOf(point));
        figure.lines.push_back(points);
      };
      // A MultiLineString nests one level deeper than a LineString; both end up as lists of points
      // in figure.lines, each line kept separate so that no segment joins the end of one to the
      // start of the next.
      if (type == "MultiLineString") {
        for (const json& line : coordinates) addLine(line);
      } else if (type == "LineString") {
        addLine(coordinates);
      } else {
        throw Failure(linesPath + ": figura " + figure.id + " are geometria " + type);
      }
      source.figures.push_back(figure);
    }
  } catch (const json::exception& e) {
    throw Failure(linesPath + ": " + e.what());
  }
}

void ReadBorders(const std::string& path, SkySource& source) {
  const json root = ReadJson(path);
  try {
    for (const json& feature : root.at("features")) {
      const std::string ids = feature.at("ids").get<std::string>();
      const std::size_t comma = ids.find(',');
      // Exactly one comma is required. For "Ori,Tau" it is at index 3, and the two sides become
      // "Ori" and "Tau"; blanks around it would be kept.
      if (comma == std::string::npos || ids.find(',', comma + 1) != std::string::npos) {
        throw Failure(path + ": granita \"" + ids + "\" nu desparte doua constelatii");
      }
      const json& geometry = feature.at("geometry");
      const std::string type = geometry.at("type").get<std::string>();
      // The pointers refer into root, which must outlive this list; they spare copying the
      // coordinate arrays.
      std::vector<const json*> lines;
      if (type == "MultiLineString") {
        for (const json& line : geometry.at("coordinates")) lines.push_back(&line);
      } else if (type == "LineString") {
        lines.push_back(&geometry.at("coordinates"));
      } else {
        throw Failure(path + ": granita " + ids + " are geometria " + type);
      }
      for (const json* line : lines) {
        // A border made of several lines becomes several entries with the same pair of
        // constellations.
        SourceBorder border{ids.substr(0, comma), ids.substr(comma + 1), {}};
        for (const json& point : *line) border.points.push_back(PointOf(point));
        if (border.points.size() < 2) throw Failure(path + ": granita " + ids + " sub 2 puncte");
        source.borders.push_back(border);
      }
    }
  } catch (const json::exception& e) {
    throw Failure(path + ": " + e.what());
  }
}

void ReadMilkyWay(const std::string& path, SkySource& source) {
  const json root = ReadJson(path);
  try {
    for (const json& feature : root.at("features")) {
      const std::string id = feature.at("id").get<std::string>();
      SourceRing ring;
      // Comparing the digits of the whole id with what follows "ol" proves the rest is digits
      // only: "ol2" passes, while "ol2a" gives "2" against "2a" and fails.
      if (id.size() < 3 || id.compare(0, 2, "ol") != 0 || DigitsOf(id) != id.substr(2)) {
        throw Failure(path + ": nivelul \"" + id + "\" nu este de forma olN");
      }
      ring.level = std::stoi(id.substr(2));
      const json& geometry = feature.at("geometry");
      const std::string type = geometry.at("type").get<std::string>();
      std::vector<const json*> rings;
      if (type == "Polygon") {
        for (const json& r : geometry.at("coordinates")) rings.push_back(&r);
      } else if (type == "MultiPolygon") {
        for (const json& polygon : geometry.at("coordinates")) {
          // Rings of all polygons go into one flat list in file order, outer rings and holes
          // alike, with no mark of which is which.
          for (const json& r : polygon) rings.push_back(&r);
        }
      } else {
        throw Failure(path + ": nivelul " + id + " are geometria " + type);
      }
      for (const json* r : rings) {
        // The ring object is reused for the whole level: its level stays, and the points of the
        // previous ring must go.
        ring.points.clear();
        for (const json& point : *r) ring.points.push_back(PointOf(point));
        const auto same = [](const SkyPoint& a, const SkyPoint& b) {
          return a.alpha == b.alpha && a.delta == b.delta;
        };
        // GeoJSON closes a ring by repeating its first point. The copy is removed before the size
        // check, so A, B, C, A passes with 3 points and A, B, A fails with 2.
        if (ring.points.size() > 1 && same(ring.points.front(), ring.points.back())) {
          ring.points.pop_back();
        }
        if (ring.points.size() < 3) throw Failure(path + ": un inel din " + id + " sub 3 puncte");
        source.milkyWay.push_back(ring);
      }
    }
  } catch (const json::exception& e) {
    throw Failure(path + ": " + e.what());
  } catch (const std::logic_error& e) {  // std::stoi on a level beyond int
    throw Failure(path + ": " + e.what());
  }
}

}  // namespace

// Maps the source's -180 to 180 degrees onto hours from 0: 90 gives 6, and -90 gives -6 + 24 = 18.
// At most one turn is added and none is taken off, so longitudes of 360 or more are not reduced.
double RightAscensionHours(double longitude) {
  const double hours = longitude / 15.0;
  if (hours == 0) return 0.0;  // -0 too: a right ascension is never negative
  return hours < 0 ? hours + 24.0 : hours;
}

void ReadSkySource(const std::string& directory, SkySource& source) {
  // The readers only add to the source, so it is emptied first. A Failure part way leaves it
  // holding what was read up to then.
  source = SkySource{};
  ReadStars(directory + "/stars.14.json", source);
  ReadIdentities(directory + "/starnames.json", source);
  ReadFigures(directory + "/constellations.lines.json", directory + "/constellations.json", source);
  ReadBorders(directory + "/constellations.borders.json", source);
  ReadMilkyWay(directory + "/milkyway.json", source);
}

}  // namespace traseu::data
