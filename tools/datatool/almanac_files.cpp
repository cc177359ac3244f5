/*
 * Turns the parsed sky source into three text files and prints a one-line summary of each on
 * stdout. Each writer builds all its lines in memory, the keyword or header line first and the end
 * mark last, and only then hands them to WriteLines, so a Failure thrown while the lines are built
 * leaves that file's path untouched. The files are made one after another: a failure in a later
 * one leaves the earlier ones already written.
 */
#include "almanac_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <set>
#include <vector>

#include "base/failure.h"
#include "base/output_file.h"
#include "boundary_trace.h"
#include "catalogue.h"
#include "sky/sky_text_format.h"

namespace traseu::data {

namespace {

// Writes lines, each with its line end, to path whole (temporary, then rename).
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteOutputWhole(path.c_str(), "datele nu pot fi scrise in fisierul", [&](OutputFile& file) {
    for (const std::string& line : lines) {
      if (std::fputs(line.c_str(), file.stream) < 0 || std::fputc('\n', file.stream) < 0) {
        // Kept at once, since later library calls may change errno.
        file.error = errno;
        return false;
      }
    }
    return true;
  });
}

void WriteNames(const SkySource& source, const std::string& path) {
  std::vector<std::pair<int, std::string>> named;
  int fainter = 0;
  for (const SourceStar& star : source.stars) {
    const auto identity = source.identities.find(star.hip);
    if (identity == source.identities.end() || identity->second.name.empty()) continue;
    // The same negated test as in WriteCatalogue, so names are kept for just the stars that pass
    // there, and a NaN magnitude counts as too faint. The limit itself is out: 8.99 is kept, 9.0
    // is not.
    if (!(star.magnitude < kCatalogueMagnitudeLimit)) {
      ++fainter;
      continue;
    }
    // A name takes the rest of its line, so a line break inside it would split the entry. The cast
    // matters where char is signed: UTF-8 bytes from 0x80 up would be negative and fall under the
    // 0x20 test.
    for (const char c : identity->second.name) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        throw Failure("starnames.json: numele stelei HIP " + std::to_string(star.hip) +
                      " are un caracter de control");
      }
    }
    named.emplace_back(star.hip, identity->second.name);
  }
  // Pairs compare by number first, so 677 comes before 11767; the finished lines sorted as text
  // would put them the other way round.
  std::sort(named.begin(), named.end());
  std::vector<std::string> lines{kStarNamesKeyword};
  for (const auto& [hip, name] : named) lines.push_back(std::to_string(hip) + " " + name);
  lines.push_back(kSkyTextEnd);
  WriteLines(path, lines);
  std::cout << "starnames.txt: " << named.size() << " nume de stele din catalog, " << fainter
            << " stele cu nume mai slabe decat magnitudinea " << kCatalogueMagnitudeLimit
            << " lasate deoparte\n";
}

void WriteBoundaries(const SkySource& source, const Precession& precession, double equinox,
                     const std::string& path) {
  TraceCounts counts;
  // Tracing must come before the precession below: it rotates ICRS places to B1875 to recognise
  // meridians and parallels, and places already turned to another equinox would miss them.
  std::vector<BoundaryTrace> traces = TraceBorders(source.borders, counts);
  std::vector<std::string> lines{SkyHeaderText(kBoundariesKeyword, equinox)};
  std::set<std::string> constellations;
  std::size_t points = 0;
  for (BoundaryTrace& trace : traces) {
    // The count is that of the traced points, added ones included, and so equals the number of
    // place lines that follow.
    lines.push_back(trace.first + " " + trace.second + " " + std::to_string(trace.points.size()));
    constellations.insert(trace.first);
    constellations.insert(trace.second);
    for (SkyPoint& point : trace.points) {
      PrecessPlace(precession, point.alpha, point.delta);
      lines.push_back(SkyPlaceText(point.alpha, point.delta, kBoundaryDecimals));
    }
    points += trace.points.size();
  }
  lines.push_back(kSkyTextEnd);
  WriteLines(path, lines);
  char worst[32];
  // Degrees to arc seconds: an offset of 0.0002 degree prints as 0.72.
  std::snprintf(worst, sizeof worst, "%.2f", counts.worstOffset * 3600);
  std::cout << "boundaries.txt: " << traces.size() << " granite intre " << constellations.size()
            << " constelatii, " << points << " puncte; laturi in B1875: " << counts.meridians
            << " pe meridiane, " << counts.parallels << " pe paralele (cel mult " << worst
            << "\" alaturi), " << counts.rebuilt << " refacute pe paralela lor ("
            << counts.strayPoints << " puncte de forma scoase); " << counts.added
            << " puncte adaugate\n";
}

void WriteMilkyWay(const SkySource& source, const Precession& precession, double equinox,
                   const std::string& path) {
  std::vector<std::string> lines{SkyHeaderText(kMilkyWayKeyword, equinox)};
  // A set, because several rings may share a level: rings of levels 1, 1 and 2 are reported as 2
  // levels.
  std::set<int> levels;
  std::size_t points = 0;
  for (const SourceRing& ring : source.milkyWay) {
    lines.push_back(std::string(kMilkyWayRingKeyword) + " " + std::to_string(ring.level) + " " +
                    std::to_string(ring.points.size()));
    levels.insert(ring.level);
    // Taken by value, since source is const and must keep its positions as read.
    for (SkyPoint point : ring.points) {
      PrecessPlace(precession, point.alpha, point.delta);
      lines.push_back(SkyPlaceText(point.alpha, point.delta, kMilkyWayDecimals));
    }
    points += ring.points.size();
  }
  lines.push_back(kSkyTextEnd);
  WriteLines(path, lines);
  std::cout << "milkyway.txt: " << source.milkyWay.size() << " inele in " << levels.size()
            << " niveluri, " << points << " puncte\n";
}

}  // namespace

void WriteAlmanacFiles(const SkySource& source, const Precession& precession, double equinox,
                       const std::string& directory) {
  WriteNames(source, directory + "/starnames.txt");
  WriteBoundaries(source, precession, equinox, directory + "/boundaries.txt");
  WriteMilkyWay(source, precession, equinox, directory + "/milkyway.txt");
}

}  // namespace traseu::data
