// The PNG written in bands on worker threads: every band is asked for once, its rows come back
// pixel for pixel through libpng's reader whatever the cut and the number of workers, at each
// zlib level; a band that fails or throws stops the file and leaves the old one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/png_writer.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReport = "imaginea nu poate fi scrisa in fisierul";

// A colour for every pixel that tells rows, columns and channels apart.
unsigned Pattern(int x, int y) {
  return (static_cast<unsigned>(x * 7 + y) & 255) << 16 |
         (static_cast<unsigned>(y * 13) & 255) << 8 | (static_cast<unsigned>(x ^ y) & 255);
}

// Paints the pattern's rows, recording which bands were asked for and by which workers.
struct PatternSource {
  int width;
  std::mutex mutex;
  std::vector<std::pair<int, int>> bands;  // top, count
  std::vector<int> workers;
  bool Paint(int worker, int top, int count, std::uint8_t* rows, std::size_t stride) {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      bands.emplace_back(top, count);
      workers.push_back(worker);
    }
    for (int y = 0; y < count; ++y) {
      std::uint8_t* row = rows + static_cast<std::size_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        const unsigned p = Pattern(x, top + y);
        row[3 * x] = static_cast<std::uint8_t>(p >> 16);
        row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(p);
      }
    }
    return true;
  }
};

TEST(PngBands, EveryCutGivesThePicturesPixels) {
  const test::TempDir dir;
  struct Case {
    int height, rows, workers, level;
  };
  const Case cases[] = {
      {23, 5, 3, 4},   // the last band shorter
      {23, 23, 1, 1},  // one band: the stream's start and end in it
      {24, 1, 8, 6},   // a row a band, more workers than fit at once
      {7, 64, 4, 9},   // fewer bands than workers
      {40, 8, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " rows in bands of " << c.rows << " on "
                                    << c.workers << " workers, level " << c.level);
    PngImage image;
    image.width = 37;
    image.height = c.height;
    image.dpi = 300;
    image.packing = {c.level, false, false};
    PatternSource source{37, {}, {}, {}};
    const std::string path = dir.path + "/bands.png";
    WritePngInBands(path.c_str(), kReport, image, {c.rows, c.workers},
                    [&](int w, int top, int count, std::uint8_t* rows, std::size_t stride) {
                      return source.Paint(w, top, count, rows, stride);
                    });
    // Each band once, in whole bands of rows rows from the top.
    std::sort(source.bands.begin(), source.bands.end());
    const int bandCount = (c.height + c.rows - 1) / c.rows;
    ASSERT_EQ(static_cast<int>(source.bands.size()), bandCount);
    for (int b = 0; b < bandCount; ++b) {
      EXPECT_EQ(source.bands[static_cast<std::size_t>(b)].first, b * c.rows);
      EXPECT_EQ(source.bands[static_cast<std::size_t>(b)].second,
                std::min(c.rows, c.height - b * c.rows));
    }
    for (int w : source.workers) EXPECT_TRUE(w >= 0 && w < c.workers) << w;
    const test::Image read = test::ReadPng(path);
    ASSERT_EQ(read.width, 37);
    ASSERT_EQ(read.height, c.height);
    EXPECT_FALSE(read.palette);
    EXPECT_EQ(read.pixelsPerMetreX, 11811u);  // 300 / 0.0254
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < 37; ++x) ASSERT_EQ(read.Rgb(x, y), Pattern(x, y)) << x << "," << y;
  }
}

TEST(PngBands, ABandThatFailsOrThrowsLeavesTheOldFile) {
  const test::TempDir dir;
  const std::string path = dir.path + "/old.png";
  test::WriteFile(path, "old");
  PngImage image;
  image.width = 5;
  image.height = 40;
  image.packing = {4, false, false};
  // The band from row 16 refuses, or throws, while the others are painted.
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "throws" : "fails");
    try {
      WritePngInBands(path.c_str(), kReport, image, {4, 3},
                      [&](int, int top, int count, std::uint8_t* rows, std::size_t stride) {
                        for (int y = 0; y < count; ++y)
                          std::fill(rows + y * stride, rows + y * stride + 15, std::uint8_t{9});
                        if (top == 16 && throws) throw std::runtime_error("band 16");
                        return top != 16;
                      });
      ADD_FAILURE() << "no error";
    } catch (const Failure& failure) {
      EXPECT_FALSE(throws);
      EXPECT_EQ(std::string(failure.what()).rfind(kReport, 0), 0u) << failure.what();
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(throws);
      EXPECT_EQ(std::string(error.what()), "band 16");
    }
  }
  EXPECT_EQ(test::ReadFile(path), "old");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir.path)) entries += entry.is_regular_file();
  EXPECT_EQ(entries, 1);  // no temporary left
}

}  // namespace
}  // namespace traseu
