#include "base/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include "base/output_file.h"

namespace traseu {

namespace {

// libpng's own reports stay silent: the one-line Failure says what went wrong.
void SilentError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void SilentWarning(png_structp, png_const_charp) {}

// The write and info structures, destroyed however the write ends.
struct PngStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngStructs() {
    if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  }
};

// Sets up libpng for image on file; false when libpng refuses. Nothing the caller holds changes
// between setjmp and a longjmp back.
bool WriteHeader(PngStructs& s, std::FILE* file, const PngImage& image) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_init_io(s.png, file);
  png_set_compression_level(s.png, image.packing.level);
  png_set_compression_strategy(s.png, image.packing.runLength ? Z_RLE : Z_DEFAULT_STRATEGY);
  png_set_filter(s.png, PNG_FILTER_TYPE_BASE,
                 image.packing.adaptive ? PNG_ALL_FILTERS : PNG_FILTER_NONE);
  const bool palette = image.colour == PngColour::Palette;
  png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), palette ? image.bitDepth : 8,
               palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_color colours[256];
    for (int i = 0; i < image.paletteSize && i < 256; ++i) {
      colours[i].red = image.palette[3 * i];
      colours[i].green = image.palette[3 * i + 1];
      colours[i].blue = image.palette[3 * i + 2];
    }
    png_set_PLTE(s.png, s.info, colours, image.paletteSize);
  }
  if (image.dpi > 0) {
    const auto perMetre = static_cast<png_uint_32>(std::lround(image.dpi / 0.0254));
    png_set_pHYs(s.png, s.info, perMetre, perMetre, PNG_RESOLUTION_METER);
  }
  png_write_info(s.png, s.info);
  return true;
}

bool WriteRow(PngStructs& s, const std::uint8_t* row) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_write_row(s.png, row);
  return true;
}

bool WriteEnd(PngStructs& s) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_write_end(s.png, nullptr);
  return true;
}

// libpng's writer and its info made in s, and the signature, header and resolution written onto
// file; false when libpng could not.
bool StartImage(PngStructs& s, std::FILE* file, const PngImage& image) {
  s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentError, SilentWarning);
  if (s.png == nullptr) return false;
  s.info = png_create_info_struct(s.png);
  if (s.info == nullptr) return false;
  return WriteHeader(s, file, image);
}

// The whole PNG onto file; false when libpng reported an error.
bool WriteImage(std::FILE* file, const PngImage& image, const PngRowSource& rows) {
  PngStructs s;
  if (!StartImage(s, file, image)) return false;
  for (int y = 0; y < image.height; ++y) {
    if (!WriteRow(s, rows(y))) return false;
  }
  return WriteEnd(s);
}

bool WriteChunk(PngStructs& s, const char* name, const std::uint8_t* data, std::size_t length) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_write_chunk(s.png, reinterpret_cast<png_const_bytep>(name), data, length);
  return true;
}

// The PNG's signature, header and resolution by libpng, then the zlib stream of the bands in
// IDAT chunks and the IEND chunk by hand: libpng's own row writer never runs.
bool WriteImageInBands(std::FILE* file, const PngImage& image, const PngBanding& banding,
                       const PngBandSource& paint) {
  PngStructs s;
  if (!StartImage(s, file, image)) return false;
  const std::size_t width = static_cast<std::size_t>(image.width);
  const std::size_t rowBytes = image.colour == PngColour::Rgb
                                   ? 3 * width
                                   : (width * static_cast<std::size_t>(image.bitDepth) + 7) / 8;
  const bool packed =
      PackRowsInBands(rowBytes, image.height, image.packing.level, image.packing.runLength, banding,
                      paint, [&](const std::uint8_t* data, std::size_t length) {
                        return WriteChunk(s, "IDAT", data, length);
                      });
  return packed && WriteChunk(s, "IEND", nullptr, 0);
}

}  // namespace

PngPacking MeasuredPacking(PngColour colour) {
  // The classic chart is long runs of one colour: the run-length strategy on unfiltered rows
  // gives 13.6 kB at any level in 1.5 ms, against 13.6 to 19 kB in 2 to 7 ms with the default
  // strategy and 15 to 21 kB with filters (Mars 2027, 640 by 480).
  if (colour == PngColour::Palette) return {6, false, true};
  // An almanac page at 300 dpi is smooth paper and anti-aliased ink, written in bands of 32 rows
  // on 8 threads (WritePngInBands, bench/png_bench.cpp): unfiltered rows at level 4 give
  // 1051 kB (Venus 2027, band) and 292 kB (Saturn 2027, field) in 12.6 and 9.6 ms of wall
  // time; levels 1 to 3 take 8 and 6 ms but are 6 and 38 % larger, levels 5 and 6 save 1 to
  // 2 % for 1 to 4 ms more, the run-length strategy gives 1349 and 439 kB. One thread with
  // libpng takes 78 and 60 ms at level 4 (46 and 32 ms at level 1, 106 and 66 ms at level 6),
  // and its adaptive filters (cairo's way) are 15 % larger in twice the time.
  return {4, false, false};
}

void WritePngFile(const char* path, const char* report, const PngImage& image,
                  const PngRowSource& rows) {
  WriteOutputWhole(path, report, [&](OutputFile& file) {
    errno = 0;
    if (WriteImage(file.stream, image, rows)) return true;
    // libpng gives up on the first short write; errno still tells why.
    file.error = errno != 0 ? errno : EIO;
    return false;
  });
}

void WritePngInBands(const char* path, const char* report, const PngImage& image,
                     const PngBanding& banding, const PngBandSource& paint) {
  WriteOutputWhole(path, report, [&](OutputFile& file) {
    errno = 0;
    if (WriteImageInBands(file.stream, image, banding, paint)) return true;
    file.error = errno != 0 ? errno : EIO;
    return false;
  });
}

}  // namespace traseu
