#pragma once
#include <vector>

#include "ephemeris/close_approaches.h"
#include "sky/catalogue.h"

namespace traseu {

// The stars of the catalogue whose close approaches the year's events list: those brighter than
// this magnitude (m < 1.5, strictly).
constexpr double kEventStarMagnitude = 1.5;

// Adds star to stars when it is one of them, with its place as the catalogue gives it (hours,
// degrees, on the catalogue's equinox), its magnitude and its designation (StarDesignation;
// star.record must be set, as the catalogue reader sets it).
void KeepEventStar(const CatalogueStar& star, std::vector<EventStar>& stars);

// The event stars of the catalogue at path, in the file's order, by one pass of the catalogue
// reader (which throws Failure for a missing or damaged file).
std::vector<EventStar> ReadEventStars(const char* path);

}  // namespace traseu
