#include "display/png_export.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "display/canvas.h"

namespace traseu {

namespace {

constexpr const char* kCannotWrite = "imaginea nu poate fi scrisa in fisierul";

// libpng's own reports stay silent: the one-line Failure says what went wrong.
void SilentError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void SilentWarning(png_structp, png_const_charp) {}

// Runs libpng on an open file; false when libpng reported an error. Everything it needs is
// prepared by the caller, so nothing changes between setjmp and a longjmp back.
bool WriteRows(std::FILE* file, const png_color* palette, int width, int height, int scale,
               std::vector<png_byte>& row) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentError, SilentWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // A chart is long stretches of one colour: zlib's run-length strategy on unfiltered rows
  // gives a smaller file than libpng's defaults, at a seventh of the time for 640 by 480 and
  // half of it for 8192 by 6144 (measured; sub, up or adaptive filters and Huffman-only coding
  // are slower or larger at the large size).
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width) * static_cast<png_uint_32>(scale),
               static_cast<png_uint_32>(height) * static_cast<png_uint_32>(scale), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Two pixels a byte, the left one in the high nibble.
    const std::uint8_t* source =
        canvas.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    if (scale == 1) {  // the usual case: two canvas pixels a byte
      const auto pairs = static_cast<std::size_t>(width) / 2;
      png_byte* out = row.data();
      for (std::size_t i = 0; i < pairs; ++i)
        out[i] = static_cast<png_byte>((source[2 * i] & 15) << 4 | (source[2 * i + 1] & 15));
      if (width % 2 != 0) out[pairs] = static_cast<png_byte>((source[2 * pairs] & 15) << 4);
    } else {
      std::fill(row.begin(), row.end(), png_byte{0});
      std::size_t out = 0;
      for (int x = 0; x < width; ++x) {
        for (int k = 0; k < scale; ++k, ++out) {
          const auto value = static_cast<png_byte>(source[x] & 15);
          row[out / 2] = static_cast<png_byte>(row[out / 2] | (out % 2 == 0 ? value << 4 : value));
        }
      }
    }
    for (int k = 0; k < scale; ++k) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WritePng(const char* path, int scale, bool printColours) {
  if (scale < 1) scale = 1;
  const int width = canvas.width;
  const int height = canvas.height;
  // The PNG's sides must stay within what libpng accepts (2^31 - 1); 32767 * 65535 does.
  if (scale > 65535 || static_cast<long long>(width) * scale > 0x7FFFFFFF)
    FailOutput(kCannotWrite, path, "");
  png_color palette[16];
  for (int c = 0; c < 16; ++c) {
    const std::uint32_t rgb = printColours ? PrintPaletteRgb(c) : PaletteRgb(c);
    palette[c].red = static_cast<png_byte>(rgb >> 16);
    palette[c].green = static_cast<png_byte>(rgb >> 8);
    palette[c].blue = static_cast<png_byte>(rgb);
  }
  std::vector<png_byte> row(
      (static_cast<std::size_t>(width) * static_cast<std::size_t>(scale) + 1) / 2);
  WriteOutputWhole(path, kCannotWrite, [&](OutputFile& file) {
    errno = 0;
    if (WriteRows(file.stream, palette, width, height, scale, row)) return true;
    // libpng gives up on the first short write; errno still tells why.
    file.error = errno != 0 ? errno : EIO;
    return false;
  });
}

}  // namespace traseu
