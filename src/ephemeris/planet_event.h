#pragma once
#include <string>

namespace traseu {

// What happens to the planet: the kinds of rows of the year's table.
enum class EventKind {
  Conjunction,             // Mars..Neptune behind the Sun
  InferiorConjunction,     // Mercury or Venus between the Earth and the Sun
  SuperiorConjunction,     // Mercury or Venus beyond the Sun
  Opposition,              // Mars..Neptune opposite the Sun
  GreatestElongationEast,  // Mercury or Venus farthest east of the Sun (evening)
  GreatestElongationWest,  // ... farthest west (morning)
  StationRetrograde,       // the longitude stops and turns back
  StationDirect,           // ... and turns forward again
  CloseApproach,           // nearest a star or another planet, under 1.5 degrees
  NearSunBegins,           // the elongation falls below 15 degrees
  NearSunEnds,             // ... and rises above it again
  Month,                   // 0h UT on the 1st of a month
};

// The kind's word in the events file: "conjunction", "inferior-conjunction", ...,
// "near-sun-ends", "month".
const char* EventKindName(EventKind kind);

// One row of the year's table.
struct PlanetEvent {
  double julianDayUT = 0;
  EventKind kind = EventKind::Month;
  std::string body;       // the star's designation or the planet's name (MARTE ...) of a close
                          // approach; empty otherwise
  double alpha = 0;       // astrometric right ascension of the planet, hours, catalogue frame
  double delta = 0;       // its declination, degrees
  double separation = 0;  // degrees: the close approach's, or the greatest elongation; NaN else
  double magnitude = 0;   // V
};

}  // namespace traseu
