#pragma once
#include "almanac/page.h"

namespace traseu::almanac {

// The ink's reach of one item (a text's box, a disc with its halo, a path's points grown by
// half its width), mm.
Box ItemExtent(const PageItem& item);

// The page with the pages following it stacked below it, as one taller page without followers:
// each following page's items moved up by the top of their extents (ItemExtent) and down to
// start at the bottom of the page so far, whose bottom margin parts them, and the page made
// taller by their height and that same top as a margin under them. The frame's rectangles and
// the paper are the first page's.
Page StackedPage(const Page& page);

}  // namespace traseu::almanac
