#include "almanac/overview_key.h"

#include <string>
#include <vector>

#include "almanac/overview_labels.h"
#include "almanac/overview_style.h"
#include "almanac/overview_tracks.h"
#include "almanac/page_items.h"
#include "almanac/text_face.h"
#include "sky/planets.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm (times the layout's scale).
constexpr double kSample = 10;      // a line sample's length
constexpr double kTickSample = 5;   // the tick sample's line
constexpr double kSampleGap = 1.6;  // from a sample to its text
constexpr double kEntryGap = 4;     // from a name to the next sample, at most
constexpr double kLeastGap = 2;     // and at least

// The tick's sample: a number as the crowded places write it, and what it means.
constexpr int kSamplePlanet = 2;
constexpr int kSampleMonth = 5;
constexpr const char* kSampleMeaning = "= Venus, 1 mai";

}  // namespace

void AddOverviewKey(const Furnishing& c, const Box& row, bool print) {
  const double s = c.layout.scale;
  const double middle = (row.top + row.bottom) / 2;
  // The entries' names, measured, to space them.
  std::vector<PageItem> names;
  double width = 0;
  for (int p = kFirstPlanet; p <= kLastPlanet; ++p) {
    const TrackStyle style = OverviewTrackStyle(p, print, s);
    PageItem name = TextItem(c.face, Layer::Key, PlanetProseName(p), kPlanetNameSize * s,
                             TextWeight::Bold, 0, 0, style.text);
    width += (kSample + kSampleGap) * s + name.box.Width();
    names.push_back(std::move(name));
  }
  PageItem number =
      TextItem(c.face, Layer::Key, PlanetInitial(kSamplePlanet) + std::to_string(kSampleMonth),
               kMonthNumberSize * s, TextWeight::Normal, 0, 0, c.scheme.text);
  PageItem meaning = TextItem(c.face, Layer::Key, kSampleMeaning, kMonthNumberSize * s,
                              TextWeight::Normal, 0, 0, c.scheme.text);
  const double tickWidth =
      (kTickSample + 2 * kSampleGap) * s + number.box.Width() + meaning.box.Width();
  const int gaps = static_cast<int>(names.size()) - 1;
  // The row as wide as the entries and the gaps between them: the gaps close up to kLeastGap
  // before the tick's sample is left out.
  bool tick = true;
  auto wide = [&](double gap) {
    return width + gap * (gaps + (tick ? 1 : 0)) + (tick ? tickWidth : 0);
  };
  auto gapFor = [&]() {
    return std::min(kEntryGap * s, (row.Width() - wide(0)) / (gaps + (tick ? 1 : 0)));
  };
  double gap = gapFor();
  if (gap < kLeastGap * s) {
    tick = false;
    gap = std::max(kLeastGap * s, gapFor());
  }
  double x = row.left;
  for (int p = kFirstPlanet; p <= kLastPlanet; ++p) {
    const TrackStyle style = OverviewTrackStyle(p, print, s);
    PageItem line = LineItem(Layer::Key, style.line, style.width, {x, middle},
                             {x + kSample * s, middle}, false);
    line.dashes = style.dashes;
    c.page.items.push_back(std::move(line));
    x += (kSample + kSampleGap) * s;
    PageItem& name = names[static_cast<std::size_t>(p - kFirstPlanet)];
    MoveText(name, x - name.box.left, middle - (name.box.top + name.box.bottom) / 2);
    x = name.box.right + gap;
    c.page.items.push_back(std::move(name));
  }
  if (!tick) return;
  // A thin line with a tick across its middle, then the number and what it means.
  const double line = 0.5 * kMmPerPoint * s;
  c.page.items.push_back(
      LineItem(Layer::Key, c.scheme.text, line, {x, middle}, {x + kTickSample * s, middle}, false));
  c.page.items.push_back(LineItem(Layer::Key, c.scheme.text, line,
                                  {x + kTickSample * s / 2, middle - kMonthTickHalf * s},
                                  {x + kTickSample * s / 2, middle + kMonthTickHalf * s}, false));
  x += (kTickSample + kSampleGap) * s;
  MoveText(number, x - number.box.left, middle - (number.box.top + number.box.bottom) / 2);
  x = number.box.right + kSampleGap * s;
  c.page.items.push_back(std::move(number));
  MoveText(meaning, x - meaning.box.left, middle - (meaning.box.top + meaning.box.bottom) / 2);
  c.page.items.push_back(std::move(meaning));
}

}  // namespace traseu::almanac
