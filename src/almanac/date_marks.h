#pragma once
#include <array>
#include <string>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"
#include "almanac/track_line.h"

namespace traseu::almanac {

// Where the thirteen date marks stand on the drawn track, and which side of each is its inner
// one: what the ticks and the date labels are placed from.

// Sizes at A4, mm (times the layout's scale).
constexpr double kTickHalf = 1.1;    // half the length of a date tick across the track
constexpr double kOwnStretch = 6;    // the track this far along either way is a mark's own
constexpr double kOtherLegNear = 3;  // a leg of the track this near makes a mark's inner side

struct MarkPlace {
  int run = 0;       // the run of the track the mark lies on
  double along = 0;  // and how far along it, mm
  bool shown = false;
  Point point;
  Point across;  // unit vector across the track at the point
  // A label's inner side, unit vector: between into the track's turn, when the mark stands
  // near one, and towards the nearest other leg of the track within kOtherLegNear; or zero.
  Point inward;
  bool besideLeg = false;  // another leg of the track runs within kOtherLegNear
  int strip = 0;
  std::string text;
};

// The marks by k = 1..13 (0 unused).
using DateMarks = std::array<MarkPlace, 14>;

// Places each mark of content (k outside 1..13 left out) on the page of c from its track point
// and the drawn track (pieces, from AddTrackLine). A mark is shown only when its point lies in a
// frame rectangle; point and strip are set either way. across is square to the line from the
// points before and after (taken across the 0h seam into the point's strip); run and along come
// from the nearest chord; inward and besideLeg from the other legs within kOtherLegNear and the
// turn within kOwnStretch.
void LocateMarks(const Furnishing& c, const SkyContent& content,
                 const std::vector<TrackPiece>& pieces, DateMarks& marks);

}  // namespace traseu::almanac
