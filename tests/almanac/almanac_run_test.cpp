// Whole runs with --style almanac on a small catalogue and figure file: every star disc, figure
// line end and track point of the SVG stands where the band's or the field's projection puts
// it on the frame (the frame read from the SVG's clip rectangles, the positions computed here
// from the projection's formula and the ephemeris), within 0.05 mm; the discs follow the stated
// size formula; the field frame has its stated aspect; --track-dots puts a dot on every stepped
// date and --equinox carries the track to its year; a label moved far gets a leader line; the
// field's scale numbers every grid line once in the grid's units and the band's numbers are 6
// points or more; the SVG names its groups; the PDF holds its texts with their fonts embedded;
// the classic files do not change with --style classic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/svg_reading.h"
#include "classic/track.h"
#include "ephemeris/apparent_place.h"
#include "support/test_support.h"
#include "year_pages.h"

namespace traseu {
namespace {

using test::RunResult;

// Venus 2027 on the band (deltamax 30) and Saturn 2027 on a field 1h48m by 16 degrees around
// 1h11m, +4 40'; figures and names wanted.
const std::string kVenus = "2027\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const std::string kSaturn =
    "2027\n5\n23\n14\n15\n7\n3\n1\n6\nd\nd\n1\n11\n0\n+\n4\n40\n0\n1.8\n16\n";

struct Star {
  double alpha, delta, magnitude;
};
// Drawn on the band: the first five; on the field: the three near Saturn's field.
const std::vector<Star> kStars = {
    {5.9, 7.4, 0.5},  {22.5, 5.0, 1.5},   {13.2, -12.0, 4.0}, {12.0, 10.0, 2.0},
    {1.2, 6.0, 2.5},  {0.9, 2.0, 5.5},    {1.5, 9.0, -1.0},   {1.0, 4.0, 6.5},  // fainter than 6
    {3.0, 40.0, 1.0},                      // beyond deltamax and off the field
    {20.0, 0.0, 3.0}, {20.032, 0.0, 3.5},  // a close pair on the band, 0.1 mm apart
};

class AlmanacRun : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    data_ = dir_ + "/data";
    std::vector<test::TestStar> stars;
    for (const Star& s : kStars) stars.push_back({s.alpha, s.delta, s.magnitude});
    test::WriteDataDir(data_, test::CatalogueBytes(stars),
                       test::FigureHeaderLine("Orion", 3) + test::FigurePointLine(5.6, 7.4) +
                           test::FigurePointLine(5.9, 3.0) + test::FigurePointLine(5.2, -1.0) +
                           test::FigureHeaderLine("Pisces", 3) + test::FigurePointLine(1.2, 6.0) +
                           test::FigurePointLine(0.9, 2.0) + test::FigurePointLine(1.5, 9.0) +
                           test::FigureHeaderLine("gata!", 0));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult Run(const std::string& answers, std::vector<std::string> args) {
    args.insert(args.begin(), {"--batch", "--data", data_});
    return test::RunTraseu(args, answers, dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
  std::string data_;
};

using test::Circle;
using test::Circles;
using test::ClipRects;
using test::Group;
using test::PathPoints;
using test::Rect;
using test::Xy;

// The band projection written out: strip width w and height h from the frame, 24h at the left
// of the upper strip, 12h at the left of the lower one.
Xy OnBand(const std::vector<Rect>& frames, double alpha, double delta) {
  double x = (24 - alpha) * frames[0].w / 12;
  int strip = 0;
  if (x >= frames[0].w) {
    x -= frames[0].w;
    strip = 1;
  }
  const Rect& f = frames[static_cast<std::size_t>(strip)];
  return {f.x + x, f.y + f.h * (30 - delta) / 60};
}

// Saturn's field: its centre, hours and degrees, and 15 cos(centre): degrees a hour across.
constexpr double kAlpha0 = 1 + 11.0 / 60;
constexpr double kDelta0 = 4 + 40.0 / 60;
const double kDegreesAnHour = 15 * std::cos(kDelta0 * std::numbers::pi / 180);

// Millimetres a degree on Saturn's frame, across at the centre and up alike: the answers' 1.8
// hours by 16 degrees fill the frame on one axis and lie within it on the other, which shows
// more sky.
double MmPerDegree(const Rect& f) { return std::min(f.w / (1.8 * kDegreesAnHour), f.h / 16); }

// The field projection written out for Saturn's field.
Xy OnField(const std::vector<Rect>& frames, double alpha, double delta) {
  const Rect& f = frames[0];
  const double k = MmPerDegree(f);
  return {f.x + f.w / 2 + (kAlpha0 - alpha) * kDegreesAnHour * k,
          f.y + f.h / 2 + (kDelta0 - delta) * k};
}

double Distance(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The nearest of the points to p.
double Nearest(const std::vector<Xy>& points, Xy p) {
  double best = 1e9;
  for (const Xy& q : points) best = std::min(best, Distance(p, q));
  return best;
}

constexpr double kTolerance = 0.05;  // mm

// The stepped dates of 2027 at a step of one day.
std::vector<double> Days2027() {
  std::vector<double> days;
  WalkTrackDates(
      2027, 1,
      [](const TrackDate& d, void* c) { static_cast<std::vector<double>*>(c)->push_back(d.day); },
      &days);
  return days;
}

void ExpectGeometry(const std::string& svg, bool band) {
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), band ? 2u : 1u);
  auto project = [&](double a, double d) {
    return band ? OnBand(frames, a, d) : OnField(frames, a, d);
  };

  // Stars: the ones the limit and the layout keep, each with its disc size.
  std::vector<Star> want;
  for (const Star& s : kStars) {
    if (!(s.magnitude < 6)) continue;
    if (band && !(std::fabs(s.delta) < 30)) continue;
    if (!band) {
      // Inside the frame, which may show more than the answers' field.
      const double k = MmPerDegree(frames[0]);
      if (!(std::fabs(kAlpha0 - s.alpha) * kDegreesAnHour * k < frames[0].w / 2 &&
            std::fabs(kDelta0 - s.delta) * k < frames[0].h / 2))
        continue;
    }
    want.push_back(s);
  }
  const std::vector<Circle> discs = Circles(Group(svg, "stars"));
  ASSERT_EQ(discs.size(), want.size());
  for (const Star& s : want) {
    SCOPED_TRACE(testing::Message() << "star " << s.alpha << " " << s.delta);
    const Xy p = project(s.alpha, s.delta);
    const Circle* hit = nullptr;
    for (const Circle& c : discs)
      if (Distance({c.x, c.y}, p) < kTolerance) hit = &c;
    ASSERT_NE(hit, nullptr);
    // d = 0.3 x 9^((limit - m) / (limit + 1.5)) mm on A4.
    const double m = std::max(s.magnitude, -1.5);
    EXPECT_NEAR(2 * hit->r, 0.3 * std::pow(9.0, (6 - m) / 7.5), 0.002);
  }

  // Figure lines: every drawn end lies on a figure point, and the points of both figures that
  // the layout holds are reached.
  std::vector<Xy> ends;
  for (const auto& path : PathPoints(Group(svg, "figures")))
    for (const Xy& p : path) ends.push_back(p);
  ASSERT_FALSE(ends.empty());
  const Xy figurePoints[] = {project(5.6, 7.4), project(5.9, 3.0), project(5.2, -1.0),
                             project(1.2, 6.0), project(0.9, 2.0), project(1.5, 9.0)};
  for (const Xy& e : ends) {
    double best = 1e9;
    for (const Xy& q : figurePoints) best = std::min(best, Distance(e, q));
    EXPECT_LT(best, kTolerance) << "line end " << e.x << " " << e.y;
  }
  EXPECT_LT(Nearest(ends, project(0.9, 2.0)), kTolerance);
  if (band) {
    EXPECT_LT(Nearest(ends, project(5.9, 3.0)), kTolerance);
  }

  // Track: every stepped date of the year whose place the layout holds is a point of the line.
  std::vector<Xy> track;
  for (const auto& path : PathPoints(Group(svg, "track")))
    for (const Xy& p : path) track.push_back(p);
  const std::vector<double> days = Days2027();
  ASSERT_EQ(days.size(), 365u);
  int checked = 0;
  for (double day : days) {
    double alpha = 0, delta = 0;
    ApparentPlace(day, band ? 2 : 5, alpha, delta, EphemerisMethod::Mean);
    const Xy p = project(alpha, delta);
    const Rect& f = frames[band && p.y > frames[1].y ? 1 : 0];
    if (p.x < f.x || p.x > f.x + f.w || p.y < f.y || p.y > f.y + f.h) continue;
    ++checked;
    EXPECT_LT(Nearest(track, p), kTolerance) << "day " << day;
  }
  EXPECT_GT(checked, 300);
}

TEST_F(AlmanacRun, SvgGeometryFollowsTheBandProjection) {
  const RunResult r = Run(kVenus, {"--style", "almanac", "--svg", Path("v.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectGeometry(test::ReadFile(Path("v.svg")), true);
}

TEST_F(AlmanacRun, SvgGeometryFollowsTheFieldProjectionOnAFrameOfEqualDegrees) {
  const RunResult r = Run(kSaturn, {"--style", "almanac", "--print", "--svg", Path("s.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = test::ReadFile(Path("s.svg"));
  ExpectGeometry(svg, false);
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), 1u);
  // On A4 landscape the room is less wide for its height than the field (aspect 1.68): the
  // 1.8 hours fill the width, the height shows more than 16 degrees.
  const double k = MmPerDegree(frames[0]);
  EXPECT_NEAR(frames[0].w, 1.8 * kDegreesAnHour * k, 1e-6);
  EXPECT_GT(frames[0].h, 16 * k + 1);
}

TEST_F(AlmanacRun, AStarsHaloStopsShortOfTheDiscsDrawnBeforeIt) {
  const RunResult r = Run(kVenus, {"--style", "almanac", "--print", "--svg", Path("v.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string stars = Group(test::ReadFile(Path("v.svg")), "stars");
  // Each disc with its halo: half the stroke painted under it.
  struct Disc {
    double x, y, r, halo;
  };
  std::vector<Disc> discs;
  const std::regex circle(
      R"re(<circle cx="([-0-9.]+)" cy="([-0-9.]+)" r="([-0-9.]+)" fill="#[0-9a-f]+"(?: stroke="#[0-9a-f]+" stroke-width="([-0-9.]+)")?)re");
  for (std::sregex_iterator i(stars.begin(), stars.end(), circle), e; i != e; ++i)
    discs.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]),
                     (*i)[4].matched ? std::stod((*i)[4]) / 2 : 0.0});
  ASSERT_EQ(discs.size(), 9u);
  int cut = 0;
  for (std::size_t j = 0; j < discs.size(); ++j) {
    double want = 0.22;  // mm on A4, where nothing is near
    for (std::size_t i = 0; i < j; ++i) {
      const double gap =
          std::hypot(discs[j].x - discs[i].x, discs[j].y - discs[i].y) - discs[i].r - discs[j].r;
      want = std::min(want, std::max(gap, 0.0));
    }
    SCOPED_TRACE(testing::Message() << "disc at " << discs[j].x << " " << discs[j].y);
    EXPECT_NEAR(discs[j].halo, want, 0.002);
    if (want < 0.2) ++cut;
  }
  EXPECT_EQ(cut, 1);  // the second star of the pair
}

TEST_F(AlmanacRun, SvgNamesItsGroupsAndWritesTextAsText) {
  const RunResult r = Run(kVenus, {"--style", "almanac", "--svg", Path("v.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = test::ReadFile(Path("v.svg"));
  for (const char* id : {"stars", "figures", "names", "track", "labels", "grid", "frame", "scales",
                         "titles", "key"}) {
    SCOPED_TRACE(id);
    EXPECT_NE(svg.find(std::string("<g id=\"") + id + "\" class=\"" + id + "\">"),
              std::string::npos);
  }
  EXPECT_NE(Group(svg, "titles").find(">VENUS 2027</text>"), std::string::npos);
  EXPECT_NE(Group(svg, "names").find(">Orion</text>"), std::string::npos);
  EXPECT_NE(Group(svg, "labels").find(">1.3</text>"), std::string::npos);
  EXPECT_NE(Group(svg, "labels").find(">31.12</text>"), std::string::npos);
}

TEST_F(AlmanacRun, PdfHoldsItsTextsWithEmbeddedFonts) {
  const RunResult r =
      Run(kVenus, {"--style", "almanac", "--print", "--auto-labels", "--pdf", Path("v.pdf")});
  ASSERT_EQ(r.status, 0) << r.err;
  const RunResult text = test::RunCommand({"pdftotext", Path("v.pdf"), "-"}, "");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("VENUS 2027"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Orion"), std::string::npos);
  // A catalogue without its year is read as J2000; the mean track is of date.
  EXPECT_NE(text.out.find("Stele până la magnitudinea 6, echinocțiul 2000,0."), std::string::npos);
  EXPECT_NE(text.out.find("echinocțiul datei."), std::string::npos);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_NE(text.out.find("1." + std::to_string(month)), std::string::npos);
  }
  EXPECT_NE(text.out.find("31.12"), std::string::npos);
  const RunResult fonts = test::RunCommand({"pdffonts", Path("v.pdf")}, "");
  ASSERT_EQ(fonts.status, 0) << fonts.err;
  // After the two heading lines, one line per font; "emb" is the fifth column from the right.
  std::istringstream lines(fonts.out);
  std::string line;
  int count = 0;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;
    ++count;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    ASSERT_GE(w.size(), 7u) << line;
    EXPECT_EQ(w[w.size() - 5], "yes") << line;
    EXPECT_NE(line.find("DejaVu"), std::string::npos) << line;
  }
  EXPECT_GE(count, 1);
}

TEST_F(AlmanacRun, PdfInformationNamesTheChartAndTraseu) {
  // The title: the chart's own (the planet as the chart names it and the year), a dash, then
  // the subtitle's words as the page prints them (read from the SVG of the same run), on one
  // line or two.
  struct Case {
    const std::string* answers;
    const char* paper;
    const char* title;
  };
  const Case cases[] = {{&kVenus, "a4", "VENUS 2027"}, {&kSaturn, "a5", "SATURN 2027"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_EQ(Run(*c.answers, {"--style", "almanac", "--paper", c.paper, "--pdf", Path("t.pdf"),
                               "--svg", Path("t.svg")})
                  .status,
              0);
    const std::vector<std::string> titles =
        test::SvgTexts(Group(test::ReadFile(Path("t.svg")), "titles"));
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles[0], c.title);
    std::string want = std::string(c.title) + " \u2014 " + titles[1];
    for (std::size_t i = 2; i < titles.size(); ++i) want += " " + titles[i];
    EXPECT_EQ(want.find("Stele "), std::string(c.title).size() + 5) << want;
    const RunResult info = test::RunCommand({"pdfinfo", Path("t.pdf")}, "");
    ASSERT_EQ(info.status, 0) << info.err;
    const std::string lines = "\n" + info.out;
    EXPECT_NE(lines.find("\nTitle:           " + want + "\n"), std::string::npos) << info.out;
    EXPECT_NE(lines.find("\nCreator:         traseu\n"), std::string::npos) << info.out;
  }
}

TEST_F(AlmanacRun, AutomaticLabelsAreSavedAsPixelOffsetsThatRedrawTheSameChart) {
  const RunResult a = Run(kSaturn, {"--style", "almanac", "--auto-labels", "--save-labels",
                                    Path("s.lab"), "--svg", Path("auto.svg")});
  ASSERT_EQ(a.status, 0) << a.err;
  // 26 whole numbers, a pair a line.
  std::istringstream saved(test::ReadFile(Path("s.lab")));
  std::vector<long> values;
  for (std::string word; saved >> word;) {
    ASSERT_EQ(word.find_first_not_of("-0123456789"), std::string::npos) << word;
    values.push_back(std::stol(word));
  }
  ASSERT_EQ(values.size(), 26u);
  bool moved = false;
  for (long v : values) moved = moved || v != 0;
  EXPECT_TRUE(moved);  // the crowded loop of Saturn's year moves some labels
  const RunResult b =
      Run(kSaturn, {"--style", "almanac", "--labels", Path("s.lab"), "--svg", Path("again.svg")});
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(test::ReadFile(Path("auto.svg")), test::ReadFile(Path("again.svg")));
  // The same offsets move the labels of the almanac: the chart without them differs.
  ASSERT_EQ(Run(kSaturn, {"--style", "almanac", "--svg", Path("rest.svg")}).status, 0);
  EXPECT_NE(Group(test::ReadFile(Path("rest.svg")), "labels"),
            Group(test::ReadFile(Path("auto.svg")), "labels"));
}

// The x and y of the <text> in the group that reads text.
Xy TextAt(const std::string& group, const std::string& text) {
  const std::regex item(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
  for (std::sregex_iterator i(group.begin(), group.end(), item), e; i != e; ++i)
    if ((*i)[3] == text) return {std::stod((*i)[1]), std::stod((*i)[2])};
  ADD_FAILURE() << "no text " << text;
  return {0, 0};
}

TEST_F(AlmanacRun, LabelOffsetsScaleByTheFramesWidthsAndHeights) {
  // x[1] = 10, y[1] = -20 pixels of the 640 by 480 classic field (margin 23): its frame is
  // 639 - 46 = 593 pixels wide and 479 - 46 - 40 = 393 high.
  std::string offsets = "10 -20\n";
  for (int k = 2; k <= 13; ++k) offsets += "0 0\n";
  test::WriteFile(Path("one.lab"), offsets);
  ASSERT_EQ(Run(kSaturn, {"--style", "almanac", "--svg", Path("rest.svg")}).status, 0);
  ASSERT_EQ(
      Run(kSaturn, {"--style", "almanac", "--labels", Path("one.lab"), "--svg", Path("moved.svg")})
          .status,
      0);
  const std::string rest = test::ReadFile(Path("rest.svg"));
  const std::string moved = test::ReadFile(Path("moved.svg"));
  const std::vector<Rect> frames = ClipRects(rest);
  ASSERT_EQ(frames.size(), 1u);
  const Xy a = TextAt(Group(rest, "labels"), "1.1");
  const Xy b = TextAt(Group(moved, "labels"), "1.1");
  // The classic frame's 593 pixels stand for the answers' 1.8 hours, its 393 for 16 degrees.
  const double k = MmPerDegree(frames[0]);
  EXPECT_NEAR(b.x - a.x, 10 * 1.8 * kDegreesAnHour * k / 593, 0.002);
  EXPECT_NEAR(b.y - a.y, -20 * 16 * k / 393, 0.002);
  // The other labels stay.
  EXPECT_NEAR(TextAt(Group(moved, "labels"), "1.2").x, TextAt(Group(rest, "labels"), "1.2").x,
              1e-9);
  // Moved that far, the label is tied to its tick by a thin line from near the mark's place to
  // near the label; at rest no label needs one.
  EXPECT_TRUE(PathPoints(Group(rest, "labels")).empty());
  const std::vector<std::vector<Xy>> leaders = PathPoints(Group(moved, "labels"));
  ASSERT_EQ(leaders.size(), 1u);
  ASSERT_EQ(leaders[0].size(), 2u);
  double alpha = 0, delta = 0;
  ApparentPlace(Days2027()[0], 5, alpha, delta, EphemerisMethod::Mean);
  const Xy mark = OnField(frames, alpha, delta);
  EXPECT_LT(Distance(leaders[0][0], mark), 2.0);
  EXPECT_LT(Distance(leaders[0][1], b), 4.0);
  EXPECT_GT(Distance(leaders[0][1], mark), 3.0);
}

TEST_F(AlmanacRun, ALongStepStillMarksEveryMonthItReaches) {
  // Step 45: points on 1.1, 15.2, 1.4, ... so that some points carry two months' marks; the
  // last point (27 December) comes before 31 December, which gets no mark.
  const std::string answers = "2027\n2\n17\n14\n15\n7\n3\n45\n6\nd\nd\n30\n";
  ASSERT_EQ(Run(answers, {"--style", "almanac", "--auto-labels", "--svg", Path("v.svg")}).status,
            0);
  const std::string labels = Group(test::ReadFile(Path("v.svg")), "labels");
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_NE(labels.find(">1." + std::to_string(month) + "</text>"), std::string::npos);
  }
  EXPECT_EQ(labels.find(">31."), std::string::npos);
}

struct SvgText {
  double x, y, size;
  std::string text;
};
// Every <text> of a group: its origin, its size (mm) and what it reads.
std::vector<SvgText> Texts(const std::string& group) {
  std::vector<SvgText> texts;
  const std::regex item(
      R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" font-size="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
  for (std::sregex_iterator i(group.begin(), group.end(), item), e; i != e; ++i)
    texts.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), (*i)[4]});
  return texts;
}

// 6 points in mm: the least size of a scale's number.
constexpr double kSixPoints = 6 * 25.4 / 72;

TEST_F(AlmanacRun, TheFieldsScaleNumbersEveryGridLineOnceInTheGridsOwnUnits) {
  struct Case {
    const char* centre;  // the answers from the centre's hours to the field's size
    double alpha0, delta0, width, height;
    const char* anyNumber;  // one number the grid must show
  };
  const Case cases[] = {
      // 1h 10m 59.9s, -4 39' 59.9": the grid's 20 minutes and 5 degrees, 59.9 s carried.
      {"1\n10\n59.9\n-\n4\n39\n59.9\n1.8\n16\n", 1 + 10 / 60.0 + 59.9 / 3600,
       -(4 + 39 / 60.0 + 59.9 / 3600), 1.8, 16, "1h 20m"},
      // 1h 11m, +4 40': a quarter of an hour by three degrees, filling the frame's height
      // (its hours grow to 18 minutes), a grid of 5 minutes and 30 arcminutes.
      {"1\n11\n0\n+\n4\n40\n0\n0.25\n3\n", 1 + 11 / 60.0, 4 + 40 / 60.0, 0.25, 3,
       "+4\u00b030\u2032"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre);
    std::string answers = std::string("2027\n5\n23\n14\n15\n7\n3\n1\n6\nd\nd\n") + c.centre;
    ASSERT_EQ(Run(answers, {"--style", "almanac", "--svg", Path("s.svg")}).status, 0);
    const std::string svg = test::ReadFile(Path("s.svg"));
    const std::vector<Rect> frames = ClipRects(svg);
    ASSERT_EQ(frames.size(), 1u);
    const Rect& f = frames[0];
    const std::vector<SvgText> numbers = Texts(Group(svg, "scales"));
    // The grid's straight lines across and up; each must have its number, read back from
    // where the line stands by the linear field projection.
    std::vector<std::string> want;
    for (const auto& line : PathPoints(Group(svg, "grid"))) {
      const bool up = line.size() == 2 && std::fabs(line[0].x - line[1].x) < 1e-6;
      const bool across = line.size() == 2 && std::fabs(line[0].y - line[1].y) < 1e-6;
      if (!up && !across) continue;  // the ecliptic
      char text[32];
      // A degree of one length k across (at the centre) and up; the answered field fills the
      // frame one way and lies within it the other.
      const double perHour = 15 * std::cos(c.delta0 * std::numbers::pi / 180);
      const double k = std::min(f.w / (c.width * perHour), f.h / c.height);
      if (up) {
        const double alpha = c.alpha0 - (line[0].x - (f.x + f.w / 2)) / (perHour * k);
        const long minutes = std::lround(alpha * 60);
        std::snprintf(text, sizeof text, "%ldh %ldm", minutes / 60, minutes % 60);
      } else {
        const double delta = c.delta0 - (line[0].y - (f.y + f.h / 2)) / k;
        const long minutes = std::lround(std::fabs(delta) * 60);
        const std::string sign = minutes == 0 ? "" : delta < 0 ? "\u2212" : "+";
        if (minutes % 60 == 0) {
          std::snprintf(text, sizeof text, "%s%ld\u00b0", sign.c_str(), minutes / 60);
        } else {
          std::snprintf(text, sizeof text, "%s%ld\u00b0%ld\u2032", sign.c_str(), minutes / 60,
                        minutes % 60);
        }
      }
      want.push_back(text);
    }
    EXPECT_GE(want.size(), 6u);
    ASSERT_EQ(numbers.size(), want.size());
    for (const std::string& w : want) {
      SCOPED_TRACE(w);
      int found = 0;
      for (const SvgText& n : numbers) {
        if (n.text != w) continue;
        ++found;
        // Outside the frame: under it or at its right.
        EXPECT_TRUE(n.y > f.y + f.h || n.x > f.x + f.w) << n.x << " " << n.y;
      }
      EXPECT_EQ(found, 1);
    }
    bool any = false;
    for (const SvgText& n : numbers) {
      SCOPED_TRACE(n.text);
      any = any || n.text == c.anyNumber;
      EXPECT_GE(n.size, kSixPoints - 1e-3);
      EXPECT_EQ(n.text.find("\u2033"), std::string::npos);  // no arcseconds
      EXPECT_EQ(n.text.find('s'), std::string::npos);       // no seconds of time
      EXPECT_EQ(n.text.find("60"), std::string::npos);
    }
    EXPECT_TRUE(any);
  }
}

TEST_F(AlmanacRun, TheBandsScaleNumbersStandAtSixPointsOrMore) {
  ASSERT_EQ(Run(kVenus, {"--style", "almanac", "--svg", Path("v.svg")}).status, 0);
  const std::vector<SvgText> numbers = Texts(Group(test::ReadFile(Path("v.svg")), "scales"));
  // 13 hours above and 13 below, 7 declinations (every 10 degrees to 30) at each strip's right.
  ASSERT_EQ(numbers.size(), 26u + 14u);
  for (const SvgText& n : numbers) {
    SCOPED_TRACE(n.text);
    EXPECT_GE(n.size, kSixPoints - 1e-3);
  }
}

TEST_F(AlmanacRun, PngIsThePaperAtTheAskedResolutionInWholePixelsAndSaysItsDpi) {
  struct Case {
    const std::string* answers;
    const char* paper;
    int dpi;
    int width, height;  // the paper's mm at dpi, rounded
    unsigned perMetre;  // dpi / 0.0254, rounded
  };
  const Case cases[] = {
      {&kVenus, "a4", 300, 3508, 2480, 11811},        // 3507.87 by 2480.31
      {&kSaturn, "a4-portrait", 50, 413, 585, 1969},  // 413.39 by 584.65
      {&kVenus, "a5", 72, 595, 420, 2835},            // 595.28 by 419.53
      {&kSaturn, "165x235", 100, 650, 925, 3937},     // 649.61 by 925.20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paper << " " << c.dpi);
    const RunResult r = Run(*c.answers, {"--style", "almanac", "--print", "--png", Path("p.png"),
                                         "--dpi", std::to_string(c.dpi), "--paper", c.paper});
    ASSERT_EQ(r.status, 0) << r.err;
    const test::Image image = test::ReadPng(Path("p.png"));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_FALSE(image.palette);
    EXPECT_EQ(image.bitDepth, 8);
    EXPECT_EQ(image.pixelsPerMetreX, c.perMetre);
    EXPECT_EQ(image.pixelsPerMetreY, c.perMetre);
    // White paper in the corners, ink somewhere.
    ASSERT_FALSE(image.rgbPixels.empty());
    EXPECT_EQ(image.Rgb(0, 0), 0xFFFFFFu);
    EXPECT_EQ(image.Rgb(c.width - 1, c.height - 1), 0xFFFFFFu);
    int ink = 0;
    for (unsigned p : image.rgbPixels) ink += p == 0u;
    EXPECT_GT(ink, 0);
  }
}

TEST_F(AlmanacRun, AChartTurnedOnItsPaperHasItsTopTowardsThePapersLeftEdge) {
  // The band on an upright A4 page: drawn on the sheet turned (297 by 210 mm), which goes onto
  // the paper a quarter counter-clockwise, so that the sheet's (x, y) lands at (y, 297 - x).
  const RunResult r =
      Run(kVenus, {"--style", "almanac", "--print", "--paper", "a4-portrait", "--dpi", "100",
                   "--png", Path("t.png"), "--svg", Path("t.svg"), "--pdf", Path("t.pdf")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = test::ReadFile(Path("t.svg"));
  // The paper's 297 mm high; the events table stacked below the sheet (the band leaves it no
  // room) lies beyond the paper's right edge, so wider than 210 mm by the table at least.
  const std::size_t size = svg.find("width=\"");
  ASSERT_NE(size, std::string::npos);
  EXPECT_GT(std::stod(svg.substr(size + 7)), 210 + 30);
  EXPECT_EQ(svg.find("mm\" height=\"297.000mm\""), svg.find("mm\"", size + 7));
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), 2u);
  // The strips run along the sheet's long side: wider than the paper is.
  EXPECT_GT(frames[0].w, 210);
  const test::Image image = test::ReadPng(Path("t.png"));
  ASSERT_EQ(image.width, 827);
  ASSERT_EQ(image.height, 1169);
  const double perMm = 100 / 25.4;
  // The darkest pixel within a pixel of the paper's point (u, v) mm.
  auto darkest = [&](double u, double v) {
    unsigned least = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = static_cast<int>(u * perMm) + dx;
        const int y = static_cast<int>(v * perMm) + dy;
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        least = std::min(least, image.Rgb(x, y) & 255);
      }
    return least;
  };
  for (const Rect& f : frames) {
    // The middle of each of the frame's four sides, turned onto the paper, is on a black line.
    const Xy sides[] = {{f.x + f.w / 2, f.y},
                        {f.x + f.w / 2, f.y + f.h},
                        {f.x, f.y + f.h / 2},
                        {f.x + f.w, f.y + f.h / 2}};
    for (const Xy& p : sides) {
      SCOPED_TRACE(testing::Message() << "sheet " << p.x << " " << p.y);
      EXPECT_LT(darkest(p.y, 297 - p.x), 100u);
    }
  }
  const RunResult info = test::RunCommand({"pdfinfo", Path("t.pdf")}, "");
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Page size:       595.276 x 841.89 pts"), std::string::npos) << info.out;
  // The events table's page on the same paper, turned as the chart is.
  const RunResult second = test::RunCommand({"pdfinfo", "-f", "2", "-l", "2", Path("t.pdf")}, "");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("Page    2 size:  595.276 x 841.89 pts"), std::string::npos)
      << second.out;
}

TEST_F(AlmanacRun, TrackDotsStandOnEverySteppedDateOnlyWhenAsked) {
  ASSERT_EQ(Run(kVenus, {"--style", "almanac", "--svg", Path("plain.svg")}).status, 0);
  ASSERT_EQ(Run(kVenus, {"--style", "almanac", "--track-dots", "--svg", Path("dots.svg")}).status,
            0);
  EXPECT_TRUE(Circles(Group(test::ReadFile(Path("plain.svg")), "track")).empty());
  const std::string svg = test::ReadFile(Path("dots.svg"));
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), 2u);
  std::vector<Xy> dots;
  for (const Circle& c : Circles(Group(svg, "track"))) dots.push_back({c.x, c.y});
  const std::vector<double> days = Days2027();
  ASSERT_EQ(dots.size(), days.size());
  for (double day : days) {
    double alpha = 0, delta = 0;
    ApparentPlace(day, 2, alpha, delta, EphemerisMethod::Mean);
    EXPECT_LT(Nearest(dots, OnBand(frames, alpha, delta)), kTolerance) << "day " << day;
  }
}

TEST_F(AlmanacRun, AnEquinoxCarriesTheTrackAndIsNamedInTheSubtitle) {
  const RunResult r =
      Run(kVenus, {"--style", "almanac", "--equinox", "1950", "--svg", Path("e.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = test::ReadFile(Path("e.svg"));
  EXPECT_NE(Group(svg, "titles").find("echinocțiul 1950,0.</text>"), std::string::npos);
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), 2u);
  std::vector<Xy> track;
  for (const auto& path : PathPoints(Group(svg, "track")))
    for (const Xy& p : path) track.push_back(p);
  int checked = 0;
  for (double day : Days2027()) {
    double alpha = 0, delta = 0;
    ApparentPlace(day, 2, alpha, delta, EphemerisMethod::Mean, 1950);
    const Xy p = OnBand(frames, alpha, delta);
    const Rect& f = frames[p.y > frames[1].y ? 1 : 0];
    if (p.x <= f.x || p.x >= f.x + f.w) continue;
    ++checked;
    EXPECT_LT(Nearest(track, p), kTolerance) << "day " << day;
    // The place of date lies well away: the equinox moved the line.
    double alphaOfDate = 0, deltaOfDate = 0;
    ApparentPlace(day, 2, alphaOfDate, deltaOfDate, EphemerisMethod::Mean);
    EXPECT_GT(Distance(p, OnBand(frames, alphaOfDate, deltaOfDate)), 0.5) << "day " << day;
  }
  EXPECT_GT(checked, 300);
}

TEST_F(AlmanacRun, ClassicStyleWritesTheSameFilesAsNoStyle) {
  for (const std::string& answers : {kVenus, kSaturn}) {
    SCOPED_TRACE(answers.substr(5, 1));
    ASSERT_EQ(Run(answers, {"--png", Path("a.png"), "--svg", Path("a.svg"), "--pdf", Path("a.pdf")})
                  .status,
              0);
    ASSERT_EQ(Run(answers, {"--style", "classic", "--png", Path("b.png"), "--svg", Path("b.svg"),
                            "--pdf", Path("b.pdf")})
                  .status,
              0);
    EXPECT_EQ(test::ReadFile(Path("a.png")), test::ReadFile(Path("b.png")));
    EXPECT_EQ(test::ReadFile(Path("a.svg")), test::ReadFile(Path("b.svg")));
    const test::Image a = test::ReadPng(Path("a.png"));
    EXPECT_FALSE(a.index.empty());  // still the 16-colour indexed picture
    // The PDF's page content: the same drawing (its creation date may differ).
    const RunResult pa =
        test::RunCommand({"pdftoppm", "-r", "30", "-png", Path("a.pdf"), Path("pa")}, "");
    const RunResult pb =
        test::RunCommand({"pdftoppm", "-r", "30", "-png", Path("b.pdf"), Path("pb")}, "");
    ASSERT_EQ(pa.status, 0);
    ASSERT_EQ(pb.status, 0);
    EXPECT_EQ(test::ReadPng(Path("pa-1.png")).rgbPixels, test::ReadPng(Path("pb-1.png")).rgbPixels);
  }
}

}  // namespace
}  // namespace traseu
