// The almanac style driven by any typed answers: the batch dialog, then the page composed and
// painted at a tiny resolution, the files written to a scratch folder. Every run ends with 0 or
// the one-line report; nothing else may happen (no hang on a field of any size, no leak).
//
// Byte 0 picks the almanac's options by its bits: 0 --print, 1 --track-dots, 2 --overview,
// 3 --ephemeris precise, 4 and 5 the paper (a4, a3, letter, a5), 6 --auto-field, 7 a PDF and
// an SVG besides the PNG. Byte 1 gives --dpi, 1 to 8. The answers follow. --auto-labels and
// --auto-limit are left out: their searches take seconds a run here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/console.h"
#include "display/paper.h"
#include "driver/options.h"
#include "fuzz_data.h"
#include "fuzz_input.h"

using namespace traseu;

namespace {

// Steps below this many days give tens of thousands of track points; such runs are correct but
// too slow to teach the fuzzer anything.
constexpr double kSmallestStep = 1.0 / 64;

void WriteData(const char* name, const std::string& contents) {
  fuzz::WriteScratch(name, reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
}

// Copies a file of the committed data folder into the scratch one.
void CopyData(const char* name) {
  const std::string from = std::string(TRASEU_FUZZ_DATA_DIR) + "/" + name;
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (in == nullptr) std::abort();
  std::string contents;
  char block[65536];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) contents.append(block, n);
  std::fclose(in);
  WriteData(name, contents);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteData("saostele.dat", fuzz::SmallCatalogue());
  WriteData("const.dat", fuzz::SmallFigures());
  WriteData("constm.dat", fuzz::SmallFigures());
  // What only the almanac reads: the stars' names, the boundaries and the Milky Way.
  CopyData("starnames.txt");
  CopyData("boundaries.txt");
  CopyData("milkyway.txt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* const out = std::fopen("/dev/null", "w");
  if (out == nullptr) std::abort();
  if (size < 2) return -1;
  const int bits = data[0];
  Options options;
  options.dataDir = fuzz::ScratchDir();
  options.noWindow = true;
  options.batch = true;
  options.style = ChartStyle::Almanac;
  options.printColours = (bits & 1) != 0;
  options.trackDots = (bits & 2) != 0;
  options.overview = (bits & 4) != 0;
  if (bits & 8) options.ephemeris = EphemerisMethod::Precise;
  static const char* const kPapers[] = {"a4", "a3", "letter", "a5"};
  if (!PaperByName(kPapers[(bits >> 4) & 3], options.paper)) std::abort();
  options.autoField = (bits & 64) != 0;
  const std::string folder = fuzz::ScratchDir();
  options.pngPath = folder + "/a.png";
  if (bits & 128) {
    options.pdfPath = folder + "/a.pdf";
    options.svgPath = folder + "/a.svg";
  }
  options.dpi = 1 + data[1] % 8;
  data += 2;
  size -= 2;
  const double step = fuzz::StepOfAnswers(out, data, size, true);
  if (step > 0 && step < kSmallestStep) return -1;  // keep it out of the corpus

  fuzz::RunOnAnswers(options, out, data, size);
  return 0;
}
