#pragma once
#include <string>

#include "driver/options.h"
#include "sky/chart_settings.h"

namespace traseu {

// How the report of an events file that cannot be written begins (FailOutput adds the name).
constexpr const char* kCannotWriteEvents = "fenomenele anului nu pot fi scrise in fisierul";

// Writes the year's events of the chart of settings (its year and planet 1..7) as EventCsv to
// path, whole or not at all, or to standard output for "-": the events of YearEvents with the
// stars of the catalogue at cataloguePath brighter than kEventStarMagnitude (ReadEventStars),
// places and stars on the catalogue's equinox (CatalogueEquinox). Throws Failure for a damaged
// catalogue or a file that cannot be written.
void WriteEventsFile(const std::string& path, const ChartSettings& settings,
                     const std::string& cataloguePath);

// The run's events file, when --events asks for one: WriteEventsFile of the program's chart
// settings and catalogue. Called once, when the dialog's answers are known and checked, before
// the chart's files.
void WriteRunEvents(const Options& options);

}  // namespace traseu
