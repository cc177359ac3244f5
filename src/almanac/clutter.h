#pragma once
#include <cstddef>
#include <limits>
#include <vector>

#include "almanac/box_grid.h"
#include "almanac/page.h"
#include "almanac/page_layout.h"

namespace traseu::almanac {

// What the constellation names and the date labels keep off, and the test of a place for them.

// Room kept around texts, mm at A4 (times the layout's scale).
constexpr double kClearance = 0.35;  // from the track, the ticks and the star discs
constexpr double kTextGap = 1.0;     // between two texts
// From the ink of every star disc, faint ones too, where a place within reach allows: a cost
// in the placements, not a rule, so that texts still find places among the faintest stars.
constexpr double kDiscClearance = 0.4;

// The things of the page a text keeps off, mm: track chords and ticks as segments a-b (kept
// off by trackHalf more, half the track's width), star discs (centre, radius including the
// halo), and the boxes of the texts placed so far; and every star disc (centre, the ink's
// radius) as a soft obstacle, which Crowding counts. The grids file the first segIndexed
// segments, discIndexed discs and softIndexed soft discs (IndexClutter), which Near, Clear and
// Crowding look up through them, the rest one by one: segments and discs of either kind may be
// added after IndexClutter, but not changed or taken away. softCentreGrid files the same soft
// discs by their centres alone, each in one cell, for Crowding's counts; softReach is the
// largest of their radii.
struct Clutter {
  double trackHalf = 0;
  std::vector<Point> segA, segB;
  std::vector<Point> discCentre;
  std::vector<double> discRadius;
  std::vector<Box> boxes;
  std::vector<Point> softCentre;
  std::vector<double> softRadius;
  BoxGrid segGrid, discGrid, softGrid, softCentreGrid;
  double softReach = 0;
  std::size_t segIndexed = 0;
  std::size_t discIndexed = 0;
  std::size_t softIndexed = 0;
};

// Files every segment (by its bounding box), every disc and every soft disc (centre and radius)
// of c in its grids.
void IndexClutter(Clutter& c);

// The part of c that can meet a box lying within region, trackHalf kept: region grown by
// trackHalf and kClearance (and boxes by kTextGap more), both as at A4, not scaled; soft
// discs within 1 mm of it. Each kind in c's order; indexed when it holds many.
Clutter Near(const Clutter& c, const Box& region);

// How many of near's soft discs come closer to box than clearance (mm) from their ink, counted
// up to enough: a caller that only compares the count with a bound stops there.
int Crowding(const Clutter& near, const Box& box, double clearance,
             int enough = std::numeric_limits<int>::max());

// True when box keeps near's segments at trackHalf + clearance, its discs at clearance and its
// boxes at textGap (mm). A segment exactly at its distance is in the way; a disc or a box exactly
// at its distance is clear.
bool Clear(const Clutter& near, const Box& box, double clearance, double textGap);

// The frame rectangle of layout that holds box with room (mm) to spare on every side (edges
// included), or nullptr when none does.
const Box* HoldingFrame(const PageLayout& layout, const Box& box, double room);

}  // namespace traseu::almanac
