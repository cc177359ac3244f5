#pragma once
#include <string>
#include <vector>

#include "almanac/clutter.h"
#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"
#include "ephemeris/planet_event.h"

namespace traseu::almanac {

// The year's events on the almanac page's track: a small symbol at each, by its kind.

// The symbols, one for each group of kinds.
enum class EventSymbol {
  Conjunction,  // a filled disc: any conjunction with the Sun
  Opposition,   // a circle with a dot in it
  Elongation,   // an open diamond: a greatest elongation
  Station,      // an open triangle
  Approach,     // an asterisk: a close approach to a star or a planet
};

// The symbol of a kind; false for the kinds that get none on the track: the month rows and the
// near-Sun crossings, which the track's dashes show.
bool SymbolOfKind(EventKind kind, EventSymbol& symbol);

// The width of a symbol, mm at A4 (times the layout's scale).
constexpr double kEventSymbolSize = 1.9;

// One event of the year at its place on the track.
struct EventMark {
  EventSymbol symbol = EventSymbol::Conjunction;
  double julianDayUT = 0;
  std::string day;  // "19.2": the day of the month, a point and the month (UT, to the minute)
  Point point;
  int strip = 0;
  bool shown = false;  // the point lies in a frame rectangle
};

// The marks of content's events that have a symbol, in the events' order: each where the drawn
// track stands at the event's instant (its day in TT): on the curve of AddTrackLine between
// the two stepped dates around it, at the fraction of the days between them, or for an instant
// beyond the first or last date at the planet's place then (by the chart's ephemeris and
// frame). Shown when the point lies in a frame rectangle (HoldingFrame, no room).
std::vector<EventMark> LocateEventMarks(const Furnishing& c, const SkyContent& content);

// Draws the symbol of each shown mark on c.page (layer Events, clipped to the frame, of class
// "event-conjunction", "event-opposition" ...), over a paper-coloured disc that parts it from
// the track, and adds that disc with a 0.2 mm margin to clutter, which the texts keep off.
void AddEventSymbols(const Furnishing& c, const std::vector<EventMark>& marks, Clutter& clutter);

// The key's entry for the events: in one row right-aligned at right, with its middle at y
// (mm), each symbol drawn on c.page (of class "key-event") and its word ("opoziție", ...) in the
// order of EventSymbol, then a dashed piece of track for the near-Sun stretches ("în razele
// Soarelui, sub 15°"), each only when the page shows it. Gives the row's left end, 1e300 when there
// is none.
double AddEventKey(const Furnishing& c, double right, double y);

}  // namespace traseu::almanac
