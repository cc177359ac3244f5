#include "display/png_export.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/output_file.h"
#include "base/png_writer.h"
#include "display/canvas.h"

namespace traseu {

namespace {

constexpr const char* kCannotWrite = "imaginea nu poate fi scrisa in fisierul";

}  // namespace

void WritePng(const char* path, int scale, bool printColours) {
  if (scale < 1) scale = 1;
  const int width = canvas.width;
  const int height = canvas.height;
  // The PNG's sides must stay within what libpng accepts (2^31 - 1); 32767 * 65535 does.
  if (scale > 65535 || static_cast<long long>(width) * scale > 0x7FFFFFFF)
    FailOutput(kCannotWrite, path, "");
  std::uint8_t palette[16 * 3];
  for (int c = 0; c < 16; ++c) {
    const std::uint32_t rgb = printColours ? PrintPaletteRgb(c) : PaletteRgb(c);
    palette[3 * c] = static_cast<std::uint8_t>(rgb >> 16);
    palette[3 * c + 1] = static_cast<std::uint8_t>(rgb >> 8);
    palette[3 * c + 2] = static_cast<std::uint8_t>(rgb);
  }
  PngImage image;
  image.width = width * scale;
  image.height = height * scale;
  image.colour = PngColour::Palette;
  image.bitDepth = 4;
  image.palette = palette;
  image.paletteSize = 16;
  image.packing = MeasuredPacking(PngColour::Palette);
  std::vector<std::uint8_t> row(
      (static_cast<std::size_t>(width) * static_cast<std::size_t>(scale) + 1) / 2);
  WritePngFile(path, kCannotWrite, image, [&](int y) {
    // Each canvas row gives scale rows of the PNG, packed once: two pixels a byte, the left one
    // in the high nibble.
    if (y % scale != 0) return row.data();
    const std::uint8_t* source = canvas.pixels.data() + static_cast<std::size_t>(y / scale) *
                                                            static_cast<std::size_t>(width);
    if (scale == 1) {  // the usual case: two canvas pixels a byte, a loop the compiler widens
      const auto pairs = static_cast<std::size_t>(width) / 2;
      std::uint8_t* out = row.data();
      for (std::size_t i = 0; i < pairs; ++i)
        out[i] = static_cast<std::uint8_t>((source[2 * i] & 15) << 4 | (source[2 * i + 1] & 15));
      if (width % 2 != 0) out[pairs] = static_cast<std::uint8_t>((source[2 * pairs] & 15) << 4);
      return row.data();
    }
    std::fill(row.begin(), row.end(), std::uint8_t{0});
    std::size_t out = 0;
    for (int x = 0; x < width; ++x) {
      for (int k = 0; k < scale; ++k, ++out) {
        const auto value = static_cast<std::uint8_t>(source[x] & 15);
        row[out / 2] =
            static_cast<std::uint8_t>(row[out / 2] | (out % 2 == 0 ? value << 4 : value));
      }
    }
    return row.data();
  });
}

}  // namespace traseu
