// The PNG writer: RGB and palette rows come back pixel for pixel through libpng's reader, with
// the asked depth and the resolution in pHYs; a file that cannot be written is a Failure and
// leaves nothing behind.
#include "base/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/failure.h"
#include "support/test_support.h"

namespace traseu {
namespace {

namespace fs = std::filesystem;

// Declared first in each test, so it is destroyed last and the folder goes even when an ASSERT
// returns early.
struct TempDir {
  std::string path = test::MakeTempDir();
  ~TempDir() { fs::remove_all(path); }
};

// A Failure's message must begin with this text; the last test checks that.
constexpr const char* kReport = "imaginea nu poate fi scrisa in fisierul";

// A colour for every pixel that tells rows, columns and channels apart.
unsigned Pattern(int x, int y) {
  // Each channel is cut to 8 bits before it is shifted, so none spills into the next: x 1, y 2
  // gives 9, 26 and 3, that is 0x091A03.
  return (static_cast<unsigned>(x * 7 + y) & 255) << 16 |
         (static_cast<unsigned>(y * 13) & 255) << 8 | (static_cast<unsigned>(x ^ y) & 255);
}

TEST(PngWriter, RgbRowsComeBackWithTheirResolution) {
  const TempDir dir;
  struct Case {
    int dpi;
    unsigned perMetre;  // dpi / 0.0254, rounded
    PngPacking packing;
  };
  // 72 dpi is 2834.6 pixels a metre, so a writer that cut the fraction off instead of rounding
  // would give 2834 and fail.
  const Case cases[] = {
      {300, 11811, MeasuredPacking(PngColour::Rgb)},
      {72, 2835, {1, true, false}},
      {2400, 94488, {9, false, true}},
      {0, 0, {6, false, false}},  // no pHYs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    PngImage image;
    image.width = 37;  // rows of 111 bytes
    image.height = 23;
    image.dpi = c.dpi;
    image.packing = c.packing;
    // One buffer serves all the rows: each call overwrites the row before, so the picture is right
    // only if the writer is done with a row when it asks for the next.
    std::vector<std::uint8_t> row(37 * 3);
    std::vector<int> asked;
    const std::string path = dir.path + "/rgb.png";
    WritePngFile(path.c_str(), kReport, image, [&](int y) {
      asked.push_back(y);
      for (int x = 0; x < 37; ++x) {
        const unsigned p = Pattern(x, y);
        row[3 * x] = static_cast<std::uint8_t>(p >> 16);
        row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(p);
      }
      return row.data();
    });
    // Each row is asked for once, from the top down, which a source that paints as it goes can
    // rely on.
    ASSERT_EQ(asked.size(), 23u);
    for (int y = 0; y < 23; ++y) EXPECT_EQ(asked[static_cast<std::size_t>(y)], y);
    const test::Image read = test::ReadPng(path);
    ASSERT_EQ(read.width, 37);
    ASSERT_EQ(read.height, 23);
    EXPECT_FALSE(read.palette);
    EXPECT_EQ(read.bitDepth, 8);
    EXPECT_EQ(read.pixelsPerMetreX, c.perMetre);
    EXPECT_EQ(read.pixelsPerMetreY, c.perMetre);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 37; ++x) ASSERT_EQ(read.Rgb(x, y), Pattern(x, y)) << x << "," << y;
  }
}

TEST(PngWriter, PaletteRowsAtEachDepth) {
  const TempDir dir;
  for (int depth : {1, 2, 4, 8}) {
    SCOPED_TRACE(depth);
    // From 2 colours at depth 1 to 256 at depth 8, so every index the depth can hold has an entry.
    const int colours = 1 << depth;
    std::vector<std::uint8_t> palette;
    for (int i = 0; i < colours; ++i)
      palette.insert(palette.end(),
                     {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                      static_cast<std::uint8_t>(i * 3)});
    PngImage image;
    image.width = 13;  // the last byte of a row only partly used below 8 bits
    image.height = 5;
    image.colour = PngColour::Palette;
    image.bitDepth = depth;
    // The image holds a bare pointer, so the vector must outlive the write and not grow after
    // this.
    image.palette = palette.data();
    image.paletteSize = colours;
    image.packing = MeasuredPacking(PngColour::Palette);
    // The remainder keeps the index within the palette; at depth 1 it leaves just 0 and 1.
    auto index = [&](int x, int y) { return (x * 5 + y * 3) % colours; };
    // Room for the widest case, a byte a pixel at depth 8; depth 1 uses only the first two bytes.
    // It is cleared on each call because pixels are OR-ed in, and the last row's bits would
    // otherwise show through.
    std::vector<std::uint8_t> row(13);
    const std::string path = dir.path + "/palette.png";
    WritePngFile(path.c_str(), kReport, image, [&](int y) {
      // The leftmost pixel in the highest bits.
      std::fill(row.begin(), row.end(), std::uint8_t{0});
      for (int x = 0; x < 13; ++x) {
        // At depth 2, pixel 5 starts at bit 10: byte 1, bit 2 from the left, so its index is
        // shifted up by 8 - 2 - 2 = 4. At depth 8 the shift is 0.
        const int bit = x * depth;
        row[static_cast<std::size_t>(bit / 8)] |=
            static_cast<std::uint8_t>(index(x, y) << (8 - depth - bit % 8));
      }
      return row.data();
    });
    const test::Image read = test::ReadPng(path);
    ASSERT_EQ(read.width, 13);
    ASSERT_TRUE(read.palette);
    EXPECT_EQ(read.bitDepth, depth);
    // No dpi was set for this image, so no resolution is expected in the file.
    EXPECT_EQ(read.pixelsPerMetreX, 0u);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 13; ++x) {
        const int i = index(x, y);
        ASSERT_EQ(read.Index(x, y), i) << x << "," << y;
        // The index is at most 12 * 5 + 4 * 3 = 72, so i * 3 stays at 216 or less and needs no cut
        // to a byte here. A larger picture could pass 85 and carry into green.
        ASSERT_EQ(read.Rgb(x, y), static_cast<unsigned>(i << 16 | (255 - i) << 8 | (i * 3)));
      }
    }
  }
}

TEST(PngWriter, WhatCannotBeWrittenIsAFailureThatLeavesTheOldFile) {
  const TempDir dir;
  const std::string path = dir.path + "/old.png";
  test::WriteFile(path, "old");
  std::vector<std::uint8_t> row(3 * 4);
  PngImage image;
  image.width = 4;
  image.height = 2;
  // A depth libpng refuses (3 bits a pixel), a folder, a name in a folder that is not there.
  PngImage wrong = image;
  wrong.colour = PngColour::Palette;
  wrong.bitDepth = 3;
  wrong.paletteSize = 0;
  // Only the first case names the existing file, so it is the one that puts the old contents at
  // stake.
  const struct {
    std::string path;
    const PngImage* image;
  } cases[] = {{path, &wrong}, {dir.path, &image}, {dir.path + "/none/new.png", &image}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Only Failure is caught, so an exception of another type also fails the test.
    try {
      WritePngFile(c.path.c_str(), kReport, *c.image, [&](int) { return row.data(); });
      ADD_FAILURE() << "no Failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      // rfind from position 0 matches at the very start or not at all.
      EXPECT_EQ(report.rfind(kReport, 0), 0u) << report;
      // The message must also name the file that could not be written.
      EXPECT_NE(report.find(c.path), std::string::npos) << report;
    }
  }
  EXPECT_EQ(test::ReadFile(path), "old");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir.path)) entries += entry.is_regular_file();
  EXPECT_EQ(entries, 1);  // no temporary left
}

}  // namespace
}  // namespace traseu
