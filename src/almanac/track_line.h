#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"

namespace traseu::almanac {

// The planet's track on the almanac page: a smooth line through the stepped dates.

// Sizes at A4, mm (times the layout's scale).
constexpr double kTrackLine = 1.0 * kMmPerPoint;  // the track line's width
constexpr double kDayTickHalf = 0.6;              // half the length of a tick on the 11th or 21st
constexpr double kDayTickLine = 0.4 * kMmPerPoint;

// A chord of the drawn track: its ends, which run of the line it belongs to, and how far along
// that run it starts (mm).
struct TrackPiece {
  Point a, b;
  int run = 0;
  double along = 0;
};

// Adds to item (a path) a smooth curve through every point of run (Catmull-Rom, as cubic Bezier
// pieces): it passes through each point exactly, a curve end at each, and turns with the
// neighbours; the ends of the run take themselves as their missing neighbours.
void SmoothThrough(PageItem& item, const std::vector<Point>& run);

// The curve pieces of item (from SmoothThrough) as drawn, four chords each, appended to pieces
// as the run numbered run, along measured from the item's first point.
void AppendChords(const PageItem& item, int run, std::vector<TrackPiece>& pieces);

// Draws the track of content on c.page, one path a run of the line (SkyRuns), clipped to the
// frame: a curve through every point exactly (Catmull-Rom as cubic Bezier pieces), lighter and
// dashed where the planet stands near the Sun (AddTrackRun, NearSunSpans); with dots a
// bead 1.5 line widths wide on every stepped date, in the labels' colour. Appends the line as
// drawn to pieces, each curve piece as four chords, run by run.
void AddTrackLine(const Furnishing& c, const SkyContent& content, bool dots,
                  std::vector<TrackPiece>& pieces);

// Draws the small ticks across the track on the 11th and the 21st of every month, each on the
// first stepped date at or after 0h of its day (as the month marks stand), when that point
// lies in a frame rectangle and carries no month mark and no other small tick: kDayTickHalf
// each side of the point, square to the drawn line there (its nearest chord of pieces), all
// in one path of the Track layer in the labels' colour, clipped to the frame. Adds every tick
// to clutter's segments.
void AddDayTicks(const Furnishing& c, const SkyContent& content,
                 const std::vector<TrackPiece>& pieces, Clutter& clutter);

}  // namespace traseu::almanac
