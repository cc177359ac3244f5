#pragma once

#include "almanac/clutter.h"
#include "almanac/page_furniture.h"
#include "almanac/placement_report.h"
#include "almanac/sky_content.h"

namespace traseu::almanac {

// The constellation names on the almanac page.

// Places the name of every named figure of content (when the names are asked for) on c.page,
// 6 points, centred at first on the middle of the figure's name points that lie in the frame,
// then moved to the place within 12 mm (rings 0.5 mm apart) inside the frame with kClearance to
// spare and clear of clutter of least cost: its distance from the middle, and 6 mm for each star
// disc of any size (clutter's soft discs) within kDiscClearance. A figure with no name point in
// the frame gets no name; one with no clear place is dropped (report.namesDropped). Each name
// drawn (report.names) joins clutter's boxes, 1.5 mm wider each side across. Sizes at A4, times
// the layout's scale.
void PlaceNames(const Furnishing& c, const SkyContent& content, Clutter& clutter,
                PlacementReport& report);

}  // namespace traseu::almanac
