// The almanac charts: building the page (data read, labels and names placed) and writing it as
// PDF, SVG and a 300 dpi PNG, for Venus 2027 on the band and Saturn 2027 on a field, A4 in print
// colours.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "almanac/almanac.h"
#include "almanac/page_render.h"
#include "almanac/svg_writer.h"
#include "display/canvas.h"

namespace traseu {
namespace {

const std::string kDataDir = std::string(TRASEU_SOURCE_DIR) + "/data";

ChartSettings Chart(int planet) {
  ChartSettings s;
  s.year = 2027;
  s.planet = static_cast<std::int16_t>(planet);
  s.margin = planet <= 3 ? 17 : 23;
  s.step = 1;
  s.limitingMagnitude = 6;
  std::strcpy(s.figuresAnswer, "d");
  std::strcpy(s.namesAnswer, "d");
  std::strcpy(s.constellationFile, planet <= 3 ? "constm.dat" : "const.dat");
  s.deltamax = 30;
  s.centreAlpha = 1.1833;
  s.centreDelta = 4.6667;
  s.fieldAlpha = 1.8;
  s.fieldDelta = 16;
  return s;
}

almanac::Request Request(const ChartSettings& s) {
  almanac::Request r;
  r.catalogue = kDataDir + "/saostele.dat";
  r.figures = kDataDir + "/" + s.constellationFile;
  r.print = true;
  return r;
}

almanac::Page Page(int planet, bool autoLabels) {
  ResizeCanvas(640, 480);
  ChartSettings s = Chart(planet);
  almanac::Page page;
  almanac::PlacementReport report;
  almanac::BuildPage(s, Request(s), autoLabels, s.corrections, page, report);
  return page;
}

void BM_AlmanacBuildWithAutoLabels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Page(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_AlmanacBuildWithAutoLabels)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

std::string OutPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void BM_AlmanacWritePdf(benchmark::State& state) {
  const almanac::Page page = Page(static_cast<int>(state.range(0)), true);
  const std::string path = OutPath("traseu-bench-almanac.pdf");
  for (auto _ : state) almanac::WritePagePdf(page, path.c_str());
  std::filesystem::remove(path);
}
BENCHMARK(BM_AlmanacWritePdf)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_AlmanacWriteSvg(benchmark::State& state) {
  const almanac::Page page = Page(static_cast<int>(state.range(0)), true);
  const std::string path = OutPath("traseu-bench-almanac.svg");
  for (auto _ : state) almanac::WritePageSvg(page, path.c_str());
  std::filesystem::remove(path);
}
BENCHMARK(BM_AlmanacWriteSvg)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_AlmanacWritePng300(benchmark::State& state) {
  const almanac::Page page = Page(static_cast<int>(state.range(0)), true);
  const std::string path = OutPath("traseu-bench-almanac.png");
  for (auto _ : state) almanac::WritePagePng(page, path.c_str(), 300);
  std::filesystem::remove(path);
}
BENCHMARK(BM_AlmanacWritePng300)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace traseu
