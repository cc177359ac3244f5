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
#include <string>

#include "classic/stars.h"
#include "display/console.h"
#include "driver/dialog.h"
#include "driver/options.h"
#include "fuzz_data.h"
#include "fuzz_input.h"

using namespace traseu;

namespace {

// Steps below this many days give tens of thousands of track points per pass; such runs are
// correct but too slow to teach the fuzzer anything.
constexpr double kSmallestStep = 1.0 / 64;

void WriteData(const char* name, const std::string& contents) {
  fuzz::WriteScratch(name, reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteData("saostele.dat", fuzz::SmallCatalogue());
  WriteData("const.dat", fuzz::SmallFigures());
  WriteData("constm.dat", fuzz::SmallFigures());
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
  const double step = fuzz::StepOfAnswers(out, data, size, options.batch);
  if (step > 0 && step < kSmallestStep) return -1;  // keep it out of the corpus

  fuzz::RunOnAnswers(options, out, data, size);
  return 0;
}
