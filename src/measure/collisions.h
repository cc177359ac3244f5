#pragma once
#include "almanac/page.h"

namespace traseu::almanac {

// What the placed texts of a page (constellation names, date labels, events' days, the stars'
// letters, numbers and names) touch, measured on the page as rendered: each text is rasterised
// alone (its ink without the halo) at pxPerMm and compared pixel by pixel with the others, with
// the track layer (line, ticks, dots), with the discs of the bright stars, with the frame and
// with the events' symbols; and each text of the titles and keys alone against every other item
// of the titles, keys and scales.
struct Collisions {
  int texts = 0;              // placed texts on the page
  int textPairs = 0;          // pairs of these texts whose ink overlaps
  int overTrack = 0;          // texts with ink on the track's ink
  int overBrightStars = 0;    // texts with ink on a bright star's disc
  int crossingFrame = 0;      // texts with ink on the frame line or outside the frame
  int overEventMarks = 0;     // texts with ink on an event's symbol or leader
  int furnitureTexts = 0;     // texts of the titles and keys
  int furnitureTouching = 0;  // those with ink on another title's, key's or scale's ink
  double worstOverlap = 0;    // the largest overlap of any kind, mm squared
};

Collisions MeasureCollisions(const Page& page, double pxPerMm);

}  // namespace traseu::almanac
