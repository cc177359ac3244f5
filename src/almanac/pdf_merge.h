#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace traseu::almanac {

// Merges the PDFs of a page painted in runs (cairo's, each of the runs' items on a surface of
// the same paper) into one document: the last run's document, its first page's content the
// first pages' contents of every run in order, each between "q" and "Q", and its resources
// those of every run's first page. The streams are copied as they were compressed.
// Gives false, leaving merged as it found it, when two runs name one resource with different
// objects (cairo numbers a run's fonts from /f-0-0), when a run's document cannot be read or
// has no page, and on any error of qpdf: the caller then paints the page in one surface.
// For the almanac module only (it links qpdf).
bool MergePdfRuns(const std::vector<std::string>& runs, std::string& merged);

// Paints a page's runs and merges them as MergePdfRuns does: paint(i, pdf) makes run i's
// document (false: it could not). The runs marked in onCaller (those with text: pango stays in
// this process) are painted by the caller, the others by up to threads - 1 processes of their
// own (fork; paint must then use cairo alone) and by the caller once its own are done (all of
// them when threads is 1 or no process can be started). False when a run failed or the merge
// cannot be made.
bool PaintAndMergeRuns(const std::vector<bool>& onCaller, int threads,
                       const std::function<bool(std::size_t, std::string&)>& paint,
                       std::string& merged);

}  // namespace traseu::almanac
