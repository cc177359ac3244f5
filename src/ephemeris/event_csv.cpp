/*
 * Builds the events file as one string in memory: EventCsv goes through the rows once, takes times
 * from CalendarMinuteOf and numbers from FixedDecimal, and passes only the body through CsvField.
 * The kind's name goes in as it is, so it must hold no comma, quote or line end.
 */
#include "ephemeris/event_csv.h"

#include <cmath>
#include <cstdio>

#include "ephemeris/calendar_date.h"
#include "ephemeris/fixed_decimal.h"

namespace traseu {
namespace {

// A real to the decimals given, or nothing for NaN.
std::string OptionalDecimal(double value, int decimals) {
  return std::isnan(value) ? std::string() : FixedDecimal(value, decimals);
}

}  // namespace

std::string EventTimeIso(double julianDayUT) {
  const CalendarMinute t = CalendarMinuteOf(julianDayUT);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02dZ", t.year, t.month, t.day, t.hour,
                t.minute);
  return text;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside the field is written twice: a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string EventCsv(const std::vector<PlanetEvent>& rows) {
  std::string csv = kEventCsvHeader;
  csv += '\n';
  for (const PlanetEvent& row : rows) {
    std::string alpha = FixedDecimal(row.alpha, 5);
    // The test is on the rounded text, since 23.999996 is below 24 yet prints as 24.00000; it must
    // change together with the 5 decimals above.
    if (alpha == "24.00000") alpha = "0.00000";
    csv += EventTimeIso(row.julianDayUT);
    csv += ',';
    csv += EventKindName(row.kind);
    csv += ',';
    csv += CsvField(row.body);
    csv += ',';
    csv += alpha;
    csv += ',';
    csv += FixedDecimal(row.delta, 4);
    csv += ',';
    csv += OptionalDecimal(row.separation, 4);
    csv += ',';
    csv += OptionalDecimal(row.magnitude, 2);
    csv += '\n';
  }
  return csv;
}

}  // namespace traseu
