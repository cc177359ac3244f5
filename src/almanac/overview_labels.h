#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/overview_tracks.h"
#include "almanac/page_furniture.h"

namespace traseu::almanac {

// The texts on the overview's tracks: each planet's name at the start of its track, and the
// number of each month beside its tick where there is room. A text goes only where it is
// clear (Clear, with kClearance and kTextGap) of every track and tick, of the bright stars, of
// the texts placed before it, inside the frame; a number with no such place is left out.

// What the placement found.
struct OverviewReport {
  int planetNames = 0;     // names drawn at a track's start
  int monthNumbers = 0;    // numbers drawn
  int numbersDropped = 0;  // numbers of shown ticks with no clear place
};

// Sizes at A4, points (times the layout's scale).
constexpr double kPlanetNameSize = 6.5;
constexpr double kMonthNumberSize = 5.5;

// Adds the names, then the numbers, planet by planet (Mercury first), in the Labels layer and
// each planet's labels group, in its style's text colour; their boxes join clutter.
//   A name stands within 8 mm of the track's first point inside the frame, at the place of
// least cost: its distance from the point, 2 mm more ahead of the point the way the track runs,
// 3 mm more with another planet's track within 1.5 mm; with no clear place there, near the
// points 10, 20, ... days on, up to 90 days.
//   A number stands within 3.5 mm of its tick's point and at least the tick's half length and
// 0.25 mm from it, nearer to it than to any other tick by 0.3 mm, at the place of least cost:
// its distance, 1.5 mm more the more it lies along the track instead of across it, 2 mm more
// with another planet's track within 1.2 mm.
void PlaceOverviewLabels(const Furnishing& c, const std::vector<OverviewTrack>& tracks,
                         Clutter& clutter, OverviewReport& report);

}  // namespace traseu::almanac
