/*
 * Maps each event kind to the fixed word that stands for it in the events file; the words are file
 * format, so changing one changes what readers of the file meet.
 */
#include "ephemeris/planet_event.h"

namespace traseu {

const char* EventKindName(EventKind kind) {
  switch (kind) {
    case EventKind::Conjunction:
      return "conjunction";
    case EventKind::InferiorConjunction:
      return "inferior-conjunction";
    case EventKind::SuperiorConjunction:
      return "superior-conjunction";
    case EventKind::Opposition:
      return "opposition";
    case EventKind::GreatestElongationEast:
      return "greatest-elongation-east";
    case EventKind::GreatestElongationWest:
      return "greatest-elongation-west";
    case EventKind::StationRetrograde:
      return "station-retrograde";
    case EventKind::StationDirect:
      return "station-direct";
    case EventKind::CloseApproach:
      return "close-approach";
    case EventKind::NearSunBegins:
      return "near-sun-begins";
    case EventKind::NearSunEnds:
      return "near-sun-ends";
    // Month leaves the switch for the final return, which also gives every path a value; with no
    // default label, compilers can warn when a new kind has no case.
    case EventKind::Month:
      break;
  }
  return "month";
}

}  // namespace traseu
