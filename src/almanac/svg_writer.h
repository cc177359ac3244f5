#pragma once
#include <string>

#include "almanac/page.h"

namespace traseu::almanac {

// The page as an SVG document in millimetres (viewBox 0 0 width height): each layer one
// <g id="stars" class="stars"> and so on (items of a group of their own in a group inside it,
// <g id="track-3" class="track track-3">), discs as circles (a halo as a paper-coloured stroke
// painted under the fill), lines as paths, texts as <text> in the page's typeface, sky items
// clipped to the frame's rectangles, an item's svgClass as its class. Numbers with three
// decimals (1 micrometre). The pages following the page stand below it, on one taller page
// (StackedPage).
std::string PageSvg(const Page& page);

// Writes PageSvg to path, whole or not at all; throws Failure naming the file.
void WritePageSvg(const Page& page, const char* path);

}  // namespace traseu::almanac
