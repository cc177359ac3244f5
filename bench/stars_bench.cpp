#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/float48.h"
#include "classic/chart_pass.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"
#include "measure/year_chart_settings.h"
#include "sky/chart_settings.h"
#include "sky/star_record.h"

namespace traseu {
namespace {

const std::string kDataDir = std::string(TRASEU_SOURCE_DIR) + "/data";

// A band chart for Venus 2024 that shows every star of the catalogue, with figures and names.
ChartSettings EveryStarBand() {
  ChartSettings s = YearChartSettings(2, 2024);
  s.planetColour = 12;
  s.marginColour = 14;
  s.step = 0.125;
  s.limitingMagnitude = 99;
  return s;
}

// 259 000 records over the whole sky, magnitudes to 9.5 with the count of stars growing by
// 10^0.5 a magnitude, as in a real catalogue; written once per benchmark run.
const std::string& GeneratedCatalogue() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "traseu-bench-saostele.dat").string();
    std::FILE* file = std::fopen(p.c_str(), "wb");
    std::mt19937_64 random(20240101);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 259000; ++i) {
      StarRecord record;
      record.alpha = 24 * unit(random);
      record.delta = std::asin(2 * unit(random) - 1) * 180 / M_PI;
      record.magnitude = std::max(-1.5, 9.5 + 2 * std::log10(1e-6 + unit(random)));
      std::uint8_t bytes[kStarRecordSize];
      EncodeStarRecord(record, bytes);
      std::fwrite(bytes, 1, kStarRecordSize, file);
    }
    std::fclose(file);
    return p;
  }();
  return path;
}

void OpenScreen() {
  ResizeCanvas(640, 480);
  int driver = 0;
  int mode = 0;
  InitGraph(driver, mode, "bgi");
}

void RunStarPass(benchmark::State& state, const std::string& path, double limit) {
  if (!std::filesystem::exists(path)) {
    state.SkipWithError(("no catalogue at " + path).c_str());
    return;
  }
  const auto records = static_cast<double>(std::filesystem::file_size(path) / kStarRecordSize);
  ChartSettings settings = EveryStarBand();
  settings.limitingMagnitude = limit;
  OpenScreen();
  for (auto _ : state) {
    ClearRecord();
    DrawStars(settings, path.c_str());
  }
  state.counters["records/s"] = benchmark::Counter(
      records * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StarPassCommitted(benchmark::State& state) {
  RunStarPass(state, kDataDir + "/saostele.dat", 99);
}
BENCHMARK(BM_StarPassCommitted)->Unit(benchmark::kMillisecond);

void BM_StarPassGenerated(benchmark::State& state) { RunStarPass(state, GeneratedCatalogue(), 99); }
BENCHMARK(BM_StarPassGenerated)->Unit(benchmark::kMillisecond);

// The usual limit of 6: most records are read and skipped.
void BM_StarPassGeneratedLimit6(benchmark::State& state) {
  RunStarPass(state, GeneratedCatalogue(), 6);
}
BENCHMARK(BM_StarPassGeneratedLimit6)->Unit(benchmark::kMillisecond);

// The whole draw pass of the band chart from the committed data, every star, step 0.125.
void BM_BandDrawPass(benchmark::State& state) {
  DataFiles files;
  files.catalogue = kDataDir + "/saostele.dat";
  files.figures = kDataDir + "/constm.dat";
  if (!std::filesystem::exists(files.catalogue) || !std::filesystem::exists(files.figures)) {
    state.SkipWithError("no committed data files");
    return;
  }
  const ChartSettings settings = EveryStarBand();
  ResizeCanvas(640, 480);
  for (auto _ : state) {
    OpenGraphics();
    DrawPass(settings, files);
  }
}
BENCHMARK(BM_BandDrawPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace traseu
