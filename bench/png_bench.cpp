// The PNG writer's packings (zlib level 1 to 6, rows unfiltered or filtered by libpng's
// adaptive choice, zlib's default or run-length strategy) on the two pictures the program
// writes: an A4 almanac page at 300 dpi (Venus 2027 on the band, Saturn 2027 on a field, print
// colours, 3508 by 2480 RGB) and the classic 640 by 480 chart (Mars 2027, 16 colours, 4 bits a
// pixel); and the almanac's banded writing of the same page on its worker threads. The counter
// "bytes" is the file's size; MeasuredPacking holds the choice.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/page_render.h"
#include "base/parallel_for.h"
#include "base/png_writer.h"
#include "classic/chart_pass.h"
#include "display/canvas.h"
#include "measure/year_charts.h"

namespace traseu {
namespace {

const std::string kDataDir = std::string(TRASEU_SOURCE_DIR) + "/data";

// A picture held whole as the rows the writer takes.
struct Picture {
  PngImage image;
  std::vector<std::uint8_t> palette;
  std::vector<std::vector<std::uint8_t>> rows;
};

// The almanac page of planet as the program paints it at 300 dpi, in RGB rows.
Picture AlmanacPicture(int planet) {
  ResizeCanvas(640, 480);
  ChartSettings settings = almanac::YearChart2027(planet);
  almanac::Page page;
  almanac::PlacementReport report;
  almanac::BuildPage(settings, almanac::PrintRequest(settings, kDataDir), true,
                     settings.corrections, page, report);
  almanac::FlatPage flat;
  almanac::Flatten(page, flat);
  Picture p;
  p.image.width = almanac::PngSide(almanac::PaperWidth(page), 300);
  p.image.height = almanac::PngSide(almanac::PaperHeight(page), 300);
  p.image.dpi = 300;
  const almanac::AlmanacBackend& module = almanac::AlmanacModule();
  // The whole page as one band.
  int rows = p.image.height;
  almanac::AlmanacPainting* painting =
      module.openPainting(&flat.drawing, 300 / 25.4, p.image.width, p.image.height, 1, &rows);
  if (painting == nullptr) return p;
  const char* why = nullptr;
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(
      module.paintRows(painting, 0, 0, p.image.height, &why));
  if (pixels == nullptr) {
    module.closePainting(painting);
    return p;
  }
  for (int y = 0; y < p.image.height; ++y) {
    const std::uint32_t* source = pixels + static_cast<std::size_t>(y) * p.image.width;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(p.image.width) * 3);
    for (int x = 0; x < p.image.width; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(source[x] >> 16);
      row[3 * x + 1] = static_cast<std::uint8_t>(source[x] >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(source[x]);
    }
    p.rows.push_back(std::move(row));
  }
  module.closePainting(painting);
  return p;
}

// The classic chart of Mars 2027 in 4-bit rows, palette of the screen.
Picture ClassicPicture() {
  ResizeCanvas(640, 480);
  const ChartSettings settings = almanac::YearChart2027(3);
  const DataFiles files{kDataDir + "/saostele.dat", kDataDir + "/constm.dat"};
  OpenGraphics();
  DrawPass(settings, files);
  Picture p;
  p.image.width = canvas.width;
  p.image.height = canvas.height;
  p.image.colour = PngColour::Palette;
  p.image.bitDepth = 4;
  for (int c = 0; c < 16; ++c) {
    const std::uint32_t rgb = PaletteRgb(c);
    p.palette.insert(p.palette.end(),
                     {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb)});
  }
  p.image.palette = p.palette.data();
  p.image.paletteSize = 16;
  for (int y = 0; y < canvas.height; ++y) {
    std::vector<std::uint8_t> row((static_cast<std::size_t>(canvas.width) + 1) / 2);
    for (int x = 0; x < canvas.width; ++x) {
      const auto v = static_cast<std::uint8_t>(CanvasPixel(x, y) & 15);
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? v << 4 : v);
    }
    p.rows.push_back(std::move(row));
  }
  return p;
}

const Picture& PictureOf(int which) {
  static const Picture band = AlmanacPicture(2);
  static const Picture field = AlmanacPicture(5);
  static const Picture classic = ClassicPicture();
  return which == 2 ? band : which == 5 ? field : classic;
}

// Arguments: the picture (2 band, 5 field, 0 classic), zlib's level, adaptive filters (1) or
// none (0), run-length strategy (1) or the default (0).
void BM_PngPacking(benchmark::State& state) {
  Picture picture = PictureOf(static_cast<int>(state.range(0)));
  picture.image.packing = {static_cast<int>(state.range(1)), state.range(2) != 0,
                           state.range(3) != 0};
  const std::string path =
      (std::filesystem::temp_directory_path() / "traseu-bench-packing.png").string();
  for (auto _ : state) {
    WritePngFile(path.c_str(), "", picture.image,
                 [&](int y) { return picture.rows[static_cast<std::size_t>(y)].data(); });
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
void Packings(benchmark::internal::Benchmark* b) {
  for (int picture : {2, 5, 0})
    for (int level : {1, 2, 3, 4, 5, 6})
      for (int adaptive : {0, 1})
        for (int runLength : {0, 1}) b->Args({picture, level, adaptive, runLength});
}
BENCHMARK(BM_PngPacking)->Apply(Packings)->Unit(benchmark::kMillisecond);

// The almanac's way: the same RGB rows in bands of kPngBandRows, packed on WorkThreads threads
// (unfiltered). Arguments: the picture (2 band, 5 field), zlib's level, run-length strategy (1)
// or the default (0). Wall time, the threads' work included.
void BM_PngBandPacking(benchmark::State& state) {
  Picture picture = PictureOf(static_cast<int>(state.range(0)));
  picture.image.packing = {static_cast<int>(state.range(1)), false, state.range(2) != 0};
  const std::string path =
      (std::filesystem::temp_directory_path() / "traseu-bench-bands.png").string();
  const PngBanding banding{almanac::kPngBandRows, static_cast<int>(WorkThreads())};
  const std::size_t rowBytes = static_cast<std::size_t>(picture.image.width) * 3;
  for (auto _ : state) {
    WritePngInBands(path.c_str(), "", picture.image, banding,
                    [&](int, int top, int count, std::uint8_t* rows, std::size_t stride) {
                      for (int y = 0; y < count; ++y)
                        std::memcpy(rows + static_cast<std::size_t>(y) * stride,
                                    picture.rows[static_cast<std::size_t>(top + y)].data(),
                                    rowBytes);
                      return true;
                    });
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["workers"] = banding.workers;
  std::filesystem::remove(path);
}
void BandPackings(benchmark::internal::Benchmark* b) {
  for (int picture : {2, 5})
    for (int level : {1, 2, 3, 4, 5, 6})
      for (int runLength : {0, 1}) b->Args({picture, level, runLength});
}
BENCHMARK(BM_PngBandPacking)->Apply(BandPackings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace traseu
