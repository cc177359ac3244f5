#include "almanac/pdf_runs.h"

#include <algorithm>
#include <cmath>

namespace traseu::almanac {

namespace {

// An item's painting work, in path steps; a text is laid out, its glyphs embedded.
double Work(const PageItem& item) {
  const double clip = item.clipToSky ? 1 : 0;
  if (item.kind == PageItem::Kind::Disc) return clip + (item.haloWidth > 0 ? 8 : 4);
  if (item.kind == PageItem::Kind::Text) return clip + kPdfTextWork;
  return clip + 1 + static_cast<double>(item.steps.size());
}

}  // namespace

std::vector<std::size_t> PdfRunStarts(const Page& page, int threads) {
  const auto& items = page.items;
  std::vector<double> work(items.size());
  double total = 0;
  for (std::size_t i = 0; i < items.size(); ++i) total += work[i] = Work(items[i]);
  // The following pages are painted by the last run.
  double following = 0;
  for (const Page& next : page.following)
    for (const PageItem& item : next.items) following += Work(item);
  total += following;
  const int runs = static_cast<int>(std::min<double>(threads, std::floor(total / kMinPdfRunWork)));
  if (runs < 2) return {0};
  const double share = total / runs;
  // The last run: the following pages, and before them as many of the first page's last items
  // as make up its share.
  std::size_t last = items.size();
  double tail = following;
  while (last > 0 && tail + work[last - 1] <= share) tail += work[--last];
  if (last == 0) return {0};
  // The items before it in runs - 1 runs of equal work: run k begins at the first item with k
  // shares of that work done before it.
  const double head = total - tail;
  std::vector<std::size_t> starts{0};
  double done = 0;
  for (std::size_t i = 0; i < last; ++i) {
    if (i > 0 && done >= head * static_cast<double>(starts.size()) / (runs - 1))
      starts.push_back(i);
    done += work[i];
  }
  if (last < items.size()) starts.push_back(last);
  return starts;
}

}  // namespace traseu::almanac
