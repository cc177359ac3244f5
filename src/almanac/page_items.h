#pragma once
#include <vector>

#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "almanac/sky_content.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// Building the page's path items: widths in mm; clip keeps the item inside the frame.
PageItem PathItem(Layer layer, const Colour& colour, double width, bool clip);
void MoveTo(PageItem& item, Point p);
void LineTo(PageItem& item, Point p);
// A straight line from a to b.
PageItem LineItem(Layer layer, const Colour& colour, double width, Point a, Point b, bool clip);

// The sky positions of a line (consecutive places joined) as runs of page points: a band line
// breaks where it changes strip, each side running on past its strip's edge to the next point
// so that the clip ends it on the edge; a field line breaks where it jumps across the sky.
// sources, when given, receives for every point of every run the index of the place it shows.
std::vector<std::vector<Point>> SkyRuns(const ChartSettings& settings, const PageLayout& layout,
                                        const std::vector<SkyStar>& places,
                                        std::vector<std::vector<int>>* sources = nullptr);

}  // namespace traseu::almanac
