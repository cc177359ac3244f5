#pragma once
#include <vector>

#include "sky/sky_place.h"

namespace traseu::almanac {

// The ecliptic of the stars' equinox as places every half degree of longitude, 0 to 360
// (721 places, the last the first again): obliquity 23.4392911 degrees (IAU 2006 at J2000).
std::vector<SkyPlace> EclipticPlaces();

}  // namespace traseu::almanac
