#pragma once
// The checks of the year's charts beside the label overlaps: where the constellation names
// stand, which figure segments are drawn, on which dates the month marks fall, and what the
// date labels cover of names, bright stars and figure lines. Each check draws the parts it needs
// alone into the program-wide canvas (as scratch) and reads the record; it knows nothing of
// the rules that placed them, so it counts the same way on any version of the chart.
#include <string>
#include <vector>

#include "sky/chart_settings.h"

namespace traseu {

// The point lines of a figure file split into one file per figure (its header, its points and
// a closing "gata!" header), in a scratch directory.
struct FigureFiles {
  std::vector<std::string> paths;
  std::vector<std::vector<double>> alpha;  // per figure, its points
  std::vector<std::vector<double>> delta;
};
bool SplitFigures(const std::string& figurePath, const std::string& dir, FigureFiles& files);

struct NameCounts {
  int figures = 0;
  int visible = 0;  // names with a lit pixel inside the frame
  int outside = 0;  // visible names whose box stands more than 2 pixels from the drawn part of
                    // their figure in the frame
  int cut = 0;      // visible names with lit pixels on or outside the frame as well
  int insideSegments = 0;  // field: segments with both ends inside the field
  int insideDrawn = 0;     // of those, drawn
  int segmentsDrawn = 0;   // segments with a pixel inside the frame
  std::string places;      // "name@x,y;" for each visible name, in file order
};
void CheckNames(const ChartSettings& settings, const FigureFiles& files, NameCounts& counts);

struct MarkCounts {
  int expected = 0;  // marks whose date's point lies on the canvas
  int right = 0;     // drawn there, with the right texts
  int wrong = 0;     // marks drawn anywhere else (or with other texts)
};
// The 13 marks of the chart at the settings' step: month k on the first stepped date at or
// after the 1st, the year-end "31.12" on the first at or after 31 December 0h when that is
// before 1 January of the next year.
void CheckMarks(const ChartSettings& settings, MarkCounts& counts);

struct LabelCover {
  int namePixels = 0;  // label text pixels on name text pixels inside the frame
  int starPixels = 0;  // on symbol pixels of stars brighter than magnitude 3
  int linePixels = 0;  // on figure line pixels
};
void CheckLabelCover(const ChartSettings& settings, const std::string& catalogue,
                     const std::string& figures, LabelCover& cover);

}  // namespace traseu
