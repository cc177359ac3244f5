#pragma once

#include "almanac/clutter.h"
#include "almanac/page_furniture.h"
#include "almanac/placement_report.h"
#include "almanac/sky_content.h"

namespace traseu::almanac {

// The stars' own texts on the almanac page (the SVG's starnames), so that a reader matches the
// chart to the sky: on a field the Bayer letter of every star brighter than kLetteredMagnitude
// that has one (a Greek letter as such, α, with its index in superscript, κ¹; a Latin letter in
// italic), else its Flamsteed number, and the proper name of the stars brighter than 3.0; on the
// band the Greek letters of the stars brighter than 3.5 and the names of those brighter than 1.5.

// Sizes at A4, points (times the layout's scale, never under kLeastStarText).
constexpr double kStarLetterSize = 6.0;   // Bayer letters
constexpr double kStarNumberSize = 5.0;   // Flamsteed numbers
constexpr double kStarNameSize = 5.5;     // proper names
constexpr double kLeastStarText = 5.0;    // points, on any paper
constexpr double kStarTextGap = 0.6;      // mm from the disc's edge to the text's ink
constexpr double kStarTextSpacing = 0.6;  // mm between a star's text and the other texts
constexpr double kStarTextStep = 1.0;     // mm farther out for the second ring of places

// Places the texts of content's stars, the names first and then the letters and numbers, each
// by the star's brightness: a text takes the first of 8 places around its disc (kStarTextGap
// off the disc, the nearest first: right, left, above, below, then the corners), then of 8 more
// kStarTextStep farther out, that lies in the frame with kClearance to spare, is clear of
// clutter (kStarTextSpacing from the texts placed before it) and keeps kDiscClearance from
// every other star disc; failing that, the first that only stays off the other discs' ink;
// failing that, for a name, the one that hides the fewest discs (3 at most) of stars too faint
// for a text (kLetteredMagnitude); failing that, none (report.starTextsDropped).
// Each text drawn (report.starTexts) joins clutter's boxes.
void PlaceStarTexts(const Furnishing& c, const SkyContent& content, Clutter& clutter,
                    PlacementReport& report);

}  // namespace traseu::almanac
