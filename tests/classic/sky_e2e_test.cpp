// Whole charts through the traseu binary from the committed data files, checked on the stars
// that the test itself finds in the catalogue and places with the projection formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

// The figure layouts of the test below: the band of Venus 2024 (margin 17, deltamax 30) and the
// field of Jupiter 2024 (margin 23, centre 5h 40m +0, 2 hours by 30 degrees), on 640 by 480.
constexpr int kFigureColour = 3;
constexpr int kBandMargin = 17, kDeltamax = 30;
constexpr int kFieldMargin = 23;
constexpr double kFieldCentreAlpha = 5 + 40 / 60.0, kFieldCentreDelta = 0;
constexpr double kFieldAlpha = 2, kFieldDelta = 30;
static_assert(kFieldCentreAlpha - kFieldAlpha / 2 >= 0 && kFieldCentreAlpha + kFieldAlpha / 2 <= 24,
              "a field across 0h would carry points across the seam");

struct SkyPoint {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
};

// The figures of a figure file up to its "gata!" header, each the points of the count lines
// after its header, read by the columns of the format: right ascension in 1..13, declination
// in 16..29, on a header both 0 with the name in 31..45 and the count in 52..53.
std::vector<std::vector<SkyPoint>> ReadFigurePoints(const std::string& path) {
  std::istringstream in(test::ReadFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  auto field = [](const std::string& line, std::size_t first, std::size_t last) {
    return first <= line.size() ? line.substr(first - 1, last - first + 1) : std::string();
  };
  auto real = [&](const std::string& line, std::size_t first, std::size_t last) {
    return std::strtod(field(line, first, last).c_str(), nullptr);
  };
  std::vector<std::vector<SkyPoint>> figures;
  std::size_t at = 0;
  while (at < lines.size()) {
    const std::string& header = lines[at++];
    EXPECT_TRUE(real(header, 1, 13) == 0 && real(header, 16, 29) == 0) << "no header: " << header;
    if (field(header, 31, 35) == "gata!") return figures;
    const int count = std::atoi(field(header, 52, 53).c_str());
    std::vector<SkyPoint> points;
    for (int i = 0; i < count && at < lines.size(); ++i) {
      const std::string& line = lines[at++];
      const SkyPoint p{real(line, 1, 13), real(line, 16, 29)};
      // A coordinate 0 would make the chart skip the point or take it for a header.
      EXPECT_TRUE(p.alpha != 0 && p.delta != 0) << "not a point: " << line;
      points.push_back(p);
    }
    figures.push_back(points);
  }
  ADD_FAILURE() << path << " ends without its \"gata!\" header";
  return figures;
}

struct Pixel {
  int x = 0, y = 0;
};

// The band: x = margin + (24 - alpha) * w / 12 with w = 639 - 2 margin, y = margin +
// (479 / 2 - margin - 15) * (deltamax - delta) / (2 deltamax), each rounded; a point whose x
// reaches the right edge of the upper strip goes w to the left and down onto the lower strip.
Pixel BandFigurePixel(const SkyPoint& p) {
  const int w = 639 - 2 * kBandMargin;
  Pixel q{kBandMargin + Nearest((24 - p.alpha) * w / 12),
          kBandMargin +
              Nearest((479 / 2.0 - kBandMargin - 15) * (kDeltamax - p.delta) / (2 * kDeltamax))};
  if (q.x >= 639 - kBandMargin) {
    q.x -= w;
    q.y += Nearest(479 / 2.0) - kBandMargin + 15;
  }
  return q;
}

// The field's offsets from its centre: hours west and degrees south. The field lies within
// 0h..24h, so no point is carried across the seam.
double FieldPx(const SkyPoint& p) { return kFieldCentreAlpha - p.alpha; }
double FieldPy(const SkyPoint& p) { return kFieldCentreDelta - p.delta; }

// The field: the offsets scaled from the canvas centre onto the frame, 639 - 2 margin pixels for
// its width in hours, 479 - 2 margin - 40 for its height in degrees.
Pixel FieldFigurePixel(const SkyPoint& p) {
  return {Nearest(639 / 2.0 + FieldPx(p) * (639 - 2 * kFieldMargin) / kFieldAlpha),
          Nearest(479 / 2.0 + FieldPy(p) * (479 - 2 * kFieldMargin - 40) / kFieldDelta)};
}

struct Segment {
  Pixel a, b;
  double Length() const { return std::hypot(b.x - a.x, b.y - a.y); }
};

// The segments between consecutive points of each figure that the chart draws: on the band
// those shorter than 479 / 2 = 239 pixels (not the jumps between the strips, across 0h or to
// the far points of the pen lifts), on the field those whose ends lie at most 12 hours apart
// (not the jumps across 0h, nor to the pen lifts' 99h).
std::vector<Segment> KeptSegments(const std::vector<std::vector<SkyPoint>>& figures, bool band) {
  std::vector<Segment> kept;
  for (const auto& points : figures) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const SkyPoint& a = points[i];
      const SkyPoint& b = points[i + 1];
      const Segment s = band ? Segment{BandFigurePixel(a), BandFigurePixel(b)}
                             : Segment{FieldFigurePixel(a), FieldFigurePixel(b)};
      for (const Pixel& q : {s.a, s.b}) {
        // Far inside 16 bits: neither the saturation of the point nor the cut of a far segment.
        EXPECT_LT(std::abs(q.x) + std::abs(q.y), 32000) << q.x << ", " << q.y;
      }
      if (band ? s.Length() < 479 / 2 : std::fabs(FieldPx(a) - FieldPx(b)) <= 12) {
        kept.push_back(s);
      }
    }
  }
  return kept;
}

// How far the centre of pixel (x, y) lies from the segment, in pixels.
double Distance(int x, int y, const Segment& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double squared = dx * dx + dy * dy;
  double t = squared == 0 ? 0 : ((x - s.a.x) * dx + (y - s.a.y) * dy) / squared;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (s.a.x + t * dx), y - (s.a.y + t * dy));
}

// The rectangles strictly inside the frame lines: the two strips of the band, or the field.
struct Box {
  int x1, y1, x2, y2;
  bool Holds(const Pixel& p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
};
std::vector<Box> FrameInsides(bool band) {
  if (!band) return {{kFieldMargin + 1, kFieldMargin + 21, 638 - kFieldMargin, 458 - kFieldMargin}};
  const int middle = Nearest(479 / 2.0);
  return {{kBandMargin + 1, kBandMargin + 1, 638 - kBandMargin, middle - 16},
          {kBandMargin + 1, middle + 16, 638 - kBandMargin, 478 - kBandMargin}};
}

// The share of a segment's pixels, one per step along its longer axis at the pixel nearest the
// line (both on a tie), that are in the figure colour.
double LitShare(const test::Image& image, const Segment& s) {
  const bool alongX = std::abs(s.b.x - s.a.x) >= std::abs(s.b.y - s.a.y);
  const int from = alongX ? s.a.x : s.a.y, to = alongX ? s.b.x : s.b.y;
  const int minorFrom = alongX ? s.a.y : s.a.x, minorTo = alongX ? s.b.y : s.b.x;
  const int step = to >= from ? 1 : -1;
  int steps = 0, lit = 0;
  for (int major = from;; major += step) {
    const double minor =
        minorFrom + static_cast<double>(minorTo - minorFrom) * (major - from) / (to - from);
    bool on = false;
    for (int m = static_cast<int>(std::floor(minor)); m <= static_cast<int>(std::ceil(minor));
         ++m) {
      if (std::fabs(m - minor) > 0.5) continue;
      const int x = alongX ? major : m, y = alongX ? m : major;
      on |= image.Rgb(x, y) == PaletteRgb(kFigureColour);
    }
    ++steps;
    lit += on;
    if (major == to) break;
  }
  return static_cast<double>(lit) / steps;
}

TEST_F(SkyCharts, CommittedFigureFilesDrawInBothLayouts) {
  struct Case {
    const char* layout;
    std::string answers;  // constellation colour 3, figures on, names off
    const char* file;
    bool band;
  };
  const Case cases[] = {
      {"band", "2024\n2\n17\n12\n15\n14\n3\n1\n4\nd\nn\n30\n", "constm.dat", true},
      {"field", "2024\n4\n23\n12\n15\n14\n3\n1\n4\nd\nn\n5\n40\n0\n+\n0\n0\n0\n2\n30\n",
       "const.dat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << ", " << c.file);
    const test::Image image = Chart(c.answers);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    int figurePixels = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) figurePixels += image.Rgb(x, y) == PaletteRgb(3);
    }
    EXPECT_GT(figurePixels, 200);

    const std::vector<Segment> kept =
        KeptSegments(ReadFigurePoints(test::DataDir() + "/" + c.file), c.band);
    // Every pixel in the figure colour lies on a segment that is drawn, within a pixel.
    int stray = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.Rgb(x, y) != PaletteRgb(kFigureColour)) continue;
        bool near = false;
        for (const Segment& s : kept) {
          if (Distance(x, y, s) <= 1) {
            near = true;
            break;
          }
        }
        if (!near && ++stray <= 5)
          ADD_FAILURE() << "figure pixel off every segment at " << x << ", " << y;
      }
    }
    EXPECT_EQ(stray, 0);
    // Every longer segment wholly inside the frame is drawn, dotted: every other pixel, less
    // those that the track and its labels cover.
    int checked = 0;
    for (const Segment& s : kept) {
      if (s.Length() <= 20) continue;
      bool inside = false;
      for (const Box& box : FrameInsides(c.band)) inside |= box.Holds(s.a) && box.Holds(s.b);
      if (!inside) continue;
      ++checked;
      EXPECT_GE(LitShare(image, s), 0.3)
          << "segment " << s.a.x << ", " << s.a.y << " to " << s.b.x << ", " << s.b.y;
    }
    EXPECT_GE(checked, 10);  // the check is not empty
  }
}

}  // namespace
}  // namespace traseu
