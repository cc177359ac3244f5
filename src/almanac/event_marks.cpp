#include "almanac/event_marks.h"

#include <cmath>
#include <numbers>

#include "almanac/near_sun_track.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/text_face.h"
#include "almanac/track_line.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/calendar_date.h"
#include "ephemeris/delta_t.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kSymbolLine = 0.45 * kMmPerPoint;
constexpr double kSymbolMargin = 0.2;  // beyond the paper disc, for the texts
constexpr double kKeySize = 6.0;       // points
constexpr double kKeyWordGap = 1.0;    // from a symbol to its word
constexpr double kKeyEntryGap = 3.5;   // from a word to the next symbol

constexpr const char* kSymbolClass[] = {"event-conjunction", "event-opposition", "event-elongation",
                                        "event-station", "event-approach"};
constexpr const char* kSymbolWord[] = {"conjuncție", "opoziție", "elongație maximă", "staționar",
                                       "apropiere"};
constexpr int kSymbols = 5;

// alpha taken to within 12 hours of near, across the 0h seam.
double Beside(double alpha, double near) {
  if (alpha - near > 12) return alpha - 24;
  if (alpha - near < -12) return alpha + 24;
  return alpha;
}

// The page point of the track at day (TT) and its strip.
Point TrackAt(const Furnishing& c, const SkyContent& content, double day, int& strip) {
  const std::vector<SkyTrackPoint>& t = content.track;
  std::size_t i = 0;
  while (i + 1 < t.size() && t[i + 1].day <= day) ++i;
  if (t.empty() || day < t.front().day || i + 1 >= t.size()) {
    double alpha = 0;
    double delta = 0;
    ApparentPlace(day, c.settings.planet, alpha, delta, c.settings.ephemeris, c.settings.equinox);
    return ProjectOnPage(c.settings, c.layout, alpha, delta, strip);
  }
  const double u = (day - t[i].day) / (t[i + 1].day - t[i].day);
  // The strip of the place between the two dates, then the curve through the four dates
  // around it, as SmoothThrough draws it, in that strip.
  const double a1 = t[i].alpha;
  const double a2 = Beside(t[i + 1].alpha, a1);
  double alpha = a1 + (a2 - a1) * u;
  if (alpha >= 24) alpha -= 24;
  if (alpha < 0) alpha += 24;
  ProjectOnPage(c.settings, c.layout, alpha, t[i].delta + (t[i + 1].delta - t[i].delta) * u, strip);
  // On the band the dates across the 0h seam are taken into the strip, as SkyRuns takes them;
  // a field wraps right ascensions itself.
  auto at = [&](std::size_t k) {
    const double a = c.layout.band ? Beside(t[k].alpha, alpha) : t[k].alpha;
    return ProjectInStrip(c.settings, c.layout, a, t[k].delta, strip);
  };
  const Point p0 = at(i == 0 ? 0 : i - 1);
  const Point p1 = at(i);
  const Point p2 = at(i + 1);
  const Point p3 = at(i + 2 < t.size() ? i + 2 : i + 1);
  const Point c1 = Add(p1, Mul(Sub(p2, p0), 1.0 / 6));
  const Point c2 = Sub(p2, Mul(Sub(p3, p1), 1.0 / 6));
  const double v = 1 - u;
  return Add(Add(Mul(p1, v * v * v), Mul(c1, 3 * v * v * u)),
             Add(Mul(c2, 3 * v * u * u), Mul(p2, u * u * u)));
}

// A circle of radius r around centre as four cubic arcs.
void Circle(PageItem& item, Point centre, double r) {
  const double k = 0.5522847498 * r;
  MoveTo(item, {centre.x + r, centre.y});
  const Point q[4][3] = {
      {{centre.x + r, centre.y + k}, {centre.x + k, centre.y + r}, {centre.x, centre.y + r}},
      {{centre.x - k, centre.y + r}, {centre.x - r, centre.y + k}, {centre.x - r, centre.y}},
      {{centre.x - r, centre.y - k}, {centre.x - k, centre.y - r}, {centre.x, centre.y - r}},
      {{centre.x + k, centre.y - r}, {centre.x + r, centre.y - k}, {centre.x + r, centre.y}}};
  for (const auto& arc : q) item.steps.push_back({PathStep::Kind::Curve, {arc[0], arc[1], arc[2]}});
}

// A closed polygon through the corners at angles (degrees, from the right, clockwise on the
// page) on a circle of radius r.
void Polygon(PageItem& item, Point centre, double r, std::initializer_list<double> angles) {
  bool first = true;
  for (double a : angles) {
    const double t = a * std::numbers::pi / 180;
    const Point p{centre.x + r * std::cos(t), centre.y + r * std::sin(t)};
    if (first) {
      MoveTo(item, p);
    } else {
      LineTo(item, p);
    }
    first = false;
  }
  const double t = *angles.begin() * std::numbers::pi / 180;
  LineTo(item, {centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
}

PageItem Disc(Layer layer, const Colour& colour, Point centre, double diameter, bool clip) {
  PageItem disc;
  disc.kind = PageItem::Kind::Disc;
  disc.layer = layer;
  disc.clipToSky = clip;
  disc.colour = colour;
  disc.centre = centre;
  disc.diameter = diameter;
  return disc;
}

// The symbol's items at centre onto c.page: the paper disc, then the ink.
void DrawSymbol(const Furnishing& c, EventSymbol symbol, Point centre, Layer layer, bool clip,
                const char* svgClass) {
  const double s = c.layout.scale;
  const double d = kEventSymbolSize * s;
  const double line = kSymbolLine * s;
  const Colour& ink = c.scheme.label;
  std::vector<PageItem> items;
  items.push_back(Disc(layer, c.scheme.paper, centre, d, clip));
  PageItem path = PathItem(layer, ink, line, clip);
  const double r = d / 2 - line / 2;
  switch (symbol) {
    case EventSymbol::Conjunction:
      items.push_back(Disc(layer, ink, centre, 0.72 * d, clip));
      break;
    case EventSymbol::Opposition:
      Circle(path, centre, r);
      items.push_back(path);
      items.push_back(Disc(layer, ink, centre, 0.3 * d, clip));
      break;
    case EventSymbol::Elongation:
      Polygon(path, centre, r, {-90, 0, 90, 180});
      items.push_back(path);
      break;
    case EventSymbol::Station:
      Polygon(path, centre, r, {-90, 30, 150});
      items.push_back(path);
      break;
    case EventSymbol::Approach:
      for (double a : {-90.0, -30.0, 30.0}) {
        const double t = a * std::numbers::pi / 180;
        const Point h{r * std::cos(t), r * std::sin(t)};
        PageItem ray = LineItem(layer, ink, line, Sub(centre, h), Add(centre, h), clip);
        items.push_back(ray);
      }
      break;
  }
  for (PageItem& item : items) {
    item.svgClass = svgClass;
    c.page.items.push_back(std::move(item));
  }
}

}  // namespace

bool SymbolOfKind(EventKind kind, EventSymbol& symbol) {
  switch (kind) {
    case EventKind::Conjunction:
    case EventKind::InferiorConjunction:
    case EventKind::SuperiorConjunction:
      symbol = EventSymbol::Conjunction;
      return true;
    case EventKind::Opposition:
      symbol = EventSymbol::Opposition;
      return true;
    case EventKind::GreatestElongationEast:
    case EventKind::GreatestElongationWest:
      symbol = EventSymbol::Elongation;
      return true;
    case EventKind::StationRetrograde:
    case EventKind::StationDirect:
      symbol = EventSymbol::Station;
      return true;
    case EventKind::CloseApproach:
      symbol = EventSymbol::Approach;
      return true;
    case EventKind::NearSunBegins:
    case EventKind::NearSunEnds:
    case EventKind::Month:
      break;
  }
  return false;
}

std::vector<EventMark> LocateEventMarks(const Furnishing& c, const SkyContent& content) {
  std::vector<EventMark> marks;
  if (c.layout.frames == 0) return marks;
  for (const PlanetEvent& event : content.events) {
    EventMark m;
    if (!SymbolOfKind(event.kind, m.symbol)) continue;
    m.julianDayUT = event.julianDayUT;
    const CalendarMinute date = CalendarMinuteOf(event.julianDayUT);
    m.day = std::to_string(date.day) + "." + std::to_string(date.month);
    m.point = TrackAt(c, content, TerrestrialOfUniversal(event.julianDayUT), m.strip);
    m.shown = HoldingFrame(c.layout, {m.point.x, m.point.y, m.point.x, m.point.y}, 0) != nullptr;
    marks.push_back(std::move(m));
  }
  return marks;
}

void AddEventSymbols(const Furnishing& c, const std::vector<EventMark>& marks, Clutter& clutter) {
  const double s = c.layout.scale;
  for (const EventMark& m : marks) {
    if (!m.shown) continue;
    DrawSymbol(c, m.symbol, m.point, Layer::Events, true, kSymbolClass[static_cast<int>(m.symbol)]);
    clutter.discCentre.push_back(m.point);
    clutter.discRadius.push_back((kEventSymbolSize / 2 + kSymbolMargin) * s);
  }
}

double AddEventKey(const Furnishing& c, double right, double y) {
  const double s = c.layout.scale;
  bool present[kSymbols] = {};
  bool nearSun = false;
  for (const PageItem& item : c.page.items) {
    if (item.svgClass == "near-sun") nearSun = true;
    if (item.layer != Layer::Events) continue;
    for (int k = 0; k < kSymbols; ++k) present[k] = present[k] || item.svgClass == kSymbolClass[k];
  }
  // The entries from the right end back, so that the row ends at right.
  double x = right;
  double left = 1e300;
  auto word = [&](const char* text) {
    PageItem item =
        TextItem(c.face, Layer::Key, text, kKeySize * s, TextWeight::Normal, 0, 0, c.scheme.text);
    MoveText(item, x - item.box.right, y - (item.box.top + item.box.bottom) / 2);
    x = item.box.left - kKeyWordGap * s;
    left = item.box.left;
    c.page.items.push_back(std::move(item));
  };
  if (nearSun) {
    word("în razele Soarelui, sub 15°");
    const double length = 6 * s;
    PageItem dashes =
        LineItem(Layer::Key, c.scheme.track, kTrackLine * s, {x - length, y}, {x, y}, false);
    LookNearSun(c, dashes);
    dashes.svgClass.clear();  // the key's sample, not a piece of the track
    c.page.items.push_back(std::move(dashes));
    x -= length + kKeyEntryGap * s;
    left = x + kKeyEntryGap * s;
  }
  for (int k = kSymbols - 1; k >= 0; --k) {
    if (!present[k]) continue;
    word(kSymbolWord[k]);
    const double d = kEventSymbolSize * s;
    DrawSymbol(c, static_cast<EventSymbol>(k), {x - d / 2, y}, Layer::Key, false, "key-event");
    x -= d + kKeyEntryGap * s;
    left = x + kKeyEntryGap * s;
  }
  return left;
}

}  // namespace traseu::almanac
