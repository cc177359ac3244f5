#pragma once

namespace traseu {

// The planets of the chart, numbered as the dialog asks for them: 1 Mercury ... 7 Neptune.
constexpr int kFirstPlanet = 1;
constexpr int kLastPlanet = 7;

// The planet as the chart's title names it: "MERCUR", "VENUS", "MARTE", "JUPITER", "SATURN",
// "URANUS", "NEPTUN" for 1..7; nullptr for any other number.
const char* PlanetName(int planet);

// The planet's name in a sentence ("Mercur" ... "Neptun") and in file names ("mercur" ...
// "neptun"); nullptr for a number outside 1..7.
const char* PlanetProseName(int planet);
const char* PlanetFileName(int planet);

}  // namespace traseu
