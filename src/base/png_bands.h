#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace traseu {

// Paints rows top to top + count - 1 of a picture into rows: each row's bytes as the PNG holds
// them (PngRowSource's packing), row r at rows + r * stride. Called on worker thread worker
// (0 to workers - 1), which paints one band at a time, the bands in no fixed order; several
// workers paint at once. False stops the picture.
using PngBandSource =
    std::function<bool(int worker, int top, int count, std::uint8_t* rows, std::size_t stride)>;

// How a picture is cut: bands of rows rows (the last one shorter), painted by workers threads.
struct PngBanding {
  int rows = 64;
  int workers = 1;
};

// Takes the zlib stream's bytes in order; false stops.
using ZlibSink = std::function<bool(const std::uint8_t* data, std::size_t length)>;

// Makes the zlib stream of height unfiltered rows of rowBytes bytes each (each row a 0 byte, the
// PNG's filter "none", then its bytes) band by band: each band painted and packed by zlib on
// its own (raw deflate at zlib's level 1 to 9, its run-length strategy or its default one,
// flushed to a byte boundary), the pieces
// handed to sink in row order behind the zlib header and the last followed by the Adler-32 of
// every row, so they join into one stream. At most two bands a worker are held at once. False
// when paint, zlib or sink said no; what paint throws is thrown here once every worker ended.
bool PackRowsInBands(std::size_t rowBytes, int height, int level, bool runLength,
                     const PngBanding& banding, const PngBandSource& paint, const ZlibSink& sink);

}  // namespace traseu
