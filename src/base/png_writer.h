#pragma once
#include <cstdint>
#include <functional>

#include "base/png_bands.h"

namespace traseu {

// What the PNG's pixels are: 8-bit red, green, blue, or indices into a palette.
enum class PngColour { Rgb, Palette };

// How zlib packs the rows.
struct PngPacking {
  int level = 6;           // zlib's level, 1 (fastest) to 9 (smallest)
  bool adaptive = false;   // libpng's choice among the five row filters, row by row; else none
  bool runLength = false;  // zlib's run-length strategy instead of its default one
};

// The packing measured best for each kind of picture (bench/png_bench.cpp: an A4 almanac page
// at 300 dpi for RGB, the classic 640 by 480 chart for a palette).
PngPacking MeasuredPacking(PngColour colour);

// A picture to write.
struct PngImage {
  int width = 0;  // pixels, 1 to 2^31 - 1 each side
  int height = 0;
  PngColour colour = PngColour::Rgb;
  int bitDepth = 8;  // Rgb: 8; Palette: 1, 2, 4 or 8
  // Palette: red, green, blue of each of paletteSize entries (1 to 2^bitDepth, at most 256).
  const std::uint8_t* palette = nullptr;
  int paletteSize = 0;
  // The resolution written into the pHYs chunk as pixels a metre (dpi / 0.0254, rounded);
  // 0 writes no pHYs.
  int dpi = 0;
  PngPacking packing;
};

// Row y of the picture (asked once each, from 0 down to height - 1), packed as the PNG holds
// it: Rgb three bytes a pixel; Palette bitDepth bits a pixel, the leftmost pixel in the highest
// bits of the first byte. The bytes must stay as they are until the next call.
using PngRowSource = std::function<const std::uint8_t*(int y)>;

// Writes image to path, whole or not at all (output_file.h). Throws FailOutput(report, path,
// why) when it cannot be written or libpng refuses the picture; the old file then stays.
void WritePngFile(const char* path, const char* report, const PngImage& image,
                  const PngRowSource& rows);

// Writes image as WritePngFile does, its rows painted band by band on banding.workers threads
// and packed by zlib a band at a time on the same threads (PackRowsInBands), each band's blocks
// in an IDAT chunk of its own. The rows go unfiltered whatever packing.adaptive says; the file
// decodes to the same pixels as WritePngFile's of the same rows.
void WritePngInBands(const char* path, const char* report, const PngImage& image,
                     const PngBanding& banding, const PngBandSource& paint);

}  // namespace traseu
