#pragma once
#include <string>
#include <vector>

#include "sky/sky_place.h"

namespace traseu {

// The constellation boundaries (boundaries.txt): every stretch of boundary shared by two
// constellations, once. The IAU boundaries run along meridians and parallels of the equator and
// equinox of B1875.0; in the file's equinox those are curves, so the points follow them closely
// (no two neighbours more than 1 degree apart along the boundary): the drawer joins the points
// of a line in order with straight segments and draws nothing between lines.
//
// The file, in the frame of sky/sky_text_format.h: the header "boundaries EQUINOX", then for each
// line a record "And Lac 12" (the two constellations' abbreviations, then the number of points,
// 2 or more) followed by that many place lines.
struct BoundaryLine {
  std::string first;   // IAU abbreviations of the two constellations ("And", "Lac"); Serpens'
  std::string second;  // two parts are both "Ser"
  std::vector<SkyPlace> points;
};

struct Boundaries {
  double equinox = 0;  // Julian year of the positions (2000 for the committed file)
  std::vector<BoundaryLine> lines;
};

// Reads the boundaries file at path. Throws Failure naming the file ("fisierul de granite")
// when it is missing, unreadable, cut short or holds anything but the records above (a count
// that runs past the end, a bad place, a header out of place).
Boundaries ReadBoundaries(const std::string& path);

}  // namespace traseu
