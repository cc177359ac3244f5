#pragma once
#include <vector>

#include "ephemeris/event_search.h"

namespace traseu {

// The elongation under which the planet is taken to be lost in the Sun's glare, degrees.
constexpr double kNearSunElongation = 15.0;

// The instants among the samples (TT, evenly spaced) where the planet's apparent elongation
// from the Sun crosses limit degrees: near-sun-begins going below it, near-sun-ends coming back
// above, refined to kEventTimeTolerance. Events in time order.
std::vector<FoundEvent> FindNearSun(int planet, const std::vector<ApparentSample>& samples,
                                    double limit = kNearSunElongation);

}  // namespace traseu
