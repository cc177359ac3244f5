// The almanac charts: building the page (data read, labels and names placed) and writing it as
// PDF, SVG and a 300 dpi PNG, for Venus 2027 on the band and Saturn 2027 on a field, A4 in print
// colours; the same at the data's full depth, stars to magnitude 9 by the precise ephemeris:
// Mercury 2031 on the band (some 36,500 discs) and Saturn 2031 on the field --auto-field picks
// for it (4h44m +20d09', 1.94 h by 18.11 degrees; some 930 discs); and the overview of the seven
// planets of 2027 (precise ephemeris), built and then written whole as a PDF, as
// traseu --overview --pdf makes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "almanac/almanac.h"
#include "almanac/overview.h"
#include "almanac/page_render.h"
#include "almanac/svg_writer.h"
#include "display/canvas.h"
#include "measure/year_chart_settings.h"
#include "measure/year_charts.h"

namespace traseu {
namespace {

const std::string kDataDir = std::string(TRASEU_SOURCE_DIR) + "/data";

almanac::Page Page(int planet, bool autoLabels) {
  ResizeCanvas(640, 480);
  ChartSettings s = almanac::YearChart2027(planet);
  almanac::Page page;
  almanac::PlacementReport report;
  almanac::BuildPage(s, almanac::PrintRequest(s, kDataDir), autoLabels, s.corrections, page,
                     report);
  return page;
}

void BM_AlmanacBuildWithAutoLabels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Page(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_AlmanacBuildWithAutoLabels)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

std::string OutPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void WritePng300(const almanac::Page& page, const char* path) {
  almanac::WritePagePng(page, path, 300);
}

// Writing the page of planet (the benchmark's argument) with write, to a file named name.
// The page's PDF, its fonts made ready as it is painted.
void WritePdf(const almanac::Page& page, const char* path) { almanac::WritePagePdf(page, path); }

void BM_AlmanacWrite(benchmark::State& state, void (*write)(const almanac::Page&, const char*),
                     const char* name) {
  const almanac::Page page = Page(static_cast<int>(state.range(0)), true);
  const std::string path = OutPath(name);
  for (auto _ : state) write(page, path.c_str());
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_AlmanacWrite, Pdf, WritePdf, "traseu-bench-almanac.pdf")
    ->Arg(2)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlmanacWrite, Svg, almanac::WritePageSvg, "traseu-bench-almanac.svg")
    ->Arg(2)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlmanacWrite, Png300, WritePng300, "traseu-bench-almanac.png")
    ->Arg(2)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

// The 2031 charts to magnitude 9: Mercury (argument 1) on the band, Saturn (5) on its field.
ChartSettings DeepChart2031(int planet) {
  ChartSettings s = YearChartSettings(planet, 2031);
  s.limitingMagnitude = 9;
  s.ephemeris = EphemerisMethod::Precise;
  if (planet == 5) {
    s.centreAlpha = 4 + 44 / 60.0;
    s.centreDelta = 20 + 9 / 60.0;
    s.fieldAlpha = 1.94;
    s.fieldDelta = 18.11;
  }
  return s;
}

almanac::Page DeepPage(int planet, bool autoLabels) {
  ResizeCanvas(640, 480);
  ChartSettings s = DeepChart2031(planet);
  almanac::Page page;
  almanac::PlacementReport report;
  almanac::BuildPage(s, almanac::PrintRequest(s, kDataDir), autoLabels, s.corrections, page,
                     report);
  return page;
}

// The page as the files are drawn from it (labels where the settings put them), and with the
// labels chosen: the halos, names and labels all look up their neighbours in grids.
void BM_AlmanacBuildToMagnitude9(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(DeepPage(static_cast<int>(state.range(0)), state.range(1) != 0));
}
BENCHMARK(BM_AlmanacBuildToMagnitude9)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond);

void BM_AlmanacWriteToMagnitude9(benchmark::State& state,
                                 void (*write)(const almanac::Page&, const char*),
                                 const char* name) {
  const almanac::Page page = DeepPage(static_cast<int>(state.range(0)), false);
  const std::string path = OutPath(name);
  for (auto _ : state) write(page, path.c_str());
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_AlmanacWriteToMagnitude9, Pdf, WritePdf,
                  "traseu-bench-almanac9.pdf")
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);
// The PDF as it was made before its first page was painted in runs: one cairo surface.
void WritePdfInOneSurface(const almanac::Page& page, const char* path) {
  almanac::WritePagePdfInRuns(page, path, {0}, 1);
}
BENCHMARK_CAPTURE(BM_AlmanacWriteToMagnitude9, PdfInOneSurface, WritePdfInOneSurface,
                  "traseu-bench-almanac9-one.pdf")
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlmanacWriteToMagnitude9, Svg, almanac::WritePageSvg,
                  "traseu-bench-almanac9.svg")
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlmanacWriteToMagnitude9, Png300, WritePng300, "traseu-bench-almanac9.png")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_OverviewBuild(benchmark::State& state) {
  ResizeCanvas(640, 480);
  const ChartSettings s = almanac::YearOverview2027();
  for (auto _ : state) {
    almanac::Page page;
    almanac::OverviewReport report;
    almanac::PlacementReport names;
    almanac::BuildOverviewPage(s, almanac::PrintRequest(s, kDataDir), page, report, names);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_OverviewBuild)->Unit(benchmark::kMillisecond);

void BM_OverviewWritePdfOnly(benchmark::State& state) {
  ResizeCanvas(640, 480);
  const ChartSettings s = almanac::YearOverview2027();
  almanac::Page page;
  almanac::OverviewReport report;
  almanac::PlacementReport names;
  almanac::BuildOverviewPage(s, almanac::PrintRequest(s, kDataDir), page, report, names);
  const std::string path = OutPath("traseu-bench-overview-only.pdf");
  for (auto _ : state) almanac::WritePagePdf(page, path.c_str());
  std::filesystem::remove(path);
}
BENCHMARK(BM_OverviewWritePdfOnly)->Unit(benchmark::kMillisecond);

// The whole PDF: data read, tracks computed, texts placed, the file written.
void BM_OverviewPdf(benchmark::State& state) {
  ResizeCanvas(640, 480);
  const ChartSettings s = almanac::YearOverview2027();
  almanac::Request request = almanac::PrintRequest(s, kDataDir);
  request.pdfPath = OutPath("traseu-bench-overview.pdf");
  for (auto _ : state) almanac::WriteOverviewFiles(s, request);
  std::filesystem::remove(request.pdfPath);
}
BENCHMARK(BM_OverviewPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace traseu
