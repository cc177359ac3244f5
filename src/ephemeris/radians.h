#pragma once
#include <numbers>

namespace traseu {

// Degrees to radians, degrees times pi / 180, for the ephemeris's sines, cosines and
// arctangents. Takes the angle unreduced (tens of thousands of degrees are normal here).
constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Radians to degrees, times 180 / pi.
constexpr double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace traseu
