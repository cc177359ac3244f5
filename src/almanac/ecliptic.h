#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "sky/sky_place.h"

namespace traseu::almanac {

// The ecliptic of the stars' equinox on the almanac page, and its name.

// Sizes at A4, mm (times the layout's scale).
constexpr double kEclipticLine = 0.4 * kMmPerPoint;  // the dashed line's width
constexpr double kEclipticDash = 1.2;                // its dashes and gaps
constexpr double kEclipticNameSize = 6.0;            // points

// The ecliptic of the stars' equinox as places every half degree of longitude, 0 to 360
// (721 places, the last the first again): obliquity 23.4392911 degrees (IAU 2006 at J2000).
std::vector<SkyPlace> EclipticPlaces();

// The ecliptic (EclipticPlaces) as runs of page points (SkyRuns): a run may reach past the
// frame, which the clip ends on its edge.
std::vector<std::vector<Point>> EclipticRuns(const Furnishing& c);

// Writes "ecliptica" once in every frame rectangle the ecliptic crosses (a field's frame, each
// strip of the band), horizontal, in the ecliptic's colour, beside the line near where it meets
// the rectangle's edge: the first place going in along the line from any crossing, every
// 0.5 mm up to 40 mm, above the line or else below it, that stands inside the rectangle with
// kClearance to spare, keeps 0.4 mm off the ecliptic and is clear of clutter (kClearance,
// kTextGap). None where no such place is found. Each name drawn joins clutter's boxes. The
// text is a Names item, so that it is kept and measured as the constellation names are.
void AddEclipticName(const Furnishing& c, Clutter& clutter);

}  // namespace traseu::almanac
