#pragma once
#include <string>
#include <vector>

#include "ephemeris/apparent_longitude.h"
#include "ephemeris/planet_event.h"

namespace traseu {

// One calendar year in UT: from 0h on 1 January to 0h on 1 January of the next year, the end
// left out (an event at 0h on 1 January belongs to the year that begins there).
struct YearWindow {
  double firstUT = 0;
  double endUT = 0;
};

// The window of a calendar year (Gregorian from 1583 on, as JulianDay reads dates).
YearWindow CalendarYearWindow(int year);

// Whether julianDayUT lies in the window: firstUT <= t < endUT.
bool InWindow(const YearWindow& window, double julianDayUT);

// The searches look this many days beyond each end of the window, so that an event near
// 1 January is bracketed from both sides; what they find outside is dropped afterwards.
constexpr double kEventSearchMargin = 10.0;

// Days between samples for planet 1..7: 1 for all of them. The quickest features, Mercury's
// stations and greatest elongations, lie weeks apart; close approaches sample Mercury's passes
// at half the step (FindCloseApproaches).
double EventSampleStep(int planet);

// Sample times (TT) from the window's start less the margin to its end plus the margin, evenly
// at step days, the last at or beyond the end plus the margin.
std::vector<double> SampleTimes(const YearWindow& window, double step, double margin);

// An event as a search finds it, before its place and magnitude: the instant in TT.
struct FoundEvent {
  double julianDayTT = 0;
  EventKind kind = EventKind::Month;
  std::string body;
  double separation = 0;  // degrees, NaN when the kind has none
};

// The planet at one sample time (TT): its light-time geometry and its apparent view.
struct ApparentSample {
  double julianDay = 0;
  PlanetGeometry geometry;
  ApparentEcliptic apparent;
};

// Planet 1..7 at the times (TT).
std::vector<ApparentSample> SampleApparent(int planet, const std::vector<double>& times);

// How far the searches refine an instant: 1e-5 day, under a second.
constexpr double kEventTimeTolerance = 1e-5;

}  // namespace traseu
