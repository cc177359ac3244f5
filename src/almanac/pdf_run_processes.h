#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "almanac/pdf_merge.h"

namespace traseu::almanac {

// Whether this process runs no thread but the caller's: only then may a forked process use
// pango and fontconfig, whose locks another thread could be holding at the fork. False when
// it cannot be told.
bool ProcessHasOneThread();

// Paints a page's runs and merges them with the merge loadMerge gives (MergePdfRuns; loaded
// once the processes have started; null: no merge): paint(i, pdf) makes run i's document
// (false: it could not). The runs marked in onCaller are painted by the caller, the
// others by up to threads - 1 processes of their own (fork; paint may use pango there only when
// ProcessHasOneThread) and by the caller once its own are done (all of them when threads is 1
// or no process can be started). False when a run failed or the merge cannot be made.
bool PaintAndMergeRuns(const std::vector<bool>& onCaller, int threads,
                       const std::function<bool(std::size_t, std::string&)>& paint,
                       MergeRuns (*loadMerge)(), std::string& merged);

}  // namespace traseu::almanac
