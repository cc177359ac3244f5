#pragma once
#include <string>
#include <vector>

#include "sky/sky_place.h"

namespace traseu {

// The Milky Way (milkyway.txt): the outlines of its brightness levels, level 1 the faint outer
// outline and the higher levels the brighter parts within it (5 levels in the committed file),
// each level a set of rings. Each ring is closed: its last point joins its first.
//
// The area of a level is where a point is inside an odd number of that level's rings, a point
// being inside a ring when the meridian arc from it north to the celestial pole crosses the ring
// an odd number of times (neither pole lies in any level). In the committed file two rings of
// level 1 go all the way round the sky, the band's northern and southern edges; the other rings
// are loops, the holes (dark clouds) and islands of their level.
//
// The file, in the frame of sky/sky_text_format.h: the header "milkyway EQUINOX", then for each
// ring a record "ring LEVEL COUNT" (COUNT 3 or more) followed by COUNT place lines.
struct MilkyWayRing {
  int level = 0;
  std::vector<SkyPlace> points;
};

struct MilkyWay {
  double equinox = 0;               // Julian year of the positions (2000 for the committed file)
  std::vector<MilkyWayRing> rings;  // by level, as the source gives them
};

// Reads the Milky Way file at path. Throws Failure naming the file ("fisierul Caii Lactee") when
// it is missing, unreadable, cut short or holds anything but the records above.
MilkyWay ReadMilkyWay(const std::string& path);

}  // namespace traseu
