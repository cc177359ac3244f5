#pragma once
#include <vector>

#include "almanac/page.h"
#include "almanac/page_layout.h"

namespace traseu::almanac {

// Lines cut to the frame before they are drawn: a line of the sky may run millions of
// millimetres past the page (a field of a millionth of a degree), and a renderer strokes what
// it is given whole, so everything that the frame's clip would hide beyond a margin is left out.

// The box lines are cut to, mm: the frame rectangles' bounding box grown on every side by its
// larger side (so that what the page shows, and a dash's phase there, stay as they were on
// every chart whose lines stay near the frame); an empty box without frames.
Box LineClipBox(const PageLayout& layout);

// The parts of a polyline (consecutive points joined) that lie in box, in order: a run wholly
// inside comes back as it was, a segment that leaves the box ends on its edge. period > 0 (a
// dash pattern's length, mm): a part that starts where the run was cut starts a whole number
// of periods along the run from its first point, up to a period outside the box, so that the
// dashes stand where they stood on the uncut run.
std::vector<std::vector<Point>> ClipRun(const std::vector<Point>& run, const Box& box,
                                        double period = 0);

// A stroked path cut to box: its straight steps as ClipRun cuts them, its curves halved until
// each part lies wholly outside the box (left out) or wholly inside it grown by a third of its
// larger side (kept as it is); a dashed path keeps its dashes' phase where it goes on. Filled paths
// and other items are left alone.
void ClipPathItem(PageItem& item, const Box& box);

// Every stroked path of the page that is drawn only inside the frame cut to LineClipBox (left
// out when nothing of it is left), and every disc so drawn that lies wholly outside that box
// left out.
void ClipToFrame(Page& page, const PageLayout& layout);

}  // namespace traseu::almanac
