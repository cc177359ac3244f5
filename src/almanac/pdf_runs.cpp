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
  double largest = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    total += work[i] = Work(items[i]);
    largest = std::max(largest, work[i]);
  }
  // The following pages are painted by the last run.
  double following = 0;
  for (const Page& next : page.following)
    for (const PageItem& item : next.items) following += Work(item);
  total += following;
  const int runs = static_cast<int>(std::min<double>(threads, std::floor(total / kMinPdfRunWork)));
  if (runs < 2 || items.size() < static_cast<std::size_t>(runs)) return {0};
  // When run r can start (after r + 1 forks), and, the last, what it does after its items.
  const auto last = static_cast<std::size_t>(runs) - 1;
  const auto lead = [&](std::size_t r) {
    return r < last ? static_cast<double>(r + 1) * kPdfForkWork
                    : static_cast<double>(last) * kPdfForkWork + kPdfMergeLoadWork;
  };
  // All the runs, each filled in order up to the end by, but leaving an item for each run after
  // it, the last with the rest; empty when the rest does not fit by then.
  const auto cut = [&](double by) {
    std::vector<std::size_t> starts{0};
    double done = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::size_t r = starts.size() - 1;
      const bool full = lead(r) + done + work[i] > by || items.size() - i <= last - r;
      if (r < last && done > 0 && full) {
        starts.push_back(i);
        done = 0;
      }
      done += work[i];
    }
    if (starts.size() - 1 != last || lead(last) + done + following > by) starts.clear();
    return starts;
  };
  // The earliest end that fits, to within a thousandth of the largest item.
  double low = 0;
  double high = total + static_cast<double>(runs) * kPdfForkWork + kPdfMergeLoadWork + largest;
  while (high - low > largest / 1000 + 1e-9) {
    const double middle = (low + high) / 2;
    (cut(middle).empty() ? low : high) = middle;
  }
  std::vector<std::size_t> starts = cut(high);
  if (starts.empty()) return {0};
  return starts;
}

}  // namespace traseu::almanac
