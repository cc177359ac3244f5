/*
 * Draws small canvases, writes each with WritePng and decodes the file again with ReadPng, so the
 * checks compare pixels and not file bytes. The canvas is shared state: it must be opened and
 * drawn before the export, and left alone until the comparisons, which read it again through
 * CanvasPixel. The last test makes the write fail and inspects the Failure thrown.
 */
#include "display/png_export.h"

#include <gtest/gtest.h>

#include <string>

#include "base/failure.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display_fixture.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::OpenCanvas;

// Every colour somewhere, in a pattern that tells rows, columns and neighbours apart.
void DrawPattern() {
  OpenCanvas(37, 23);  // odd width: the last pixel of a row shares no byte
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x) PutPixel(x, y, (x * 3 + y * 5 + x * y) % 16);
}

TEST(PngExport, RoundTripKeepsEveryIndexAndTheScreenPalette) {
  DrawPattern();
  const test::TempDir dir;
  const std::string path = dir.path + "/chart.png";
  WritePng(path.c_str(), 1, false);
  const test::Image image = test::ReadPng(path);
  ASSERT_EQ(image.width, 37);
  ASSERT_EQ(image.height, 23);
  // Fatal, because the loop below indexes into this vector.
  ASSERT_FALSE(image.index.empty()) << "not an indexed PNG";
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 37; ++x) {
      // The index is checked apart from the colour, so a renumbered palette that still looks right
      // fails here.
      ASSERT_EQ(image.Index(x, y), CanvasPixel(x, y)) << x << "," << y;
      ASSERT_EQ(image.Rgb(x, y), PaletteRgb(CanvasPixel(x, y))) << x << "," << y;
    }
  }
}

TEST(PngExport, ScaleMakesBlocksAndPrintColoursChangeOnlyThePalette) {
  DrawPattern();
  const test::TempDir dir;
  const std::string path = dir.path + "/big.png";
  WritePng(path.c_str(), 3, true);
  const test::Image image = test::ReadPng(path);
  ASSERT_EQ(image.width, 111);
  ASSERT_EQ(image.height, 69);
  ASSERT_FALSE(image.index.empty());
  for (int y = 0; y < 69; ++y) {
    for (int x = 0; x < 111; ++x) {
      // Integer division maps a block back to its source: columns 108 to 110 and rows 66 to 68 all
      // give canvas pixel (36, 22).
      const int colour = CanvasPixel(x / 3, y / 3);
      ASSERT_EQ(image.Index(x, y), colour) << x << "," << y;
      ASSERT_EQ(image.Rgb(x, y), PrintPaletteRgb(colour)) << x << "," << y;
    }
  }
}

TEST(PngExport, OverwritesAnOlderFile) {
  const test::TempDir dir;
  const std::string path = dir.path + "/chart.png";
  // Far longer than a PNG of 8 by 4 pixels, so the export has to replace more bytes than it
  // writes.
  test::WriteFile(path, std::string(100000, 'x'));
  OpenCanvas(8, 4);
  PutPixel(7, 3, 12);
  WritePng(path.c_str(), 1, false);
  const test::Image image = test::ReadPng(path);
  ASSERT_EQ(image.width, 8);
  EXPECT_EQ(image.Index(7, 3), 12);
  EXPECT_EQ(image.Index(6, 3), 0);
}

TEST(PngExport, UnwritableFileIsAFailureNamingIt) {
  OpenCanvas(8, 4);
  const test::TempDir temp;
  const std::string& dir = temp.path;
  // The report escapes every byte outside printable ASCII: the two bytes of "ă" among them.
  const std::string paths[][2] = {{dir + "/lipsă/chart.png", dir + "/lips\\xC4\\x83/chart.png"},
                                  {dir, dir}};
  // The first path lies in a directory that was never created, the second is itself a directory.
  for (const auto& [path, shown] : paths) {
    SCOPED_TRACE(path);
    try {
      WritePng(path.c_str(), 1, false);
      ADD_FAILURE() << "no Failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      EXPECT_NE(report.find(shown), std::string::npos) << report;
      // The report has to stay on one line.
      EXPECT_EQ(report.find('\n'), std::string::npos) << report;
    }
  }
}

}  // namespace
}  // namespace traseu
