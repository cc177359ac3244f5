#pragma once
#include <vector>

#include "almanac/page_furniture.h"
#include "almanac/sky_window.h"
#include "sky/milky_way.h"

namespace traseu::almanac {

// The Milky Way on the almanac page: light fills under everything else.

// The colour of level (1 the faint outer outline .. top the densest): from the scheme's
// milkyWayFaint at level 1 to milkyWayDense at top, evenly between.
Colour MilkyWayColour(const Scheme& scheme, int level, int top);

// Fills the Milky Way's levels on the windows into layer, faint to dense, one even-odd filled
// item a level (its rings cut to every window, room mm beyond each box), clipped to the frame
// when clip. Vertices nearer than 0.1 mm (at A4) to the last kept one are left out.
void AddMilkyWayOn(const Furnishing& c, const MilkyWay& milkyWay,
                   const std::vector<SkyWindow>& windows, double room, Layer layer, bool clip);

// The Milky Way on the frame's windows, in its own layer (the SVG's milky-way), clipped to it.
void AddMilkyWay(const Furnishing& c, const MilkyWay& milkyWay);

}  // namespace traseu::almanac
