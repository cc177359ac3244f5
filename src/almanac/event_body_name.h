#pragma once
#include <string>

namespace traseu::almanac {

// The name the events table gives a close approach's body: the proper name of a star brighter
// than magnitude 1.5 by its catalogue designation ("alf Leo" gives "Regulus"), a planet in a
// sentence ("VENUS" gives "Venus"); any other body as it is. The one lookup of star names for
// the events.
std::string EventBodyName(const std::string& body);

}  // namespace traseu::almanac
