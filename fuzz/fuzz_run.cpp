// A whole run driven by any typed answers: title, dialog, passes over small data files, the wait
// and the correction prompts, until Esc or the end of the input. Every run ends normally with 0
// or with the one-line report; nothing else may happen.
//
// A first byte of 1 to 8 also picks options, from the bits of that byte less 1: bit 0
// --ephemeris precise, bit 1 --batch (the answers then start after that byte), bit 2 a canvas of
// 97 by 61 pixels. Any other first byte is only the title key of the usual run. --auto-labels
// is left out: its search takes a second a run here, which would starve everything else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "classic/stars.h"
#include "display/console.h"
#include "driver/dialog.h"
#include "driver/flow.h"
#include "driver/options.h"
#include "fuzz_input.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"

using namespace traseu;

namespace {

// Steps below this many days give tens of thousands of track points per pass; such runs are
// correct but too slow to teach the fuzzer anything.
constexpr double kSmallestStep = 1.0 / 64;

void WriteData(const char* name, const std::string& contents) {
  fuzz::WriteScratch(name, reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
}

std::string Catalogue() {
  // Stars of every symbol class in both layouts' usual places, a star beyond 24h, and a record
  // of all ones (exponent 255: huge but finite values).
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

std::string Figures() {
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

std::FILE* OpenInput(const std::uint8_t* data, std::size_t size) {
  // fmemopen refuses an empty buffer; /dev/null is the same empty input.
  std::FILE* in = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r")
                           : std::fopen("/dev/null", "r");
  if (in == nullptr) std::abort();
  return in;
}

// The step the answers would set, or 1 when the dialog does not get that far.
double StepOfAnswers(std::FILE* out, const std::uint8_t* data, std::size_t size, bool batch) {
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteData("saostele.dat", Catalogue());
  WriteData("const.dat", Figures());
  WriteData("constm.dat", Figures());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* const out = std::fopen("/dev/null", "w");
  if (out == nullptr) std::abort();
  Options options;
  options.dataDir = fuzz::ScratchDir();
  options.noWindow = true;
  if (size > 0 && data[0] >= 1 && data[0] <= 8) {
    const int bits = data[0] - 1;
    if (bits & 1) options.ephemeris = EphemerisMethod::Precise;
    options.batch = (bits & 2) != 0;
    if (bits & 4) {
      options.width = 97;
      options.height = 61;
    }
    if (options.batch) {
      ++data;
      --size;
    }
  }
  const double step = StepOfAnswers(out, data, size, options.batch);
  if (step > 0 && step < kSmallestStep) return -1;  // keep it out of the corpus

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
  return 0;
}
