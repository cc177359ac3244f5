#pragma once
#include <utility>
#include <vector>

#include "sky_source.h"

namespace traseu::data {

// A constellation figure as a graph: distinct vertices (sky positions, compared exactly) and
// the undirected segments between them, each pair once, no segment from a vertex to itself.
struct FigureGraph {
  std::vector<SkyPoint> vertices;
  std::vector<std::pair<int, int>> segments;  // vertex indices
};

// The summed angular length of the segments, degrees.
double FigureLength(const FigureGraph& graph);

// Angular distance between two sky points, degrees.
double Separation(const SkyPoint& a, const SkyPoint& b);

// The index of the vertex at point, added when new.
int AddVertex(FigureGraph& graph, const SkyPoint& point);

// Adds the segment a-b unless a and b are the same point or the segment is there already.
void AddSegment(FigureGraph& graph, const SkyPoint& a, const SkyPoint& b);

// Vertex degrees, one per vertex.
std::vector<int> Degrees(const FigureGraph& graph);

// Marks a pen lift in a walk: the figure file gets a point far off every chart there, so that
// the program's length test leaves out both segments to and from it.
constexpr int kPenUp = -1;

// The figure as one walk in drawing order: vertex indices, with kPenUp between strokes that
// do not meet. Every segment is drawn at least once and the walk has as few points as
// possible: within a connected part, a segment is drawn a second time (retraced) to reach the
// next unvisited one where that costs at most two points, and the pen is lifted where a retrace
// would cost more (a lift costs two points, the far point and the restart); each part after
// the first costs one far point more. At equal cost the walk retraces rather than lifts.
// Throws Failure for a part with more than 20 vertices of odd degree.
void WalkFigure(const FigureGraph& graph, std::vector<int>& walk);

// Where the program writes the name of a walked figure, in sky terms: the mean of the first
// point and of the end of every drawn segment (a segment to or from a pen lift is not drawn),
// retraced points counted each time. Right ascension and declination map linearly to pixels
// within a strip or a field, so this is the name's place up to rounding.
SkyPoint NamePoint(const FigureGraph& graph, const std::vector<int>& walk);

// Counts of a walk: points drawn again (retraced), and pen lifts.
struct WalkCounts {
  int retraced = 0;
  int penUps = 0;
};
WalkCounts CountWalk(const std::vector<int>& walk);

}  // namespace traseu::data
