#include "classic/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "classic/chart_screen.h"
#include "classic/figure_pixels.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/record.h"
#include "sky/figure_format.h"
#include "sky/figure_rules.h"
#include "support/test_support.h"

namespace traseu {
namespace {

constexpr int kColour = 11;

// The field setting of these tests: a 641 by 481 screen (GetMaxX 640, GetMaxY 480, so
// GetMaxY div 2 = 240), margin 20, centre 12h +20, 6 hours by 40 degrees: 100 pixels an hour
// and 10 a degree, x = 320 + (12 - alpha) * 100 and y = 240 + (20 - delta) * 10.
ChartSettings FieldSettings() {
  ChartSettings s;
  SetPlanet(s, 6);
  s.margin = 20;
  s.centreAlpha = 12;
  s.centreDelta = 20;
  s.fieldAlpha = 6;
  s.fieldDelta = 40;
  s.constellationColour = kColour;
  std::strcpy(s.figuresAnswer, "d");
  std::strcpy(s.namesAnswer, "d");
  return s;
}

// The band on the same screen, margin 20, deltamax 30: W = 600, so x = 20 + (24 - alpha) * 50
// in the upper strip (less 600 in the lower one), y = 20 + 205 * (30 - delta) / 60 in the upper
// strip and 235 more in the lower one.
ChartSettings BandSettings() {
  ChartSettings s = FieldSettings();
  SetPlanet(s, 1);
  s.deltamax = 30;
  return s;
}

std::string Raw(double alpha, double delta) {
  char line[kFigureLineBuffer];
  EXPECT_TRUE(FormatFigurePoint(alpha, delta, line)) << alpha << ", " << delta;
  return line;
}

// A point line that the field setting projects to pixel (x, y).
std::string P(int x, int y) { return Raw(12 - (x - 320) / 100.0, 20 - (y - 240) / 10.0); }

// A point line that the band setting projects to pixel (x, y) of the upper strip's columns
// (x below 620; y may lie anywhere).
std::string B(int x, int y) { return Raw(24 - (x - 20) / 50.0, 30 - (y - 20) * 60 / 205.0); }

std::string Header(const char* name, int count) {
  char line[kFigureLineBuffer];
  EXPECT_TRUE(FormatFigureHeader(name, count, line)) << name;
  return line;
}

const std::string kGata = "            0               0 gata!";

// The name as the reader keeps it: columns 31..45, blank-padded by the writer.
std::string Name(const char* name) {
  std::string n = name;
  n.resize(kFigureNameLength, ' ');
  return n;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<std::string> Repeat(const std::string& line, int n) {
  return std::vector<std::string>(static_cast<size_t>(n), line);
}

struct Segment {
  int x1, y1, x2, y2;
};

struct Label {
  int x, y;
  std::string text;
};

struct Case {
  const char* label;
  std::vector<std::string> lines;
  std::vector<Segment> segments;  // dotted lines drawn, either way round
  std::vector<Label> labels;
  const char* failure = nullptr;  // part of the report, which also names the file
  bool band = false;
  const char* figuresAnswer = "d";
  const char* namesAnswer = "d";
  const char* lineEnd = "\n";
};

using Ends = std::pair<std::pair<int, int>, std::pair<int, int>>;

Ends Normal(int x1, int y1, int x2, int y2) {
  std::pair<int, int> a{x1, y1};
  std::pair<int, int> b{x2, y2};
  return a < b ? Ends{a, b} : Ends{b, a};
}

// The segments of a figure across the seam of the band: 13h, 12.5h | 11.5h, 11h at +6 and
// 23h, 23.5h | 0.5h, 1h at +18; the long segment at each crossing is left out.
const Case kSeams = {
    "seams at 12h and 0h",
    {Header("Crater", 4), Raw(13, 6), Raw(12.5, 6), Raw(11.5, 6), Raw(11, 6), Header("Pisces", 4),
     Raw(23, 18), Raw(23.5, 18), Raw(0.5, 18), Raw(1, 18), kGata},
    {{570, 102, 595, 102}, {45, 337, 70, 337}, {70, 61, 45, 61}, {595, 296, 570, 296}},
    {{(570 + 595 + 70) / 3, (102 + 102 + 337) / 3, Name("Crater")},
     {(70 + 45 + 570) / 3, (61 + 61 + 296) / 3, Name("Pisces")}},
    nullptr,
    true};

std::vector<Case> Cases() {
  const std::string notNumbers = "      1.5 abc" + Header("Aquila", 1).substr(13);
  std::string negative = Header("Minus", 1);
  negative.replace(51, 2, "-1");
  const std::string longHeader = Header("Lyra", 1) + "       " + std::string(200, 'x');
  const std::vector<std::string> lyra = {Header("Lyra", 2), P(100, 100), P(150, 100),
                                         Header("Vega", 1), P(200, 200), kGata};
  std::vector<Segment> lyraSegments = {{100, 100, 150, 100}};
  std::vector<Label> lyraLabels = {{125, 100, Name("Lyra")}, {200, 200, Name("Vega")}};
  std::vector<Label> many;
  for (int i = 0; i < 89; ++i) many.push_back({0, 0, Name("A")});
  std::vector<Segment> zeroLength;
  for (int i = 0; i < 98; ++i) zeroLength.push_back({600, 400, 600, 400});

  return {
      {"header rule: fields that read as 0 make a header",
       {Header("Lyra", 2), P(100, 100), P(150, 100), notNumbers, P(200, 200), kGata},
       {{100, 100, 150, 100}},
       {{125, 100, Name("Lyra")}, {200, 200, Name("Aquila")}}},
      {"a point with one coordinate 0 stays at (0, 0)",
       {Header("Cygnus", 3), B(100, 100), "    11.000000               0", B(150, 50),
        Header("Vela", 2), "            0        5.000000", B(100, 50), kGata},
       {{100, 100, 0, 0}, {0, 0, 150, 50}, {0, 0, 100, 50}},
       {{(100 + 0 + 150) / 3, (100 + 0 + 50) / 3, Name("Cygnus")}, {50, 25, Name("Vela")}},
       nullptr,
       true},
      // In the field the point (0, 0) lies outside the frame: its segments are drawn, it does
      // not count for the name.
      {"field: a point with one coordinate 0 stays at (0, 0), outside the frame",
       {Header("Cygnus", 3), P(100, 100), "    11.000000               0", P(150, 50),
        Header("Vela", 2), "            0        5.000000", P(100, 50), kGata},
       {{100, 100, 0, 0}, {0, 0, 150, 50}, {0, 0, 100, 50}},
       {{(100 + 150) / 2, (100 + 50) / 2, Name("Cygnus")}, {100, 50, Name("Vela")}}},
      {"one point: no line, the name there unless 1000 pixels out",
       {Header("Solo", 1), P(300, 300), Header("Far", 1), P(1420, 240), Header("Tall", 1),
        P(300, -760), kGata},
       {},
       {{300, 300, Name("Solo")}}},
      {"the 1000-pixel test on the first point",
       {Header("In", 6), B(300, 999), B(300, 760), B(300, 521), B(300, 282), B(300, 43),
        B(300, -196), Header("Out", 6), B(200, 1000), B(200, 761), B(200, 522), B(200, 283),
        B(200, 44), B(200, -195), kGata},
       {},
       {{300, (999 + 760 + 521 + 282 + 43 - 196) / 6, Name("In")},
        {200, (761 + 522 + 283 + 44 - 195) / 5, Name("Out")}},
       nullptr,
       true,
       "n",
       "d"},
      {"field: only points inside the frame count, the first one too",
       {Header("In", 4), P(999, 300), P(760, 300), P(521, 300), P(282, 300), Header("Out", 4),
        P(1000, 200), P(761, 200), P(522, 200), P(283, 200), kGata},
       {},
       {{(521 + 282) / 2, 300, Name("In")}, {(522 + 283) / 2, 200, Name("Out")}},
       nullptr,
       false,
       "n",
       "d"},
      {"count 0 takes the next header's (0, 0)",
       {Header("Zero", 0), kGata},
       {},
       {{0, 0, Name("Zero")}},
       nullptr,
       true},
      {"field: count 0 takes (0, 0), outside the frame: no name",
       {Header("Zero", 0), kGata},
       {},
       {}},
      {"segment lengths against GetMaxY div 2",
       {Header("Long", 2), B(100, 100), B(340, 100), Header("Short", 2), B(100, 200), B(339, 200),
        Header("Diag", 2), B(300, 100), B(444, 292), Header("Diag2", 2), B(300, 100), B(444, 291),
        kGata},
       {{100, 200, 339, 200}, {300, 100, 444, 291}},
       {{100, 100, Name("Long")},
        {(100 + 339) / 2, 200, Name("Short")},
        {300, 100, Name("Diag")},
        {(300 + 444) / 2, (100 + 291) / 2, Name("Diag2")}},
       nullptr,
       true},
      kSeams,
      {"a negative mean is truncated toward zero",
       {Header("Neg", 2), B(-5, 101), B(2, 102), kGata},
       {},
       {{-1, 101, Name("Neg")}},  // (-5 + 2) / 2 and (101 + 102) / 2
       nullptr,
       true,
       "n",
       "d"},
      {"\"gata!\" followed by blanks is an ordinary name",
       {Header("Ara", 1), B(100, 100), kGata + "   ", kGata},
       {},
       {{100, 100, Name("Ara")}, {0, 0, "gata!   "}},
       nullptr,
       true},
      {"the first figure is drawn even when named \"gata!\"",
       {kGata, kGata},
       {},
       {{0, 0, "gata!"}},
       nullptr,
       true},
      {"lines after \"gata!\" are not drawn",
       {Header("Lyra", 1), P(100, 100), kGata, P(200, 200), Header("Extra", 1), P(300, 300)},
       {},
       {{100, 100, Name("Lyra")}}},
      {"99 points at x 600: the sums need more than 16 bits",
       Join({{Header("Big", 99)}, Repeat(P(600, 400), 99), {kGata}}),
       zeroLength,
       {{600, 400, Name("Big")}}},
      {"CR LF line ends and text past column 60",
       {longHeader, P(100, 100), kGata},
       {},
       {{100, 100, Name("Lyra")}},
       nullptr,
       false,
       "d",
       "d",
       "\r\n"},
      {"a line of 1 MB, all but its first 60 characters skipped",
       {longHeader + std::string(kMaxFigureLineBytes - longHeader.size(), ' '), P(100, 100), kGata},
       {},
       {{100, 100, Name("Lyra")}}},
      {"a line that goes on past 1 MB",
       {longHeader + std::string(kMaxFigureLineBytes + 1 - longHeader.size(), ' '), P(100, 100),
        kGata},
       {},
       {},
       "linia 1: linia trece de 1 MB"},
      {"lines and names", lyra, lyraSegments, lyraLabels, nullptr, false, "D", "D"},
      {"lines only", lyra, lyraSegments, {}, nullptr, false, "d", "n"},
      {"names only", lyra, {}, lyraLabels, nullptr, false, "da", "d"},
      {"neither", lyra, {}, {}, nullptr, false, "", " d"},
      {"1000 lines",
       Join({{Header("A", 1), P(100, 100), kGata}, Repeat(P(5, 5), 997)}),
       {},
       {{100, 100, Name("A")}}},
      {"90 headers", Join({Repeat(Header("A", 0), 89), {kGata}}), {}, many, nullptr, true},
      {"1001 lines",
       Join({{Header("A", 1), P(100, 100), kGata}, Repeat(P(5, 5), 998)}),
       {},
       {},
       "linia 1001"},
      {"91 headers", Join({Repeat(Header("A", 0), 90), {kGata}}), {}, {}, "linia 91"},
      {"no \"gata!\"", {Header("A", 1), P(100, 100)}, {}, {}, "linia 1: lipseste"},
      {"no \"gata!\" after \"gata!\" with blanks",
       {Header("A", 0), kGata + " "},
       {},
       {},
       "linia 2: lipseste"},
      {"negative count",
       {Header("A", 1), P(100, 100), negative, P(100, 100), kGata},
       {},
       {},
       "linia 3: numar de puncte negativ"},
      {"ends before the points counted",
       {Header("A", 1), P(1, 1), Header("B", 5), P(2, 2)},
       {},
       {},
       "linia 3: figura anunta 5 puncte"},
      {"a count that misses the next header",
       {Header("A", 1), P(1, 1), P(2, 2), kGata},
       {},
       {},
       "linia 3: astept antetul"},
      {"a first line that is no header", {P(1, 1), Header("A", 0), kGata}, {}, {}, "linia 1"},
      {"empty file", {}, {}, {}, "fisier gol", false, "n", "n"},
  };
}

class Figures : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    path_ = dir_ + "/const.dat";
    ResizeCanvas(641, 481);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static void Clear() {
    int driver = 0;
    int mode = 0;
    InitGraph(driver, mode, "bgi");
  }

  // Runs DrawConstellations and checks the report, the dotted lines and the names it gave.
  void Check(const Case& c) {
    SCOPED_TRACE(c.label);
    std::string contents;
    for (const std::string& line : c.lines) contents += line + c.lineEnd;
    test::WriteFile(path_, contents);
    Clear();
    ChartSettings settings = c.band ? BandSettings() : FieldSettings();
    std::strcpy(settings.figuresAnswer, c.figuresAnswer);
    std::strcpy(settings.namesAnswer, c.namesAnswer);
    try {
      DrawConstellations(settings, path_.c_str());
      EXPECT_EQ(c.failure, nullptr) << "no Failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      ASSERT_NE(c.failure, nullptr) << report;
      EXPECT_NE(report.find(path_), std::string::npos) << report;
      EXPECT_NE(report.find(c.failure), std::string::npos) << report;
    }
    std::vector<Ends> want;
    for (const Segment& s : c.segments) want.push_back(Normal(s.x1, s.y1, s.x2, s.y2));
    std::vector<Ends> got;
    std::vector<Label> labels;
    for (const RecordOp& op : graphicsRecord.ops) {
      EXPECT_EQ(op.colour, kColour);
      if (op.kind == RecordKind::Line) {
        EXPECT_EQ(op.lineStyle, DottedLn);
        got.push_back(Normal(op.x1, op.y1, op.x2, op.y2));
      } else if (op.kind == RecordKind::Text) {
        EXPECT_EQ(op.size, 4);
        labels.push_back({op.x1, op.y1, std::string(&graphicsRecord.text[op.first], op.count)});
      } else {
        ADD_FAILURE() << "an operation that is neither a line nor a text";
      }
    }
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    ASSERT_EQ(labels.size(), c.labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].x, c.labels[i].x) << c.labels[i].text;
      EXPECT_EQ(labels[i].y, c.labels[i].y) << c.labels[i].text;
      EXPECT_EQ(labels[i].text, c.labels[i].text);
    }
  }

  std::string dir_;
  std::string path_;
};

TEST_F(Figures, ReadAndDrawAsTheFileSays) {
  for (const Case& c : Cases()) Check(c);
}

// The field of FieldSettings: frame (20, 40) to (620, 440), 100 pixels an hour around 12h.
TEST_F(Figures, FieldNamesCountOnlyThePointsInsideTheFrame) {
  // A figure across 0h, its halves at 20h-22h and 2h-4h (x -480 to -680 and 1120 to 1320):
  // their mean fell at x 320 in the middle of the field; no point is in the frame, no name.
  // Its segment across 0h is left out (the ends' offsets 8 and -8 hours: 16 apart).
  Check({"a far figure gets no name",
         {Header("Pisces", 4), Raw(22, 20), Raw(20, 20), Raw(4, 22), Raw(2, 22), kGata},
         {},  // the record keeps the part of a line on the canvas: none here
         {}});
  // A figure partly in the frame: its name at the mean of the points inside only.
  Check({"a figure across the frame",
         {Header("Leo", 4), P(300, 200), P(700, 200), P(900, 300), P(400, 300), kGata},
         {{300, 200, 640, 200}, {640, 300, 400, 300}},  // as far as the canvas goes
         {{(300 + 400) / 2, (200 + 300) / 2, Name("Leo")}}});
  // Wholly inside: the mean of all its points, as ever.
  Check({"a figure inside",
         {Header("Lyra", 3), P(100, 100), P(150, 100), P(200, 130), kGata},
         {{100, 100, 150, 100}, {150, 100, 200, 130}},
         {{(100 + 150 + 200) / 3, (100 + 100 + 130) / 3, Name("Lyra")}}});
}

TEST_F(Figures, AFigureCutByTheWrapIsNamedOnItsLargerSide) {
  // A field of all 24 hours around 12h (25 pixels an hour: x = 320 + (12 - alpha) * 25): a
  // figure at 2h, 3h, 4h, then 22.5h and 23h. The segment from 4h to 22.5h jumps the wrap and
  // is left out; the name goes to the mean of the 0h side's points, (570 + 545 + 520) / 3,
  // not to the mean of all its points, which lies far from either side.
  ChartSettings settings = FieldSettings();
  settings.fieldAlpha = 24;
  std::strcpy(settings.figuresAnswer, "n");
  test::WriteFile(path_, Header("Andromeda", 5) + "\n" + Raw(2, 20) + "\n" + Raw(3, 20) + "\n" +
                             Raw(4, 20) + "\n" + Raw(22.5, 20) + "\n" + Raw(23, 20) + "\n" + kGata +
                             "\n");
  Clear();
  DrawConstellations(settings, path_.c_str());
  const auto texts = test::RecordedTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 545);
  EXPECT_EQ(texts[0].y, 240);
}

TEST_F(Figures, FieldSegmentsAreLeftOutOnlyAcrossTheWrap) {
  // 583 pixels long, far more than GetMaxY div 2, inside the field: drawn and counted.
  Check({"a long segment inside the field",
         {Header("Leo", 2), P(100, 100), P(600, 400), kGata},
         {{100, 100, 600, 400}},
         {{350, 250, Name("Leo")}}});
  // From 6h to 18h the offsets are 6 and -6 hours: 12 apart is no jump and is drawn, clipped
  // by the canvas; 23.9h to 0.1h crosses the wrap at 0h (offsets -11.9 and 11.9) and is not.
  Check({"twelve hours apart and across the seam",
         {Header("Wide", 2), Raw(6, 21), Raw(18, 21), Header("Seam", 2), Raw(23.9, 19),
          Raw(0.1, 19), kGata},
         {{640, 230, 0, 230}},  // across the whole canvas
         {}});
}

TEST_F(Figures, AFarEndOfASmallFieldKeepsTheSegmentsDirection) {
  // A field 0.01 hours wide (60000 pixels an hour): the end one hour west and 30 degrees south
  // lies at (60320, 540), past the 16-bit pixels, where its pixel saturates at x 32767. The
  // segment from the centre is cut at x 32000 instead, where it has come down
  // 300 * 31680 / 60000 = 158.4 pixels.
  ChartSettings settings = FieldSettings();
  settings.fieldAlpha = 0.01;
  const FigurePoint centre{320, 240, 0, 0};
  const FigurePoint far{32767, 540, 1, 30};
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  FigureSegmentPixels(settings, centre, far, x1, y1, x2, y2);
  EXPECT_EQ(Normal(x1, y1, x2, y2), Normal(320, 240, 32000, 398));
  // Within the 16-bit pixels the points' own pixels are used.
  const FigurePoint near{920, 540, 0.006, 30};
  FigureSegmentPixels(settings, centre, near, x1, y1, x2, y2);
  EXPECT_EQ(Normal(x1, y1, x2, y2), Normal(320, 240, 920, 540));
}

// The inside of FieldSettings' frame: columns 21..619, rows 41..439.
TEST_F(Figures, NamesCrossingTheFrameMoveInsideOrAreLeftOut) {
  const TextBox coma = TextExtent(Name("Coma Berenices").c_str(), 4);
  const TextBox corvus = TextExtent(Name("Corvus").c_str(), 4);
  // Across the right edge: moved left until its last lit column is 619; across the bottom
  // edge: moved up until its last lit row is 439. Inside: left where it is.
  Check({"across the right and the bottom edge",
         {Header("Coma Berenices", 1), P(600, 200), Header("Corvus", 1), P(300, 436),
          Header("Crater", 1), P(300, 300), kGata},
         {},
         {{619 - (coma.width - 1), 200, Name("Coma Berenices")},
          {300, 439 - (corvus.height - 1), Name("Corvus")},
          {300, 300, Name("Crater")}}});
  // The band: a name in the upper strip's last rows (its inside ends at row 224) goes up, one
  // that crosses the right edge of the lower strip goes left.
  const TextBox virgo = TextExtent(Name("Virgo").c_str(), 4);
  const TextBox sculptor = TextExtent(Name("Sculptor").c_str(), 4);
  Check({"band: across the strip gap and the right edge",
         {Header("Virgo", 1), B(300, 222), Header("Sculptor", 1), Raw(0.2, -20), kGata},
         {},
         {{300, 224 - (virgo.height - 1), Name("Virgo")},
          // 0.2h -20 degrees: x 20 + 1190 - 600, y 20 + Round(205 * 50 / 60) + 235.
          {619 - (sculptor.width - 1), 20 + 171 + 235, Name("Sculptor")}},
         nullptr,
         true});
}

TEST_F(Figures, ANameWiderThanItsFieldIsLeftOut) {
  // A canvas 100 pixels wide leaves the field the columns 21..78: no room for
  // "Coma Berenices", room for "Ara".
  ResizeCanvas(100, 481);
  ChartSettings settings = FieldSettings();
  ASSERT_GT(TextExtent(Name("Coma Berenices").c_str(), 4).width, 58);
  test::WriteFile(path_, Header("Coma Berenices", 1) + "\n" + Raw(12, 20) + "\n" +
                             Header("Ara", 1) + "\n" + Raw(12, 20) + "\n" + kGata + "\n");
  Clear();
  DrawConstellations(settings, path_.c_str());
  const auto texts = test::RecordedTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, Name("Ara"));
  const TextBox ara = TextExtent(Name("Ara").c_str(), 4);
  EXPECT_GE(texts[0].x + ara.left, 21);
  EXPECT_LE(texts[0].x + ara.width - 1, 78);
}

TEST_F(Figures, DottedSegmentLightsEveryOtherPixel) {
  Check({"one horizontal segment",
         {Header("Lyra", 2), P(100, 100), P(151, 100), kGata},
         {{100, 100, 151, 100}},
         {},
         nullptr,
         false,
         "d",
         "n"});
  for (int x = 0; x < canvas.width; ++x) {
    for (int y = 0; y < canvas.height; ++y) {
      const bool lit = y == 100 && x >= 100 && x <= 151 && x % 2 == 0;
      ASSERT_EQ(CanvasPixel(x, y), lit ? kColour : 0) << x << ", " << y;
    }
  }
}

TEST_F(Figures, ReportsAMissingOrUnreadableFileWhateverTheAnswers) {
  ChartSettings settings = FieldSettings();
  std::strcpy(settings.figuresAnswer, "n");
  std::strcpy(settings.namesAnswer, "n");
  struct Row {
    bool directory;
    const char* report;
  };
  for (const Row& row : {Row{false, "nu pot deschide"}, Row{true, "eroare la citire"}}) {
    SCOPED_TRACE(row.report);
    std::filesystem::remove_all(path_);
    if (row.directory) std::filesystem::create_directory(path_);
    try {
      DrawConstellations(settings, path_.c_str());
      ADD_FAILURE() << "no Failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      EXPECT_NE(report.find(path_), std::string::npos) << report;
      EXPECT_NE(report.find(row.report), std::string::npos) << report;
    }
  }
}

TEST_F(Figures, DrawsAHandMadeTableOnlyInsideItsArrays) {
  ChartSettings settings = FieldSettings();
  FigureTable table;
  struct Row {
    const char* label;
    int figures;
    int firstCount;
    size_t labels;
  };
  const Row rows[] = {
      {"more figures than headers, none closing", kMaxFigureHeaders + 5, 0, kMaxFigureHeaders},
      {"a count past the point arrays", 3, kMaxFigureLines, 0},
      {"a negative count", 3, -4, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    table = FigureTable{};
    table.figures = row.figures;
    table.lines = kMaxFigureLines;
    for (auto& name : table.name) std::strcpy(name, "x");
    table.count[1] = static_cast<std::int16_t>(row.firstCount);
    Clear();
    DrawFigureTable(settings, table);
    EXPECT_EQ(graphicsRecord.ops.size(), row.labels);
  }
}

}  // namespace
}  // namespace traseu
