/*
 * Builds the year's events as one CSV text in memory, then sends it to standard output or to a
 * file. The run's entry point takes its inputs from the shared chartSettings and dataFiles, so
 * both must be filled before it is called.
 */
#include "driver/events_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/failure.h"
#include "base/output_file.h"
#include "classic/chart_pass.h"
#include "driver/program_settings.h"
#include "ephemeris/event_csv.h"
#include "ephemeris/year_events.h"
#include "sky/catalogue_equinox.h"
#include "sky/event_stars.h"

namespace traseu {

void WriteEventsFile(const std::string& path, const ChartSettings& settings,
                     const std::string& cataloguePath) {
  // The catalogue is read before any output starts, so a damaged one leaves the destination
  // untouched.
  const double equinox = CatalogueEquinox(cataloguePath.c_str());
  const std::vector<EventStar> stars = ReadEventStars(cataloguePath.c_str());
  const std::string csv = EventCsv(YearEvents(settings.year, settings.planet, stars, equinox));
  if (path == kStandardOutputName) {
    std::fflush(stdout);
    // Cleared after earlier text is flushed, so a stale errno is not reported as the reason this
    // write failed; zero selects the general wording.
    errno = 0;
    if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
      const char* why = errno != 0 ? std::strerror(errno) : "eroare la scriere";
      throw Failure(std::string("fenomenele anului nu pot fi scrise pe iesirea standard: ") + why +
                    ".");
    }
    return;
  }
  WriteOutputWhole(path.c_str(), kCannotWriteEvents, [&](OutputFile& file) {
    return WriteToOutputFile(&file, reinterpret_cast<const unsigned char*>(csv.data()),
                             static_cast<unsigned int>(csv.size()));
  });
}

void WriteRunEvents(const Options& options) {
  if (options.eventsPath.empty()) return;
  WriteEventsFile(options.eventsPath, chartSettings, dataFiles.catalogue);
}

}  // namespace traseu
