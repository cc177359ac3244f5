#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/overview_tracks.h"
#include "almanac/page_furniture.h"

namespace traseu::almanac {

// Where a text of the overview goes near a point of its planet's track: the clear place of
// least cost among a grid of places.

// What a text wants of its place, mm at the page's size; costs in mm of distance.
struct TextWant {
  Point point;           // what it belongs to
  Point forward;         // the track's way there (zero: none)
  Point across;          // square to the track there (zero: none)
  double least = 0;      // its box stays at least this far from point ...
  double reach = 0;      // ... and at most this far
  double step = 0;       // the grid's spacing (the box's centre on it, with point a node)
  double ahead = 0;      // cost of a place ahead of the point the way the track runs (the centre
                         // within about 70 degrees of forward)
  double along = 0;      // cost times how far the place's direction turns from across
  double otherNear = 0;  // another planet's track passes within this of the box ...
  double otherCost = 0;  // ... at this cost
  // Refused: a place as near (within 0.3 mm) to another shown tick as to point, or with
  // another planet's track as near to it as point is.
  bool apartFromTicks = false;
  bool ownNearest = false;
};

// Moves item (a text, its box measured) so that its box stands at the place of least cost for
// want of the planet among the places whose box lies within reach and at least least from
// want.point, inside a frame rectangle with kClearance to spare, clear of clutter (Clear with
// kClearance and kTextGap) and not refused; false, the item unmoved, when there is none. The
// other planets are those of tracks not numbered planet.
bool PlaceTrackText(const Furnishing& c, const std::vector<OverviewTrack>& tracks,
                    const Clutter& clutter, int planet, const TextWant& want, PageItem& item);

// True when a track of another planet than planet passes within distance of p.
bool OtherTrackNear(const std::vector<OverviewTrack>& tracks, int planet, Point p, double distance);

}  // namespace traseu::almanac
