#pragma once
#include <vector>

#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"
#include "almanac/sky_window.h"
#include "almanac/track_line.h"

namespace traseu::almanac {

// The locator inset of a field page (the SVG's locator): in a corner of the frame that the
// track leaves free, a small chart of the sky around the field (the stars brighter than
// kLocatorMagnitude, the figure lines and names, the Milky Way, the ecliptic) with the field's
// outline in the track's colour, so that a reader finds the field from constellations they
// know.

// Sizes, mm at A4 unless told (times the layout's scale).
constexpr double kLocatorShare = 0.2;     // its width, of the paper's width
constexpr double kLocatorSkyWide = 40;    // degrees across, at the least
constexpr double kLocatorSkyHigh = 30;    // degrees up, at the least
constexpr double kLocatorRoom = 8;        // from the track, for its ticks and labels
constexpr double kLocatorDisc = 0.3;      // mm on any paper: the least disc
constexpr double kLocatorNameSize = 5.0;  // points: the figures' names, never under 5 points

// The window of the inset on box: centred on the field's centre, a degree as long across as up
// at the centre, kLocatorSkyWide by kLocatorSkyHigh degrees or twice the field's size where
// that is more (the box's proportions kept); declinations kept within +-89 degrees.
SkyWindow LocatorWindow(const ChartSettings& settings, const Box& box);

// Chooses the inset's box (kLocatorShare of the paper wide, in the frame's proportions of the
// window, 4 : 3) in a corner of the field's frame: of the corners at least kLocatorRoom from
// every piece of the track, the one hiding the fewest stars brighter than kLocatorMagnitude
// (the first of top left, top right, bottom left, bottom right on a tie); with none, the same
// at four fifths and three fifths of the size. False on the band, or when no corner is free.
bool ChooseLocatorBox(const Furnishing& c, const SkyContent& content,
                      const std::vector<TrackPiece>& pieces, Box& box);

// Draws the inset into box (everything within it, in layer Locator, unclipped): the paper,
// the Milky Way, the ecliptic, the figure lines, the field's outline, the discs (at least
// kLocatorDisc across), the figures' names and a border.
void AddLocator(const Furnishing& c, const SkyContent& content, const Box& box);

}  // namespace traseu::almanac
