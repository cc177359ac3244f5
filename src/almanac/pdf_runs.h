#pragma once
#include <cstddef>
#include <vector>

#include "almanac/page.h"

namespace traseu::almanac {

// The first page's items split into up to threads runs of about equal work for the PDF, each
// painted by a process of its own (AlmanacPdfPlan): the runs' first items, from 0. The last run
// paints the following pages too, and holds as many of the first page's last items as make up
// its share with them. The work counts path steps: a circle four, so a disc with its halo
// eight, a text kPdfTextWork. One run, {0}, when threads is 1 or the work is too little to
// share (below kMinPdfRunWork a run).
std::vector<std::size_t> PdfRunStarts(const Page& page, int threads);
constexpr double kMinPdfRunWork = 4000;
constexpr double kPdfTextWork = 120;

}  // namespace traseu::almanac
