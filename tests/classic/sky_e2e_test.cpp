// Whole charts through the traseu binary from the committed data files, checked on the stars
// that the test itself finds in the catalogue and places with the projection formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/float48.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

constexpr int kStarColour = 15;

// The brightest record of the committed catalogue within 0.3 degrees of a position.
StarRecord FindStar(double alpha, double delta) {
  const std::string bytes = test::ReadFile(test::DataDir() + "/saostele.dat");
  StarRecord best;
  best.magnitude = 99;
  for (size_t at = 0; at + kStarRecordSize <= bytes.size(); at += kStarRecordSize) {
    StarRecord r;
    DecodeStarRecord(reinterpret_cast<const std::uint8_t*>(bytes.data() + at), r);
    if (std::fabs(r.alpha - alpha) * 15 < 0.3 && std::fabs(r.delta - delta) < 0.3 &&
        r.magnitude < best.magnitude) {
      best = r;
    }
  }
  EXPECT_LT(best.magnitude, 99) << "no star near " << alpha << "h " << delta;
  return best;
}

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }  // ties to even

// Checks the symbol of a star of magnitude below 1 (class 1 below 0, class 2 from 0) at (x, y):
// its pixels in the star colour, the rest of its 5 by 5 box not.
void ExpectBrightSymbol(const test::Image& image, double magnitude, int x, int y) {
  SCOPED_TRACE(testing::Message() << "symbol of magnitude " << magnitude << " at " << x << ", "
                                  << y);
  ASSERT_LT(magnitude, 1.0);
  ASSERT_GE(magnitude, -1.5);
  const unsigned star = PaletteRgb(kStarColour);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const bool corner = (dx == -2 || dx == 2) && (dy == -2 || dy == 2);
      bool lit = !corner;  // class 1: the 5 by 5 square without its corners
      if (magnitude >= 0) lit = (std::abs(dx) <= 1 && std::abs(dy) <= 1) || (dy == 0);
      EXPECT_EQ(image.Rgb(x + dx, y + dy) == star, lit) << "offset " << dx << ", " << dy;
    }
  }
}

class SkyCharts : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"saostele.dat", "constm.dat", "const.dat"}) {
      ASSERT_TRUE(std::filesystem::exists(test::DataDir() + "/" + name)) << name;
    }
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs one chart with these dialog answers and reads its picture back.
  test::Image Chart(const std::string& answers) {
    const std::string png = dir_ + "/chart.png";
    // Any key past the title, the answers, Enter after the chart, Esc at the correction prompt.
    const test::RunResult run =
        test::RunTraseu({"--data", test::DataDir(), "--png", png}, "x" + answers + "\n\x1b", dir_);
    EXPECT_EQ(run.status, 0) << run.err;
    return test::ReadPng(png);
  }

  std::string dir_;
};

TEST_F(SkyCharts, BandChartPlacesBrightStarsOfTheCatalogue) {
  // Venus 2024, margin 17, stars to magnitude 2, no figures, no names, deltamax 30.
  const test::Image image = Chart("2024\n2\n17\n12\n15\n14\n3\n1\n2\nn\nn\n30\n");
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  const int margin = 17;
  const int w = 639 - 2 * margin;
  struct Case {
    const char* name;
    double alpha, delta;
    bool lower;
  };
  const Case cases[] = {
      {"Sirius", 6.752, -16.716, true},
      {"Altair", 19.846, 8.868, false},
      {"Aldebaran", 4.599, 16.509, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StarRecord star = FindStar(c.alpha, c.delta);
    int x = margin + Nearest((24 - star.alpha) * w / 12);
    int y = margin + Nearest((479 / 2.0 - margin - 15) * (30 - star.delta) / 60);
    EXPECT_EQ(x >= 639 - margin, c.lower);
    if (x >= 639 - margin) {
      x -= w;
      y += Nearest(479 / 2.0) - margin + 15;
    }
    ExpectBrightSymbol(image, star.magnitude, x, y);
  }
}

TEST_F(SkyCharts, FieldChartPlacesBrightStarsOfTheCatalogue) {
  // Jupiter 2024, margin 23, stars to magnitude 2, no figures, no names, centre 5h 40m 0s +0 0 0,
  // field 2 hours by 30 degrees.
  const test::Image image =
      Chart("2024\n4\n23\n12\n15\n14\n3\n1\n2\nn\nn\n5\n40\n0\n+\n0\n0\n0\n2\n30\n");
  ASSERT_EQ(image.width, 640);
  const int margin = 23;
  const double centre = 5 + 40 / 60.0 + 0 / 3600.0;
  struct Case {
    const char* name;
    double alpha, delta;
  };
  const Case cases[] = {{"Betelgeuse", 5.919, 7.407}, {"Rigel", 5.242, -8.202}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StarRecord star = FindStar(c.alpha, c.delta);
    const double px = centre - star.alpha;
    const double py = 0 - star.delta;
    const int x = Nearest(639 / 2.0 + px * (639 - 2 * margin) / 2);
    const int y = Nearest(479 / 2.0 + py * (479 - 2 * margin - 40) / 30);
    ExpectBrightSymbol(image, star.magnitude, x, y);
  }
}

TEST_F(SkyCharts, CommittedFigureFilesDrawInBothLayouts) {
  struct Case {
    const char* layout;
    std::string answers;  // constellation colour 3, figures and names on
  };
  const Case cases[] = {
      {"band, constm.dat", "2024\n2\n17\n12\n15\n14\n3\n1\n4\nd\nd\n30\n"},
      {"field, const.dat", "2024\n4\n23\n12\n15\n14\n3\n1\n4\nd\nd\n5\n40\n0\n+\n0\n0\n0\n2\n30\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    const test::Image image = Chart(c.answers);
    int figurePixels = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) figurePixels += image.Rgb(x, y) == PaletteRgb(3);
    }
    EXPECT_GT(figurePixels, 200);
  }
}

}  // namespace
}  // namespace traseu
