#pragma once
#include <string>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "almanac/sky_content.h"
#include "ephemeris/planet_event.h"

namespace traseu::almanac {

// The table of the year's events in Romanian: a heading, then a line per event (its date and
// hour in UT, RomanianEventDate, and what happens, RomanianEventText with the body's name from
// EventBodyName), in time order down columns, then the magnitude on the 1st of each month.

// The table's texts, without their places.
struct EventsTableText {
  std::string heading;  // "Marte în 2027: fenomenele anului (ore în timp universal, UT)"
  std::vector<std::string> dates;   // one a line: "19 februarie, 15:51"
  std::vector<std::string> what;    // "opoziție", "la 0,4° de Regulus", ...
  std::string monthsCaption;        // "Magnitudinea în ziua de 1 a fiecărei luni, la 0h UT:"
  std::vector<std::string> months;  // "ian. −0,1" ... in the month rows' order
};

// The texts of the table of planet 1..7 in year from its events (month rows included).
EventsTableText EventsTableTexts(int planet, int year, const std::vector<PlanetEvent>& events);

// Lays the table out in room (mm) from its top left corner, in the fewest columns of lines that
// let it end above room's bottom (at most as many as go across), its sizes (8 points for the
// heading, 6.5 for the lines at A4) times grow: its items (layer EventsTable, in the scheme's
// text colour) appended to items, and the height it takes. False, with nothing appended, when
// even the most columns leave it too tall.
bool LayOutEventsTable(const Furnishing& c, const EventsTableText& text, const Box& room,
                       double grow, std::vector<PageItem>& items, double& height);

// Puts the table of content's events on the page: under the chart (below the lowest ink of the
// page, ItemExtent, the frame's bottom for what it clips, with 5 mm at A4 between) when it fits
// there above the bottom margin, else on a page of its own of the same paper, within its margins
// and 1.3 times larger, in c.page.following.
void AddEventsTable(const Furnishing& c, const SkyContent& content);

}  // namespace traseu::almanac
