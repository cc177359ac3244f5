#pragma once
#include <string>
#include <vector>

#include "figure_walk.h"

namespace traseu::data {

// The limits of the program's figure reader: lines in a file (headers and "gata!" included),
// headers (with "gata!"), points a figure (its count has two columns).
constexpr int kFileLineLimit = 1000;
constexpr int kFileHeaderLimit = 90;
constexpr int kFigurePointLimit = 99;

// Where the walk lifts the pen: far outside every chart in both layouts (right ascension 99h
// lands thousands of pixels left of the band and of any field up to 24h wide), so the
// segments to and from it fail the reader's length test and are not drawn.
constexpr double kPenUpAlpha = 99.0;
constexpr double kPenUpDelta = 99.0;

// One figure of a figure file.
struct FigurePlan {
  std::string label;  // for reports: the source designator, with the strip for band pieces
  std::string name;   // as written, at most 15 characters; empty for the extra band pieces
  FigureGraph graph;
  std::vector<int> walk;  // from WalkFigure
};

// A segment left out to keep within the limits.
struct DroppedSegment {
  std::string label;
  SkyPoint a;
  SkyPoint b;
  double length = 0;  // degrees
};

// Lines that the figures take in a file: a header and the points of each, and "gata!".
int FileLines(const std::vector<FigurePlan>& figures);

// Walks every figure and, while a figure has more than 99 points or the file more than 1000
// lines, drops the shortest end segment (one with a vertex that no other segment touches, not
// a part of its own, and never leaving a figure with one segment) of that figure, or of all
// figures, and walks that figure again.
// Appends what it dropped. Throws Failure when there are more than 90 headers or nothing left
// to drop.
void FitFigureLimits(std::vector<FigurePlan>& figures, std::vector<DroppedSegment>& dropped);

// A coordinate moved off zero by the least step that a point line shows (0.000001), away from
// zero, so that the reader neither skips the point nor takes it for a header.
double AwayFromZero(double value);

// Writes the figures and the closing "gata!" header to path in the fixed columns of the figure
// files. Returns the number of coordinates moved off zero. Throws Failure when the file cannot
// be written or a line cannot be formatted.
int WriteFigureFile(const std::vector<FigurePlan>& figures, const std::string& path);

}  // namespace traseu::data
