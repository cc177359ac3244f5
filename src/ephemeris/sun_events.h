#pragma once
#include <vector>

#include "ephemeris/event_search.h"

namespace traseu {

// The planet's meetings with the Sun among the samples (TT, evenly spaced, as SampleApparent
// gives them), each refined to kEventTimeTolerance:
//   - conjunctions, where the apparent ecliptic longitude of date of the planet equals the
//     Sun's: inferior or superior for Mercury and Venus (nearer or farther than the Sun),
//     plain conjunction for Mars..Neptune;
//   - oppositions of Mars..Neptune, the longitudes 180 degrees apart;
//   - greatest elongations of Mercury and Venus: each maximum of the planet - Sun angle, east
//     when the planet's longitude exceeds the Sun's (an evening planet), with the angle in
//     separation (degrees).
// An extremum at the first or the last sample is not seen: the samples reach beyond the year
// for that. Gives the crossings in time order, then the elongations in time order.
std::vector<FoundEvent> FindSunEvents(int planet, const std::vector<ApparentSample>& samples);

}  // namespace traseu
