#pragma once
#include <string>
#include <vector>

#include "ephemeris/planet_event.h"

namespace traseu {

// The header line of the events file, without its line end.
constexpr const char* kEventCsvHeader = "time_ut,kind,body,ra_h,dec_deg,separation_deg,magnitude";

// The time of a row as the events file writes it: ISO 8601 in UT to the minute,
// "2027-02-19T15:36Z", rounded to the nearest minute by CalendarMinuteOf.
std::string EventTimeIso(double julianDayUT);

// One field of a CSV line: as it is, or between double quotes with its quotes doubled when it
// holds a comma, a quote or a line end (RFC 4180).
std::string CsvField(const std::string& text);

// The whole events file: the header line, then one line per row in the order given, each line
// ending in "\n": time, kind (EventKindName), body, right ascension in hours to 5 decimals
// (a value that rounds to 24 is written 0.00000), declination in degrees to 4, separation in
// degrees to 4 or nothing when NaN, magnitude to 2 (nothing when NaN). UTF-8 as the bodies come.
std::string EventCsv(const std::vector<PlanetEvent>& rows);

}  // namespace traseu
