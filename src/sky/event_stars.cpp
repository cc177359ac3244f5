/*
 * Gathers the bright stars in one catalogue pass: the reader hands each star to a callback, whose
 * context pointer carries the vector being filled.
 */
#include "sky/event_stars.h"

#include "sky/star_record.h"

namespace traseu {

void KeepEventStar(const CatalogueStar& star, std::vector<EventStar>& stars) {
  // The negated comparison also drops a NaN magnitude.
  if (!(star.magnitude < kEventStarMagnitude) || star.record == nullptr) return;
  stars.push_back({star.alpha, star.delta, star.magnitude, StarDesignation(star.record)});
}

std::vector<EventStar> ReadEventStars(const char* path) {
  std::vector<EventStar> stars;
  ReadCatalogue(
      path,
      [](const CatalogueStar& star, void* context) {
        KeepEventStar(star, *static_cast<std::vector<EventStar>*>(context));
      },
      &stars);
  return stars;
}

}  // namespace traseu
