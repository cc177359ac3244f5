/*
 * Cuts figures down until they fit the limits of the figure file, then writes them as fixed-column
 * text. FitFigureLimits fills in each walk and sheds segments, first figure by figure, then over
 * the whole file. WriteFigureFile takes counts and points from the walks, so it has to run after
 * that, and a change to a graph needs WalkFigure again, as Drop does.
 */
#include "figure_file.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "base/failure.h"
#include "sky/figure_format.h"

namespace traseu::data {

namespace {

// A figure is never cut down to a single segment: Equuleus or Antlia would be unrecognisable.
constexpr std::size_t kFewestSegmentsKept = 2;

// The shortest end segment of a figure: its index, or -1 when the figure has none or is too
// small to lose one.
int ShortestEndSegment(const FigureGraph& graph, double& length) {
  const std::vector<int> degree = Degrees(graph);
  int best = -1;
  if (graph.segments.size() <= kFewestSegmentsKept) return best;
  for (std::size_t s = 0; s < graph.segments.size(); ++s) {
    const auto [a, b] = graph.segments[s];
    // An end segment has exactly one vertex of degree 1. In a chain 0-1-2-3 the segments 0-1 and
    // 2-3 qualify and 1-2 does not; a detached pair has degree 1 at both ends and is passed over,
    // so no part of a figure vanishes.
    if ((degree[a] == 1) == (degree[b] == 1)) continue;  // inner, or a part of its own
    const double l = Separation(graph.vertices[a], graph.vertices[b]);
    // length is read only once best is set, so the caller's starting value does not matter; among
    // equal lengths the lowest index wins.
    if (best < 0 || l < length) {
      best = static_cast<int>(s);
      length = l;
    }
  }
  return best;
}

// The vertices stay in the graph even when no segment uses them any more, which keeps the indices
// in the other segments valid. The walk is redone because the limits are checked against its size.
void Drop(FigurePlan& figure, int segment, double length, std::vector<DroppedSegment>& dropped) {
  const auto [a, b] = figure.graph.segments[static_cast<std::size_t>(segment)];
  dropped.push_back({figure.label, figure.graph.vertices[a], figure.graph.vertices[b], length});
  figure.graph.segments.erase(figure.graph.segments.begin() + segment);
  WalkFigure(figure.graph, figure.walk);
}

}  // namespace

int FileLines(const std::vector<FigurePlan>& figures) {
  int lines = 1;  // "gata!"
  // Walks of 10 and 7 entries give 1 + 11 + 8 = 20 lines; pen lifts count, as each is written as a
  // point line.
  for (const auto& figure : figures) lines += 1 + static_cast<int>(figure.walk.size());
  return lines;
}

void FitFigureLimits(std::vector<FigurePlan>& figures, std::vector<DroppedSegment>& dropped) {
  // The added 1 is the closing header: 89 figures pass, 90 do not.
  if (static_cast<int>(figures.size()) + 1 > kFileHeaderLimit) {
    throw Failure(std::to_string(figures.size()) + " figuri: prea multe pentru " +
                  std::to_string(kFileHeaderLimit) + " de antete");
  }
  for (auto& figure : figures) WalkFigure(figure.graph, figure.walk);
  for (auto& figure : figures) {
    while (static_cast<int>(figure.walk.size()) > kFigurePointLimit) {
      double length = 0;
      const int segment = ShortestEndSegment(figure.graph, length);
      if (segment < 0) throw Failure("figura " + figure.label + " nu incape in 99 de puncte");
      Drop(figure, segment, length, dropped);
    }
  }
  // Both ends of the search are repeated after each drop, since losing one end segment can expose
  // a new one and changes that figure's walk. Every round removes a segment or throws, so the loop
  // ends.
  while (FileLines(figures) > kFileLineLimit) {
    FigurePlan* shortest = nullptr;
    int shortestSegment = -1;
    double shortestLength = 0;
    for (auto& figure : figures) {
      double length = 0;
      const int segment = ShortestEndSegment(figure.graph, length);
      if (segment >= 0 && (shortest == nullptr || length < shortestLength)) {
        shortest = &figure;
        shortestSegment = segment;
        shortestLength = length;
      }
    }
    if (shortest == nullptr) throw Failure("figurile nu incap in 1000 de linii");
    Drop(*shortest, shortestSegment, shortestLength, dropped);
  }
}

double AwayFromZero(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  // Tests the printed text, not the number: 0.0000004 prints as 0.000000 and becomes 0.000001,
  // while 0.000002 is returned as it is. signbit also tells a negative zero, which goes to
  // -0.000001.
  if (std::strtod(text, nullptr) != 0.0) return value;
  return std::signbit(value) ? -0.000001 : 0.000001;
}

int WriteFigureFile(const std::vector<FigurePlan>& figures, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Failure("nu pot scrie " + path);
  int moved = 0;
  char line[kFigureLineBuffer];
  const auto fail = [&](const std::string& what) { throw Failure(path + ": " + what); };
  for (const auto& figure : figures) {
    if (!FormatFigureHeader(figure.name.c_str(), static_cast<int>(figure.walk.size()), line)) {
      fail("antetul figurii " + figure.label + " nu se poate scrie");
    }
    out << line << '\n';
    for (const int v : figure.walk) {
      SkyPoint point{kPenUpAlpha, kPenUpDelta};
      // kPenUp marks a lift and is no vertex index, so it must be checked before the lookup.
      if (v != kPenUp) point = figure.graph.vertices[static_cast<std::size_t>(v)];
      const double alpha = AwayFromZero(point.alpha);
      const double delta = AwayFromZero(point.delta);
      // Each comparison adds 0 or 1, so a point with both coordinates at zero counts twice.
      moved += (alpha != point.alpha) + (delta != point.delta);
      if (!FormatFigurePoint(alpha, delta, line)) fail("un punct al figurii " + figure.label);
      out << line << '\n';
    }
  }
  FormatFigureHeader("gata!", 0, line);
  out << line << '\n';
  out.close();
  if (!out) throw Failure("nu pot scrie " + path);
  return moved;
}

}  // namespace traseu::data
