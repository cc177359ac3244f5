/*
 * Maps a planet number to a fixed upper-case string, with a null pointer for numbers that have no
 * case.
 */
#include "sky/planet_name.h"

namespace traseu {

const char* PlanetName(int planet) {
  switch (planet) {
    case 1:
      return "MERCUR";
    case 2:
      return "VENUS";
    case 3:
      return "MARTE";
    case 4:
      return "JUPITER";
    case 5:
      return "SATURN";
    case 6:
      return "URANUS";
    case 7:
      return "NEPTUN";
    default:
      return nullptr;
  }
}

}  // namespace traseu
