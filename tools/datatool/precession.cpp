/*
 * Moves star and figure positions in place through the same routine, so a figure point equal to a
 * star's position stays equal to it.
 */
#include "precession.h"

namespace traseu::data {

void PrecessSource(const Precession& precession, SkySource& source) {
  if (precession.identity) return;
  for (auto& star : source.stars)
    PrecessPlace(precession, star.position.alpha, star.position.delta);
  for (auto& figure : source.figures) {
    for (auto& line : figure.lines) {
      for (auto& point : line) PrecessPlace(precession, point.alpha, point.delta);
    }
  }
}

}  // namespace traseu::data
