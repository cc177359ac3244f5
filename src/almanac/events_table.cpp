#include "almanac/events_table.h"

#include <algorithm>
#include <cmath>

#include "almanac/event_body_name.h"
#include "almanac/page_stack.h"
#include "almanac/text_face.h"
#include "ephemeris/event_text_ro.h"
#include "sky/planets.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kHeadingSize = 8.0;  // points
constexpr double kRowSize = 6.5;      // points
constexpr double kRowPitch = 1.45;    // lines apart, in the rows' size
constexpr double kDateGap = 2.5;      // from the longest date to the texts
constexpr double kColumnGap = 7.0;
constexpr double kBlockGap = 2.0;  // under the heading, above the months
constexpr double kMonthGap = 3.5;  // between two months
constexpr double kUnderChart = 5.0;
constexpr double kOwnPageGrowth = 1.3;  // the sizes on a page of the table's own

constexpr const char* kMonthShort[] = {"ian.", "feb.", "mar.", "apr.", "mai",  "iun.",
                                       "iul.", "aug.", "sep.", "oct.", "nov.", "dec."};

double Points(double size) { return size * kMmPerPoint; }

// Adds the table's texts to items: each with its left end at x on its baseline (mm).
struct Lines {
  const Furnishing& c;
  std::vector<PageItem>& items;
  void Text(const std::string& text, double size, TextWeight weight, double x, double baseline) {
    items.push_back(
        TextItem(c.face, Layer::EventsTable, text, size, weight, x, baseline, c.scheme.text));
  }
};

// How far the ink of text at size points reaches right of its origin, mm.
double InkWidth(const Furnishing& c, const std::string& text, double size) {
  const Box b = TextInk(c.face, text, size, TextWeight::Normal);
  return b.right;
}

}  // namespace

EventsTableText EventsTableTexts(int planet, int year, const std::vector<PlanetEvent>& events) {
  EventsTableText t;
  const char* name = PlanetProseName(planet);
  t.heading = std::string(name != nullptr ? name : "Planeta") + " în " + std::to_string(year) +
              ": fenomenele anului (ore în timp universal, UT)";
  t.monthsCaption = "Magnitudinea în ziua de 1 a fiecărei luni, la 0h UT:";
  int month = 0;
  for (const PlanetEvent& e : events) {
    if (e.kind == EventKind::Month) {
      t.months.push_back(std::string(kMonthShort[month % 12]) + " " +
                         RomanianDecimal(e.magnitude, 1));
      ++month;
      continue;
    }
    t.dates.push_back(RomanianEventDate(e.julianDayUT));
    t.what.push_back(RomanianEventText(e, EventBodyName(e.body)));
  }
  return t;
}

bool LayOutEventsTable(const Furnishing& c, const EventsTableText& text, const Box& room,
                       double grow, std::vector<PageItem>& items, double& height) {
  const double s = c.layout.scale * grow;
  const double size = kRowSize * s;  // points
  const double row = Points(size);
  const double pitch = kRowPitch * row;
  const double width = room.Width();
  // The widths of the columns of lines and of the months' cells.
  double dateWidth = 0;
  double whatWidth = 0;
  for (const std::string& d : text.dates) dateWidth = std::max(dateWidth, InkWidth(c, d, size));
  for (const std::string& w : text.what) whatWidth = std::max(whatWidth, InkWidth(c, w, size));
  const double entry = dateWidth + kDateGap * s + whatWidth;
  const double gap = kColumnGap * s;
  const int across = std::max(1, static_cast<int>(std::floor((width + gap) / (entry + gap))));
  double cell = 0;
  for (const std::string& m : text.months) cell = std::max(cell, InkWidth(c, m, size));
  cell += kMonthGap * s;
  const int perRow = std::max(1, static_cast<int>(std::floor((width + kMonthGap * s) / cell)));
  const int monthRows =
      text.months.empty() ? 0 : (static_cast<int>(text.months.size()) + perRow - 1) / perRow;
  // The heights: heading, lines, months (caption and cells).
  const double heading = Points(kHeadingSize) * s * 1.3;
  const double months = text.months.empty() ? 0 : kBlockGap * s + pitch * (1 + monthRows);
  const int n = static_cast<int>(text.dates.size());
  int columns = 1;
  int down = n;
  for (;; ++columns) {
    down = (n + columns - 1) / columns;
    height = heading + kBlockGap * s + pitch * down + months;
    if (room.top + height <= room.bottom) break;
    if (columns >= across) return false;
  }
  Lines lines{c, items};
  const double headingSize = kHeadingSize * s;
  lines.Text(text.heading, headingSize, TextWeight::Bold, room.left,
             room.top + 0.8 * Points(headingSize));
  const double first = room.top + heading + kBlockGap * s + 0.8 * row;
  for (int i = 0; i < n; ++i) {
    const double x = room.left + (i / down) * (entry + gap);
    const double baseline = first + (i % down) * pitch;
    lines.Text(text.dates[i], size, TextWeight::Normal, x, baseline);
    lines.Text(text.what[i], size, TextWeight::Normal, x + dateWidth + kDateGap * s, baseline);
  }
  if (!text.months.empty()) {
    const double caption = first + pitch * down + kBlockGap * s;
    lines.Text(text.monthsCaption, size, TextWeight::Normal, room.left, caption);
    for (std::size_t m = 0; m < text.months.size(); ++m) {
      const int r = static_cast<int>(m) / perRow;
      const int k = static_cast<int>(m) % perRow;
      lines.Text(text.months[m], size, TextWeight::Normal, room.left + k * cell,
                 caption + pitch * (1 + r));
    }
  }
  return true;
}

void AddEventsTable(const Furnishing& c, const SkyContent& content) {
  if (content.events.empty()) return;
  const double s = c.layout.scale;
  const double m = c.layout.margin;
  const EventsTableText text = EventsTableTexts(c.settings.planet, c.settings.year, content.events);
  // The lowest ink: the frame for what it clips, the extent of everything else.
  double lowest = m;
  for (const Box& frame : c.page.sky) lowest = std::max(lowest, frame.bottom);
  for (const PageItem& item : c.page.items)
    if (!item.clipToSky) lowest = std::max(lowest, ItemExtent(item).bottom);
  std::vector<PageItem> items;
  double height = 0;
  const Box under{m, lowest + kUnderChart * s, c.page.width - m, c.page.height - m};
  if (under.top < under.bottom && LayOutEventsTable(c, text, under, 1, items, height)) {
    c.page.items.insert(c.page.items.end(), items.begin(), items.end());
    return;
  }
  Page next;
  next.width = c.page.width;
  next.height = c.page.height;
  next.paper = c.page.paper;
  next.turned = c.layout.turned;  // the same paper, turned as the chart is
  const Box whole{m, m, c.page.width - m, c.page.height - m};
  if (!LayOutEventsTable(c, text, whole, kOwnPageGrowth, next.items, height)) {
    // Taller than a page in every number of columns that goes across: one column, running on
    // past the foot.
    Box tall = whole;
    tall.bottom = 1e300;
    LayOutEventsTable(c, text, tall, kOwnPageGrowth, next.items, height);
  }
  c.page.following.push_back(std::move(next));
}

}  // namespace traseu::almanac
