#pragma once
#include <vector>

#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"

namespace traseu::almanac {

// The planet's track on the almanac page: a smooth line through the stepped dates.

// The track line's width, mm at A4 (times the layout's scale).
constexpr double kTrackLine = 1.0 * kMmPerPoint;

// A chord of the drawn track: its ends, which run of the line it belongs to, and how far along
// that run it starts (mm).
struct TrackPiece {
  Point a, b;
  int run = 0;
  double along = 0;
};

// Draws the track of content on c.page, one path a run of the line (SkyRuns), clipped to the
// frame: a curve through every point exactly (Catmull-Rom as cubic Bezier pieces), lighter and
// dashed where the planet stands near the Sun (AddTrackRun, NearSunSpans); with dots a
// bead 1.5 line widths wide on every stepped date, in the labels' colour. Appends the line as
// drawn to pieces, each curve piece as four chords, run by run.
void AddTrackLine(const Furnishing& c, const SkyContent& content, bool dots,
                  std::vector<TrackPiece>& pieces);

}  // namespace traseu::almanac
