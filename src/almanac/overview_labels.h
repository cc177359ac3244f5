#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/overview_tracks.h"
#include "almanac/page_furniture.h"

namespace traseu::almanac {

// The texts on the overview's tracks: each planet's name at the start of its track and again
// along it, and the number of each month beside its tick where there is room. A text goes only
// where it is clear of every track and tick, of the bright stars and of the texts placed before
// it, inside the frame (PlaceTrackText); one with no such place is left out.

// What the placement found.
struct OverviewReport {
  int planetNames = 0;     // names drawn at a track's start
  int namesAlong = 0;      // names drawn again along a track
  int monthNumbers = 0;    // numbers drawn
  int numbersDropped = 0;  // numbers of shown ticks with no clear place
};

// Sizes at A4 (times the layout's scale).
constexpr double kPlanetNameSize = 6.5;   // points, bold
constexpr double kNameAlongSize = 5.5;    // points, bold
constexpr double kMonthNumberSize = 5.5;  // points
constexpr double kNameEvery = 70;         // mm of drawn track between a planet's names
constexpr double kCrowded = 2.5;          // mm: another track this near a tick

// The planet's initial as its month numbers carry it where tracks crowd: Me, V, Ma, J, S, U, N
// for 1..7; empty for another number.
const char* PlanetInitial(int planet);

// Adds, planet by planet (Mercury first) in the Labels layer and each planet's labels group, in
// its style's text colour, and adds their boxes to clutter:
//   first each name within 8 mm of the track's first point inside the frame: cost its distance,
// 2 mm more ahead of the point, 3 mm more with another planet's track within 1.5 mm; with no
// clear place there, near the points 10, 20, ... days on, up to 90 days;
//   then each month's number (the initial before it when another planet's track passes within
// kCrowded of the tick) within 3.5 mm of its tick's point and at least the tick's half length
// and 0.25 mm from it, apart from the other ticks: cost its distance, 1.5 mm more the more it
// lies along the track instead of across it, 2 mm more with another track within 1.2 mm;
//   then the name again each time kNameEvery of drawn track has passed since the last one,
// within 4 mm of a point of the next 25 mm of track that lies 40 mm or more from the planet's
// other names, never as near another planet's track as its own: cost as for a number.
void PlaceOverviewLabels(const Furnishing& c, const std::vector<OverviewTrack>& tracks,
                         Clutter& clutter, OverviewReport& report);

}  // namespace traseu::almanac
