// Whole charts from the committed data through the traseu binary, written as PNG, SVG and PDF
// at the same wait: the vector files rendered back coincide with the PNG on the frame, ticks,
// star symbols and track dots, and the blacked-out margin stays black; --print and --png-scale
// change only the colours and the size of the pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/vector_export.h"
#include "render_back.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// The title key, then the answers: planet colour 14, star colour 15, margin colour 7,
// constellation colour 3, figures and names. The Enter after the chart, Esc at the correction
// prompt.
const char kVenus[] = "\n2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n\n\x1b";
const char kSaturn[] =
    "\n2024\n5\n23\n14\n15\n7\n3\n1\n6\nd\nd\n22\n30\n0\n+\n12\n0\n0\n4\n25\n\n\x1b";
constexpr int kPlanetColour = 14, kStarColour = 15, kMarginColour = 7;

std::vector<std::uint32_t> Features(bool printColours) {
  std::vector<std::uint32_t> colours;
  for (int c : {kPlanetColour, kStarColour, kMarginColour})
    colours.push_back(printColours ? PrintPaletteRgb(c) : PaletteRgb(c));
  return colours;
}

class ExportRun : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Run(const std::string& answers, const std::vector<std::string>& args) {
    std::vector<std::string> all{"--data", test::DataDir()};
    all.insert(all.end(), args.begin(), args.end());
    const test::RunResult run = test::RunTraseu(all, answers, dir_);
    ASSERT_EQ(run.status, 0) << run.err;
    // One chart, so one hint.
    int hints = 0;
    EXPECT_EQ(test::WithoutWaitHints(run.err, &hints), "");
    EXPECT_EQ(hints, 1);
  }

  std::string dir_;
};

TEST_F(ExportRun, SvgAndPdfCoincideWithThePngOfTheSamePass) {
  struct Case {
    const char* name;
    const char* answers;
  };
  const Case cases[] = {{"band", kVenus}, {"field", kSaturn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = dir_ + "/" + c.name;
    Run(c.answers, {"--png", base + ".png", "--svg", base + ".svg", "--pdf", base + ".pdf"});
    const test::Image png = test::ReadPng(base + ".png");
    ASSERT_EQ(png.width, 640);
    const test::Sampled raster = test::PngColours(png);
    {
      SCOPED_TRACE("svg");
      test::ExpectCoincides(test::RenderSvg(base + ".svg", 640, 480), raster, PaletteRgb(0),
                            Features(false));
    }
    {
      SCOPED_TRACE("pdf");
      const Paper a4;
      test::ExpectCoincides(test::RenderPdf(base + ".pdf", a4.width, a4.height, 640, 480), raster,
                            PaletteRgb(0), Features(false));
    }
  }
}

TEST_F(ExportRun, PrintChangesOnlyTheColoursAndPngScaleOnlyThePixelSize) {
  Run(kVenus, {"--png", dir_ + "/screen.png"});
  Run(kVenus, {"--print", "--png-scale", "3", "--png", dir_ + "/print.png", "--pdf",
               dir_ + "/print.pdf", "--paper", "a3-portrait"});
  const test::Image screen = test::ReadPng(dir_ + "/screen.png");
  const test::Image print = test::ReadPng(dir_ + "/print.png");
  ASSERT_EQ(screen.width, 640);
  ASSERT_EQ(print.width, 1920);
  ASSERT_EQ(print.height, 1440);
  int wrong = 0;
  test::Sampled printed;  // one pixel of each 3 by 3 block
  printed.width = 640;
  printed.height = 480;
  for (int y = 0; y < 1440; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const int colour = screen.Index(x / 3, y / 3);
      if ((print.Index(x, y) != colour || print.Rgb(x, y) != PrintPaletteRgb(colour)) &&
          ++wrong <= 3)
        ADD_FAILURE() << x << "," << y << ": index " << print.Index(x, y) << " for " << colour;
      if (x % 3 == 0 && y % 3 == 0) printed.rgb.push_back(print.Rgb(x, y));
    }
  }
  EXPECT_EQ(wrong, 0);
  // The chart is there to be printed: white paper, something on it.
  EXPECT_EQ(print.Rgb(0, 0), 0xFFFFFFu);
  Paper a3;
  ASSERT_TRUE(PaperByName("a3-portrait", a3));
  test::ExpectCoincides(test::RenderPdf(dir_ + "/print.pdf", a3.width, a3.height, 640, 480),
                        printed, PrintPaletteRgb(0), Features(true));
}

}  // namespace
}  // namespace traseu
