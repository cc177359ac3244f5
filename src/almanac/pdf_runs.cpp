#include "almanac/pdf_runs.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace traseu::almanac {

namespace {

// An item's painting work, in path steps.
double Work(const PageItem& item) {
  const double clip = item.clipToSky ? 1 : 0;
  if (item.kind == PageItem::Kind::Disc) return clip + (item.haloWidth > 0 ? 8 : 4);
  return clip + 1 + static_cast<double>(item.steps.size());
}

}  // namespace

std::vector<std::size_t> PdfRunStarts(const Page& page, int threads) {
  const auto& items = page.items;
  const std::size_t texts =
      std::find_if(items.begin(), items.end(),
                   [](const PageItem& item) { return item.kind == PageItem::Kind::Text; }) -
      items.begin();
  double total = 0;
  for (std::size_t i = 0; i < texts; ++i) total += Work(items[i]);
  const double most = std::floor(total / kMinPdfRunWork);
  const int runs = static_cast<int>(std::min<double>(threads - 1, most));
  if (runs < 1 || (runs == 1 && texts == items.size())) return {0};
  std::vector<std::size_t> starts{0};
  double done = 0;
  for (std::size_t i = 0; i < texts; ++i) {
    // Run k begins at the first item with k / runs of the work done before it.
    if (i > 0 && done >= total * static_cast<double>(starts.size()) / runs) starts.push_back(i);
    done += Work(items[i]);
  }
  if (texts < items.size()) starts.push_back(texts);
  return starts;
}

int PdfThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}

}  // namespace traseu::almanac
