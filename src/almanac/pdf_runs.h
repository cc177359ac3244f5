#pragma once
#include <cstddef>
#include <vector>

#include "almanac/page.h"

namespace traseu::almanac {

// The first page's items split into up to threads runs for the PDF, each painted by a process
// of its own (AlmanacPdfPlan): the runs' first items, from 0. The work counts path steps (a
// circle four, so a disc with its halo eight; a text kPdfTextWork, its fonts made ready by a
// PdfTextWarmer), and the runs are cut so that they end together: run r's process starts
// after r + 1 forks of kPdfForkWork each, and the last run, the caller's, after all of them,
// paints the following pages too and then loads the merge (kPdfMergeLoadWork). One run, {0},
// when threads is 1 or the work is too little to share (below kMinPdfRunWork a run).
std::vector<std::size_t> PdfRunStarts(const Page& page, int threads);
constexpr double kMinPdfRunWork = 1500;
// Measured on the field of Saturn 2031 at magnitude 9: a work of one is about 2.6 us of a run,
// a disc with its halo 21 us, a text 160 us, a fork 0.6 ms and the merge's load 2.5 ms.
constexpr double kPdfTextWork = 60;
constexpr double kPdfForkWork = 230;
constexpr double kPdfMergeLoadWork = 1000;

}  // namespace traseu::almanac
