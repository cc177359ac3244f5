#pragma once
#include <vector>

#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"

namespace traseu::almanac {

// The key of the almanac page, one compact block in the Key layer: in its first two columns
// what the marks mean, in words ("1.3 = 1 martie"; the month tick and the small ticks on a
// piece of track; the ecliptic, the constellation boundaries and the Milky Way each by a short
// sample of itself), three rows a column; in the third the star discs at whole magnitudes,
// each with its number under it ("−1" with a true minus), under the word "magnitudine"; and
// when the page shows any, a fourth row ending at the block's right with the year's events'
// symbols and the near-Sun dashes (AddEventKey), the block widened leftwards when it is longer.

// The whole magnitudes the key shows for a page of stars to the limit: from the brightest
// star's magnitude rounded to the nearest whole number (the limit's whole part when there is
// no star) up to the limit's whole part, at most 16 of them.
std::vector<int> KeyMagnitudes(const std::vector<SkyStar>& stars, double limit);

// Draws the key of content's page and gives its box, mm. It stands right-aligned at the top
// of the title's room when it begins kTitleKeyGap right of titleRight (where the title ends
// with its subtitle on two lines, TitleRight); else, on a field with room for it under the
// scale, right-aligned under the frame; else at the top right of the title's room all the
// same, where the subtitle shrinks beside it.
Box AddKey(const Furnishing& c, const SkyContent& content, double titleRight);

}  // namespace traseu::almanac
