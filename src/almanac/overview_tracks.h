#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/date_marks.h"
#include "almanac/overview_content.h"
#include "almanac/overview_style.h"
#include "almanac/page_furniture.h"
#include "almanac/track_line.h"

namespace traseu::almanac {

// The seven tracks of the overview, each a line of its own style with a small tick across it on
// every month's 1st.

// Half the length of a month's tick across the track, mm at A4 (times the layout's scale).
constexpr double kMonthTickHalf = 0.9;
// The paper-coloured casing each side of a track's line, under it, mm at A4.
constexpr double kCasing = 0.18;

// One planet's track as drawn: what its names and numbers are placed from.
struct OverviewTrack {
  int planet = 0;  // 1..7
  TrackStyle style;
  std::vector<TrackPiece> pieces;  // the line as drawn, chord by chord (TrackPiece)
  DateMarks marks;                 // k = 1..12 the month marks (LocateMarks); 13 not shown
  double step = 1;                 // days between the points
  std::vector<Point> at;           // every stepped point on the page (ProjectOnPage)
  std::vector<int> strip;          // and its strip
  std::vector<bool> inFrame;       // whether a frame rectangle holds it
};

// The unit vector along track at point i, the way it runs: towards the first later point of
// its strip at least 0.5 mm (times scale) away, or else from the last such earlier one; zero
// when there is none.
Point Forward(const OverviewTrack& track, std::size_t i, double scale);

// The SVG groups of planet p's track line ("track-3"), of the casing under it ("casing-3") and
// of its ticks and texts ("ticks-3", "labels-3").
std::string TrackGroup(int planet);
std::string CasingGroup(int planet);
std::string TicksGroup(int planet);
std::string LabelsGroup(int planet);

// Draws on c.page the track of every planet of content in its style (print or screen colours):
// one path a run of the line (SkyRuns), clipped to the frame, a curve through every
// stepped point exactly (SmoothThrough), in the Track layer and the planet's group, over its
// casing (the same paths in the paper's colour, kCasing wider each side); then its month ticks
// (kMonthTickHalf each side, across the line) in its ticks group. The planets are drawn broad
// grey ones first: Jupiter, Uranus, Venus, Mars, Saturn, Neptune, Mercury. Gives each track as
// drawn in tracks (planet order), and adds every chord and tick to clutter's segments with
// trackHalf the widest line's half width and its casing.
void AddOverviewTracks(const Furnishing& c, const OverviewContent& content, bool print,
                       std::vector<OverviewTrack>& tracks, Clutter& clutter);

}  // namespace traseu::almanac
