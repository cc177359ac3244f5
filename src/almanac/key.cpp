#include "almanac/key.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "almanac/date_marks.h"
#include "almanac/ecliptic.h"
#include "almanac/event_marks.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/romanian_text.h"
#include "almanac/star_disc.h"
#include "almanac/text_face.h"
#include "almanac/track_line.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kKeySize = 6.0;     // points
constexpr double kRow = 3.5;         // from one row to the next
constexpr double kSample = 6.0;      // the length of a sample line
constexpr double kSampleGap = 1.2;   // from a sample to its words
constexpr double kColumnGap = 3.5;   // between the columns
constexpr double kDiscPitch = 3.8;   // from one disc to the next
constexpr double kUnderScale = 6.5;  // from the field's frame down past its hour numbers
constexpr int kMostMagnitudes = 16;

// The key's items, laid out from (0, 0) at the block's top left and moved into place at the end.
struct Block {
  const Furnishing& c;
  std::vector<PageItem> items;
  double width = 0;
};

double RowMiddle(double s, int row) { return (row + 0.5) * kRow * s; }

// A line of the key's words, left end at x, centred on the row by its capitals.
double Words(Block& k, const std::string& text, double x, int row) {
  const double s = k.c.layout.scale;
  const double size = kKeySize * s;
  const double capital = -TextInk(k.c.face, "H", size, TextWeight::Normal).top;
  PageItem item =
      TextItem(k.c.face, Layer::Key, text, size, TextWeight::Normal, 0, 0, k.c.scheme.text);
  MoveText(item, x - item.box.left, RowMiddle(s, row) + capital / 2);
  const double right = item.box.right;
  k.items.push_back(std::move(item));
  k.width = std::max(k.width, right);
  return right;
}

void Line(Block& k, const Colour& colour, double width, double dash, Point a, Point b) {
  PageItem item = LineItem(Layer::Key, colour, width, a, b, false);
  item.dash = dash;
  k.items.push_back(std::move(item));
}

// A piece of track in the row from x, with ticks across it at the fractions given of its
// length, half as long as given.
void TrackSample(Block& k, double x, int row, std::initializer_list<double> ticks, double half,
                 double tickLine) {
  const double s = k.c.layout.scale;
  const double y = RowMiddle(s, row);
  Line(k, k.c.scheme.track, kTrackLine * s, 0, {x, y}, {x + kSample * s, y});
  for (double f : ticks) {
    const double tx = x + f * kSample * s;
    Line(k, k.c.scheme.label, tickLine, 0, {tx, y - half * s}, {tx, y + half * s});
  }
}

// The columns of words: the dates, then the lines and the Milky Way. Gives the right end.
double Explanations(Block& k, double x) {
  const Furnishing& c = k.c;
  const double s = c.layout.scale;
  const double words = x + (kSample + kSampleGap) * s;
  double right = Words(k, DateLabelInWords(1, 3), x, 0);
  TrackSample(k, x, 1, {0.5}, kTickHalf, 0.5 * kMmPerPoint * s);
  right = std::max(right, Words(k, kMonthTickWords, words, 1));
  TrackSample(k, x, 2, {1.0 / 3, 2.0 / 3}, kDayTickHalf, kDayTickLine * s);
  right = std::max(right, Words(k, kDayTickWords, words, 2));

  x = right + kColumnGap * s;
  const double end = x + kSample * s;
  Line(k, c.scheme.ecliptic, kEclipticLine * s, kEclipticDash * s, {x, RowMiddle(s, 0)},
       {end, RowMiddle(s, 0)});
  right = Words(k, kEclipticWord, end + kSampleGap * s, 0);
  Line(k, c.scheme.boundary, 0.35 * kMmPerPoint * s, 0.3 * s, {x, RowMiddle(s, 1)},
       {end, RowMiddle(s, 1)});
  right = std::max(right, Words(k, kBoundaryWords, end + kSampleGap * s, 1));
  // The Milky Way: its faint level with the dense one inside, round-ended strokes.
  const double y = RowMiddle(s, 2);
  Line(k, c.scheme.milkyWayFaint, 2.4 * s, 0, {x + 1.2 * s, y}, {end - 1.2 * s, y});
  Line(k, c.scheme.milkyWayDense, 1.2 * s, 0, {x + 2.2 * s, y}, {end - 2.2 * s, y});
  right = std::max(right, Words(k, kMilkyWayWords, end + kSampleGap * s, 2));
  return right;
}

// The discs at whole magnitudes from x, the word above them and each number under its disc.
void Magnitudes(Block& k, double x, const std::vector<int>& magnitudes) {
  const Furnishing& c = k.c;
  const double s = c.layout.scale;
  if (magnitudes.empty()) return;
  Words(k, kMagnitudeWord, x, 0);
  const double size = kKeySize * s;
  for (std::size_t i = 0; i < magnitudes.size(); ++i) {
    const int m = magnitudes[i];
    const double cx = x + (static_cast<double>(i) + 0.5) * kDiscPitch * s;
    PageItem disc;
    disc.kind = PageItem::Kind::Disc;
    disc.layer = Layer::Key;
    disc.colour = c.scheme.star;
    disc.centre = {cx, RowMiddle(s, 1)};
    disc.diameter = StarDiameter(m, c.settings.limitingMagnitude, s);
    k.items.push_back(std::move(disc));
    PageItem number =
        TextItem(c.face, Layer::Key, m < 0 ? "\u2212" + std::to_string(-m) : std::to_string(m),
                 size, TextWeight::Normal, 0, 0, c.scheme.text);
    const double capital = -TextInk(c.face, "H", size, TextWeight::Normal).top;
    MoveText(number, cx - (number.box.left + number.box.right) / 2, RowMiddle(s, 2) + capital / 2);
    k.width = std::max(k.width, number.box.right);
    k.items.push_back(std::move(number));
  }
  k.width = std::max(k.width, x + static_cast<double>(magnitudes.size()) * kDiscPitch * s);
}

void MoveItem(PageItem& item, Point d) {
  if (item.kind == PageItem::Kind::Text) {
    MoveText(item, d.x, d.y);
    return;
  }
  item.centre = Add(item.centre, d);
  for (PathStep& step : item.steps)
    for (Point& p : step.c) p = Add(p, d);
}

}  // namespace

std::vector<int> KeyMagnitudes(const std::vector<SkyStar>& stars, double limit) {
  const int last = static_cast<int>(std::floor(limit));
  int first = last;
  for (const SkyStar& star : stars)
    first = std::min(first, static_cast<int>(std::lround(star.magnitude)));
  first = std::max(first, last - kMostMagnitudes + 1);
  std::vector<int> magnitudes;
  for (int m = first; m <= last; ++m) magnitudes.push_back(m);
  return magnitudes;
}

Box AddKey(const Furnishing& c, const SkyContent& content, double titleRight) {
  const double s = c.layout.scale;
  Block k{c, {}, 0};
  const double right = Explanations(k, 0);
  Magnitudes(k, right + kColumnGap * s, KeyMagnitudes(content.stars, c.settings.limitingMagnitude));
  // The events' symbols and the near-Sun dashes that the page shows, on a fourth row ending at
  // the block's right; drawn ending at 0 and moved once the block's width is known.
  const std::size_t first = c.page.items.size();
  const double eventsLeft = AddEventKey(c, 0, RowMiddle(s, 3));
  std::vector<PageItem> events(std::make_move_iterator(c.page.items.begin() + first),
                               std::make_move_iterator(c.page.items.end()));
  c.page.items.erase(c.page.items.begin() + first, c.page.items.end());
  int rows = 3;
  if (!events.empty()) {
    rows = 4;
    const double widen = std::max(0.0, -eventsLeft - k.width);
    for (PageItem& item : k.items) MoveItem(item, {widen, 0});
    k.width += widen;
    for (PageItem& item : events) {
      MoveItem(item, {k.width, 0});
      k.items.push_back(std::move(item));
    }
  }
  const double height = rows * kRow * s;
  const Box& t = c.layout.title;
  Point at{t.right - k.width, t.top};
  if (at.x < titleRight + kTitleKeyGap * s && c.layout.frames == 1) {
    const Box& f = c.layout.frame[0];
    const double top = f.bottom + kUnderScale * s;
    if (top + height <= c.layout.height - c.layout.margin) at = {f.right - k.width, top};
  }
  for (PageItem& item : k.items) {
    MoveItem(item, at);
    c.page.items.push_back(std::move(item));
  }
  return {at.x, at.y, at.x + k.width, at.y + height};
}

}  // namespace traseu::almanac
