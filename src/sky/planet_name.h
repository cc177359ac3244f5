#pragma once

namespace traseu {

// The planet as the chart names it: "MERCUR", "VENUS", "MARTE", "JUPITER", "SATURN", "URANUS",
// "NEPTUN" for 1..7; nullptr for any other number.
const char* PlanetName(int planet);

}  // namespace traseu
