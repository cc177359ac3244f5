#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace traseu::almanac {

// Merges the PDFs of a page painted in runs (cairo's, each of the runs' items on a surface of
// the same paper) into one document: the last run's document, its first page's content the
// first pages' contents of every run in order, each between "q" and "Q", and its resources
// those of every run's first page. The streams are copied as they were compressed. A run that
// names a resource as an earlier one (or the last) does with a different object (cairo numbers
// each run's fonts from /f-0-0) is drawn as a form of its own, with its own resources.
// Gives false, leaving merged as it found it, when a run's document cannot be read, has no
// page or (a form's run) more than one content stream, and on any error of qpdf: the caller
// then paints the page in one surface. For the almanac module only (it links qpdf).
bool MergePdfRuns(const std::vector<std::string>& runs, std::string& merged);

// Whether this process runs no thread but the caller's: only then may a forked process use
// pango and fontconfig, whose locks another thread could be holding at the fork. False when
// it cannot be told.
bool ProcessHasOneThread();

// Paints a page's runs and merges them as MergePdfRuns does: paint(i, pdf) makes run i's
// document (false: it could not). The runs marked in onCaller are painted by the caller, the
// others by up to threads - 1 processes of their own (fork; paint may use pango there only when
// ProcessHasOneThread) and by the caller once its own are done (all of them when threads is 1
// or no process can be started). False when a run failed or the merge cannot be made.
bool PaintAndMergeRuns(const std::vector<bool>& onCaller, int threads,
                       const std::function<bool(std::size_t, std::string&)>& paint,
                       std::string& merged);

}  // namespace traseu::almanac
