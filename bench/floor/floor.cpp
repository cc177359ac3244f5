// The floor of the main job: a process with the libraries of a PNG chart that reads and decodes
// the whole catalogue and encodes the chart's image as PNG, and draws nothing.
//   traseu_floor --raw CHART.png IMAGE.raw      keeps the palette indices of a chart, a byte each
//   traseu_floor CATALOGUE IMAGE.raw WIDTH HEIGHT OUT.png
#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/failure.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "display/png_export.h"
#include "sky/star_record.h"

namespace {

int Raw(const char* pngPath, const char* rawPath) {
  std::FILE* in = std::fopen(pngPath, "rb");
  if (in == nullptr) return 1;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, in);
  png_read_info(png, info);
  const auto width = png_get_image_width(png, info);
  const auto height = png_get_image_height(png, info);
  png_set_packing(png);  // one index a byte
  std::vector<png_byte> pixels(static_cast<std::size_t>(width) * height);
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + std::size_t{y} * width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  std::FILE* out = std::fopen(rawPath, "wb");
  if (out == nullptr) return 1;
  const bool written = std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}

int Floor(const char* cataloguePath, const char* rawPath, int width, int height,
          const char* pngPath) {
  using namespace traseu;
  // The catalogue, read and decoded by the star pass's own reader, a block at a time; nothing
  // drawn.
  double sum = 0;
  ReadCatalogueBlocks(
      cataloguePath,
      [](const CatalogueStar* stars, std::size_t count, void* context) {
        double& total = *static_cast<double*>(context);
        for (std::size_t i = 0; i < count; ++i)
          total += stars[i].alpha + stars[i].delta + stars[i].magnitude;
      },
      &sum);
  // The chart's image, encoded as the program encodes it.
  ResizeCanvas(width, height);
  std::FILE* raw = std::fopen(rawPath, "rb");
  if (raw == nullptr) return 1;
  const std::size_t read = std::fread(canvas.pixels.data(), 1, canvas.pixels.size(), raw);
  std::fclose(raw);
  if (read != canvas.pixels.size()) return 1;
  WritePng(pngPath, 1, false);
  return sum == 0 ? 2 : 0;  // the sum keeps the decoding from being left out
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--raw") == 0) return Raw(argv[2], argv[3]);
  if (argc == 6) {
    try {
      return Floor(argv[1], argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    } catch (const traseu::Failure& failure) {
      std::fprintf(stderr, "traseu_floor: %s\n", failure.what());
      return 1;
    }
  }
  std::fputs(
      "folosire: traseu_floor --raw HARTA.png IMAGINE.raw\n"
      "          traseu_floor CATALOG IMAGINE.raw LATIME INALTIME IESIRE.png\n",
      stderr);
  return 2;
}
