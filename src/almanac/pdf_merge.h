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
// then paints the page in one surface. In the merge module only (it links qpdf).
bool MergePdfRuns(const std::vector<std::string>& runs, std::string& merged);

// The merge module's table (libtraseu_pdfmerge.so, qpdf and its libraries): loaded by the
// almanac module only when a PDF is merged, so that the almanac's other outputs, and the
// page's start, do without qpdf.
constexpr int kPdfMergeVersion = 1;
using MergeRuns = bool (*)(const std::vector<std::string>& runs, std::string& merged);
extern "C" {
struct PdfMergeBackend {
  int version;
  MergeRuns merge;  // MergePdfRuns
};
}

}  // namespace traseu::almanac
