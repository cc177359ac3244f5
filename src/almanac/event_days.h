#pragma once
#include <vector>

#include "almanac/clutter.h"
#include "almanac/date_marks.h"
#include "almanac/event_marks.h"
#include "almanac/page_furniture.h"
#include "almanac/placement_report.h"

namespace traseu::almanac {

// The day of each event ("19.2") written beside its symbol on the track.

// How far from its point the day may stand, mm at A4 each way (times the layout's scale).
constexpr double kEventDayReach = 6.0;

// Places the day of every shown mark, in their order, at the clear place of least cost within
// kEventDayReach each way (a grid of 0.25 mm): its distance from the mark's point, 0.02 of its
// move, 4 mm more when it lies as near (within 1 mm more) to another event's or a date mark's
// point. Clear means inside the mark's own frame rectangle with kClearance to spare and clear
// of clutter (the track, the ticks, the bright stars, the symbols, the names, the date labels
// and the days placed before it) as the labels are; a day farther than 2.6 mm gets a thin
// leader from its symbol, which may not cross another text. Each day placed (report.eventDays)
// joins clutter's boxes, its leader clutter's segments; a day with no clear place is left out
// (report.eventDaysDropped), and so is one that a shown date mark within kEventDayReach already
// says ("1.4" beside a station on 1 April). Texts in the layer Events, 5.5 points, with a
// paper halo.
void PlaceEventDays(const Furnishing& c, const std::vector<EventMark>& marks,
                    const DateMarks& dateMarks, Clutter& clutter, PlacementReport& report);

}  // namespace traseu::almanac
