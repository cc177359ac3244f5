#pragma once
#include <vector>

#include "ephemeris/event_search.h"

namespace traseu {

// The planet's stations among the samples (TT, evenly spaced): the instants where its apparent
// ecliptic longitude of date stops, each a maximum (station-retrograde: the planet turns back
// west) or a minimum (station-direct) of the longitude, refined to kEventTimeTolerance by
// Brent's minimisation on the three samples around it. Events in time order.
std::vector<FoundEvent> FindStations(int planet, const std::vector<ApparentSample>& samples);

}  // namespace traseu
