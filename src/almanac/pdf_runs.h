#pragma once
#include <cstddef>
#include <vector>

#include "almanac/page.h"

namespace traseu::almanac {

// The first page's items split into runs for the PDF, each painted on a thread of its own
// (AlmanacPdfPlan): the runs' first items, from 0. The items before the first text make up to
// threads - 1 runs of about equal work (a circle counts four path steps, so a disc with its
// halo eight), the first text and every item after it the last run, so that one run holds all
// the text. One run, {0}, when threads is 1 or the work before the texts is too little to share
// (below kMinPdfRunWork steps a run).
std::vector<std::size_t> PdfRunStarts(const Page& page, int threads);
constexpr double kMinPdfRunWork = 4000;

// The threads a PDF is painted on: the machine's cores, at most 8, at least 1.
int PdfThreads();

}  // namespace traseu::almanac
