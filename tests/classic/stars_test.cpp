#include "classic/stars.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/float48.h"
#include "classic/current_point.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

constexpr int kStarColour = 14;

struct Star {
  double alpha, delta, magnitude;
};

// A 640 by 480 screen and a catalogue in a fresh directory.
class StarPass : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    path_ = dir_ + "/saostele.dat";
    ResizeCanvas(640, 480);
    Fresh();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A cleared screen and no catalogue, for the next row of a table.
  void Fresh() {
    int driver = 0;
    int mode = 0;
    InitGraph(driver, mode, "bgi");
    std::filesystem::remove_all(path_);
  }

  // The catalogue of these stars, plus extra raw bytes at its end.
  void WriteCatalogue(const std::vector<Star>& stars, const std::string& tail = "") {
    std::vector<test::TestStar> records;
    for (const Star& s : stars) records.push_back({s.alpha, s.delta, s.magnitude});
    test::WriteFile(path_, test::CatalogueBytes(records) + tail);
  }

  static ChartSettings Band() {  // W = 605: the band projection's reference setting
    ChartSettings s;
    SetPlanet(s, 2);
    s.margin = 17;
    s.deltamax = 30;
    s.starColour = kStarColour;
    s.limitingMagnitude = 6;
    return s;
  }

  static ChartSettings Field() {  // centre 2.5h +15, 3 hours by 30 degrees
    ChartSettings s;
    SetPlanet(s, 5);
    s.margin = 23;
    s.centreAlpha = 2.5;
    s.centreDelta = 15;
    s.fieldAlpha = 3;
    s.fieldDelta = 30;
    s.starColour = kStarColour;
    s.limitingMagnitude = 6;
    return s;
  }

  // Every pixel of the canvas that is not black.
  static PixelSet LitPixels() {
    PixelSet lit;
    for (int y = 0; y < canvas.height; ++y) {
      for (int x = 0; x < canvas.width; ++x) {
        const int c = CanvasPixel(x, y);
        if (c != 0) {
          EXPECT_EQ(c, kStarColour) << x << ", " << y;
          lit.insert({x, y});
        }
      }
    }
    return lit;
  }

  std::string dir_;
  std::string path_;
};

// The pixels of each symbol class around (x, y), written out from their shapes.
PixelSet Symbol(int cls, int x, int y) {
  PixelSet p;
  switch (cls) {
    case 1:  // 5 by 5 without its corners
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (!((dx == -2 || dx == 2) && (dy == -2 || dy == 2))) p.insert({x + dx, y + dy});
      break;
    case 2:  // 3 by 3 and one more each side of the middle row
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) p.insert({x + dx, y + dy});
      p.insert({x - 2, y});
      p.insert({x + 2, y});
      break;
    case 3:
      for (int dx = -1; dx <= 1; ++dx) {
        p.insert({x + dx, y});
        p.insert({x + dx, y + 1});
      }
      break;
    case 4:
      p = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      break;
    case 5:
      p = {{x, y}, {x + 1, y}};
      break;
    case 6:
      p = {{x, y}};
      break;
    default:
      break;
  }
  return p;
}

TEST_F(StarPass, DrawsEachMagnitudeClassWithItsPixels) {
  struct Case {
    double magnitude;
    int cls;  // 0: nothing drawn
    size_t pixels;
  };
  const Case cases[] = {
      {-1.6, 0, 0}, {-1.5, 1, 21}, {-0.01, 1, 21}, {0.0, 2, 11}, {0.99, 2, 11},
      {1.0, 3, 6},  {2.0, 4, 4},   {2.99, 4, 4},   {3.0, 5, 2},  {4.0, 6, 1},
      {5.99, 6, 1}, {6.0, 0, 0},   {6.01, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "magnitude " << c.magnitude);
    Fresh();
    WriteCatalogue({{18, 0, c.magnitude}});  // (319, 121) in the upper strip
    DrawStars(Band(), path_.c_str());
    const PixelSet want = Symbol(c.cls, 319, 121);
    EXPECT_EQ(want.size(), c.pixels);
    EXPECT_EQ(LitPixels(), want);
  }
}

TEST_F(StarPass, EveryRecordStartsFromNoPosition) {
  // A placed star, then one too faint, one outside the band and one of class "none": if the
  // CurrentPoint were not reset, the later symbols would land on the first star.
  WriteCatalogue({{18, 0, 2.0}, {6, 0, 7.0}, {6, 40, 0.5}, {6, -31, -0.5}, {12, 0, 4.5}});
  DrawStars(Band(), path_.c_str());
  PixelSet want = Symbol(4, 319, 121);
  want.insert({17, 359});  // alpha 12: the left edge of the lower strip
  EXPECT_EQ(LitPixels(), want);
  EXPECT_EQ(currentPoint.x, 17);
  EXPECT_EQ(currentPoint.y, 359);
}

TEST_F(StarPass, PlacesBandStarsInsideTheOpenBandOnly) {
  struct Case {
    double alpha, delta;
    bool placed;
    int x, y;
  };
  const Case cases[] = {
      {24, 0, true, 17, 121},        {18, 0, true, 319, 121}, {12, 0, true, 17, 359},
      {6, 0, true, 320, 359},        {0, 0, true, 622, 359},  {18, 29.999, true, 319, 17},
      {18, -29.999, true, 319, 224}, {18, 30, false, 0, 0},   {18, -30, false, 0, 0},
      {6, 30.5, false, 0, 0},
  };
  std::vector<Star> stars;
  PixelSet want;
  for (const Case& c : cases) {
    stars.push_back({c.alpha, c.delta, 5.0});  // class 6: one pixel at the position
    if (c.placed) want.insert({c.x, c.y});
  }
  WriteCatalogue(stars);
  DrawStars(Band(), path_.c_str());
  EXPECT_EQ(LitPixels(), want);
}

TEST_F(StarPass, PlacesFieldStarsInsideTheOpenFieldOnly) {
  struct Case {
    double alpha, delta;
    bool placed;
    int x, y;
  };
  // x = Round(319.5 + px * 593 / 3), y = Round(239.5 + py * 393 / 30).
  const Case cases[] = {
      {2.5, 15, true, 320, 240},    {1.5, 15, true, 517, 240},     {3.5, 25, true, 122, 108},
      {1.0, 0.1, false, 0, 0},      {1.0, 15, false, 0, 0},        {4.0, 15, false, 0, 0},
      {1.0001, 15, true, 616, 240}, {3.9999, 15, true, 23, 240},   {2.5, 0, false, 0, 0},
      {2.5, 30, false, 0, 0},       {2.5, 0.0001, true, 320, 436}, {2.5, 29.9999, true, 320, 43},
  };
  std::vector<Star> stars;
  PixelSet want;
  for (const Case& c : cases) {
    stars.push_back({c.alpha, c.delta, 4.5});
    if (c.placed) want.insert({c.x, c.y});
  }
  WriteCatalogue(stars);
  DrawStars(Field(), path_.c_str());
  EXPECT_EQ(LitPixels(), want);
}

TEST_F(StarPass, ReportsABadCatalogueNamingIt) {
  struct Case {
    const char* label;
    int records;       // whole records written before the tail
    std::string tail;  // raw bytes after them
    bool create;       // false: no file at all
    bool directory;    // the path is a directory
    const char* report;
  };
  const Case cases[] = {
      {"missing", 0, "", false, false, "nu pot deschide"},
      {"directory", 0, "", false, true, "eroare la citire"},
      {"empty", 0, "", true, false, "fisier gol"},
      {"one byte", 0, "x", true, false, "inregistrare trunchiata"},
      {"last record short", 2, std::string(54, '\0'), true, false, "inregistrarea 3 are 54"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    std::vector<Star> stars;
    for (int i = 0; i < c.records; ++i) stars.push_back({18.0 - 6 * i, 0, 4.5});
    if (c.create) WriteCatalogue(stars, c.tail);
    if (c.directory) std::filesystem::create_directory(path_);
    try {
      DrawStars(Band(), path_.c_str());
      ADD_FAILURE() << "no Failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      EXPECT_NE(report.find(path_), std::string::npos) << report;
      EXPECT_NE(report.find(c.report), std::string::npos) << report;
      EXPECT_EQ(report.find('\n'), std::string::npos) << report;
    }
    // The records before a short one are drawn.
    PixelSet want;
    if (c.records == 2) want = {{319, 121}, {17, 359}};
    EXPECT_EQ(LitPixels(), want);
  }
}

TEST_F(StarPass, DrawsThePlacedStarsOfALongBlockInTheirOrder) {
  // 700 records in one block of reading, placed and not placed in no regular run: every third
  // lies outside the band, every fifth is too faint. The record keeps the dots in catalogue
  // order, and the CurrentPoint is that of the last record: its dot, or (-10, -10).
  for (const bool lastPlaced : {true, false}) {
    SCOPED_TRACE(lastPlaced);
    Fresh();
    KeepRecord(true);
    std::vector<Star> stars;
    std::vector<Pixel> want;
    for (int i = 0; i < 700; ++i) {
      const int k = 1 + i % 600;
      const bool outside = i % 3 == 1;
      const bool faint = i % 5 == 0 || (!lastPlaced && i == 699);
      const double delta = outside ? 40 : (i / 600) * 5 - 10;
      stars.push_back({24 - k * 12.0 / 605, delta, faint ? 7.0 : 5.0});
      // x = 17 + Round(k) and y = 17 + Round(207.5 * (30 - delta) / 60), as the band rounds.
      if (!outside && !faint)
        want.push_back({17 + k, 17 + static_cast<int>(std::nearbyint(207.5 * (30 - delta) / 60))});
    }
    WriteCatalogue(stars);
    DrawStars(Band(), path_.c_str());
    std::vector<Pixel> dots;
    for (const RecordOp& op : graphicsRecord.ops)
      if (op.kind == RecordKind::Pixel) dots.push_back({op.x1, op.y1});
    EXPECT_EQ(dots, want);
    if (lastPlaced) {  // record 699: inside the band (699 % 3 = 0) and bright (699 % 5 = 4)
      EXPECT_EQ(currentPoint.x, want.back().first);
      EXPECT_EQ(currentPoint.y, want.back().second);
    } else {
      EXPECT_EQ(currentPoint.x, -10);
      EXPECT_EQ(currentPoint.y, -10);
    }
  }
}

TEST_F(StarPass, ReadsLongCataloguesAndPipesWhole) {
  // 3000 one-pixel stars, several blocks of reading: five rows of 600 neighbours in the upper
  // strip, x = 18 + i % 600 and y = 17 + Round(207.5 * (30 - delta) / 60).
  std::vector<test::TestStar> records;
  PixelSet want;
  for (int i = 0; i < 3000; ++i) {
    const int k = 1 + i % 600;
    const double delta = (i / 600) * 5 - 10;
    records.push_back({24 - k * 12.0 / 605, delta, 5});
    want.insert({17 + k, 17 + static_cast<int>(std::nearbyint(207.5 * (30 - delta) / 60))});
  }
  ASSERT_EQ(want.size(), 3000U);
  const std::string bytes = test::CatalogueBytes(records);
  struct Case {
    const char* label;
    bool pipe;
    std::string tail;    // bytes after the whole records
    const char* report;  // nullptr: no failure
  };
  const Case cases[] = {
      {"file", false, "", nullptr},
      {"pipe", true, "", nullptr},
      {"file cut in a record", false, std::string(20, '\0'), "inregistrarea 3001 are 20 octeti"},
      {"pipe cut in a record", true, std::string(20, '\0'), "inregistrarea 3001 are 20 octeti"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    std::thread feeder;
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
      feeder = std::thread(test::FeedPipe, path_, bytes + c.tail, 7);
    } else {
      test::WriteFile(path_, bytes + c.tail);
    }
    std::string report;
    try {
      DrawStars(Band(), path_.c_str());
    } catch (const Failure& failure) {
      report = failure.what();
    }
    if (feeder.joinable()) feeder.join();
    if (c.report == nullptr) {
      EXPECT_EQ(report, "");
    } else {
      EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
    EXPECT_EQ(LitPixels(), want);
  }
}

}  // namespace
}  // namespace traseu
