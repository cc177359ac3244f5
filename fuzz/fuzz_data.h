// What the whole-run fuzz targets share: the small data files (a catalogue of a few stars and a
// figure file of two figures), the typed answers as an input file, and a whole run on them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "display/console.h"
#include "driver/dialog.h"
#include "driver/flow.h"
#include "driver/options.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"

namespace traseu::fuzz {

// Stars of every symbol class in both layouts' usual places, a star beyond 24h, and a record
// of all ones (exponent 255: huge but finite values).
inline std::string SmallCatalogue() {
  const double stars[][3] = {{5.9, 7.4, 0.5},    {22.5, 5.0, 1.5}, {23.0, -2.0, 3.5},
                             {12.0, 0.0, -1.0},  {0.0, 29.9, 2.0}, {2.5, 15.0, 4.5},
                             {25.0, -89.0, -2.0}};
  std::string catalogue;
  for (const auto& s : stars) {
    StarRecord record;
    record.alpha = s[0];
    record.delta = s[1];
    record.magnitude = s[2];
    std::uint8_t bytes[kStarRecordSize];
    if (!EncodeStarRecord(record, bytes)) std::abort();
    catalogue.append(reinterpret_cast<const char*>(bytes), kStarRecordSize);
  }
  return catalogue + std::string(kStarRecordSize, '\xff');
}

// Pegasus across 0h and Orion across 12h, then the end line.
inline std::string SmallFigures() {
  char line[kFigureLineBuffer];
  std::string figures;
  const auto add = [&](bool ok) {
    if (!ok) std::abort();
    figures += line;
    figures += '\n';
  };
  add(FormatFigureHeader("Pegasus", 3, line));
  add(FormatFigurePoint(22.5, 5.0, line));
  add(FormatFigurePoint(23.0, -2.0, line));
  add(FormatFigurePoint(0.5, 10.0, line));  // across 0h
  add(FormatFigureHeader("Orion", 2, line));
  add(FormatFigurePoint(5.9, 7.4, line));
  add(FormatFigurePoint(12.5, 6.0, line));  // across 12h
  add(FormatFigureHeader("gata!", 0, line));
  return figures;
}

// The answers as a file to read: fmemopen refuses an empty buffer, and /dev/null is the same
// empty input.
inline std::FILE* OpenInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* in = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r")
                           : std::fopen("/dev/null", "r");
  if (in == nullptr) std::abort();
  return in;
}

// The step the answers would set, or 1 when the dialog does not get that far.
inline double StepOfAnswers(std::FILE* out, const std::uint8_t* data, std::size_t size,
                            bool batch) {
  std::FILE* in = OpenInput(data, size);
  ConsoleUse(in, out);
  ChartSettings settings;
  settings.step = 1;
  try {
    if (batch || ShowTitle()) AskSettings(settings);
  } catch (const Failure&) {
  }
  ConsoleUse(stdin, stdout);
  std::fclose(in);
  return settings.step;
}

// Runs the program with options on the answers as its input and its console on out: a run must
// end with status 0 or with a failure of one line that says something.
inline void RunOnAnswers(const Options& options, std::FILE* out, const std::uint8_t* data,
                         std::size_t size) {
  std::FILE* in = OpenInput(data, size);
  ConsoleUse(in, out);
  try {
    if (RunProgram(options) != 0) std::abort();
  } catch (const Failure& failure) {
    const char* report = failure.what();
    if (report[0] == '\0' || std::strchr(report, '\n') != nullptr) std::abort();
  }
  ConsoleUse(stdin, stdout);
  std::fclose(in);
}

}  // namespace traseu::fuzz
