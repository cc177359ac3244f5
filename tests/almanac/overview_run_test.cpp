// Whole runs of --overview on a small catalogue and figure file: each planet's track is one SVG
// group track-N holding one path a strip piece, whose points are every stepped date of the
// year in order, each where the band's projection puts it (the projection and the strips
// written out here, the frame read from the SVG's clip rectangles) within 0.05 mm, on A4 and
// Letter, landscape and portrait; the month numbers and the names stand in each planet's labels
// group near their own dates; the key names the seven planets as text, in the SVG and in the
// PDF; print gives seven lines of black and grey that differ, the screen seven colours; the
// planet answer changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ephemeris/apparent_place.h"
#include "sky/track_dates.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::RunResult;

// A band chart's answers for 2027: planet, margin 17, colours, step 1, limit 6, figures and
// names, deltamax 30.
std::string Answers(int planet) {
  return "2027\n" + std::to_string(planet) + "\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
}

const char* const kNames[8] = {"",        "Mercur", "Venus",  "Marte",
                               "Jupiter", "Saturn", "Uranus", "Neptun"};

class OverviewRun : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    data_ = dir_ + "/data";
    test::WriteDataDir(data_,
                       test::CatalogueBytes({{5.9, 7.4, 0.5},
                                             {22.5, 5.0, 1.5},
                                             {13.2, -12.0, 4.0},
                                             {12.0, 10.0, 2.0},
                                             {1.2, 6.0, 2.5}}),
                       test::FigureHeaderLine("Orion", 3) + test::FigurePointLine(5.6, 7.4) +
                           test::FigurePointLine(5.9, 3.0) + test::FigurePointLine(5.2, -1.0) +
                           test::FigureHeaderLine("gata!", 0));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult Run(const std::string& answers, std::vector<std::string> args) {
    args.insert(args.begin(), {"--batch", "--data", data_, "--style", "almanac", "--overview"});
    return test::RunTraseu(args, answers, dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
  std::string data_;
};

// The body of the first SVG group with that id (it holds no group of its own).
std::string Group(const std::string& svg, const std::string& id) {
  const std::regex open("<g id=\"" + id + "\" class=\"[^\"]*\">");
  std::smatch m;
  if (!std::regex_search(svg, m, open)) return "";
  const std::size_t start = static_cast<std::size_t>(m.position(0) + m.length(0));
  return svg.substr(start, svg.find("</g>", start) - start);
}

// The class of the group with that id, or "" when there is none.
std::string GroupClass(const std::string& svg, const std::string& id) {
  const std::regex open("<g id=\"" + id + "\" class=\"([^\"]*)\">");
  std::smatch m;
  return std::regex_search(svg, m, open) ? m[1].str() : "";
}

struct Rect {
  double x, y, w, h;
};
std::vector<Rect> ClipRects(const std::string& svg) {
  std::vector<Rect> rects;
  const std::regex rect(
      R"re(<rect x="([-0-9.]+)" y="([-0-9.]+)" width="([-0-9.]+)" height="([-0-9.]+)"/>)re");
  const std::string clip =
      svg.substr(svg.find("<clipPath"), svg.find("</clipPath>") - svg.find("<clipPath"));
  for (std::sregex_iterator i(clip.begin(), clip.end(), rect), e; i != e; ++i)
    rects.push_back(
        {std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4])});
  return rects;
}

struct Xy {
  double x, y;
};
double Distance(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One <path> of a group: the points it passes through (every move, line end and curve end) and
// its stroke attributes.
struct SvgPath {
  std::vector<Xy> points;
  std::string stroke, width, dashes;
};
std::vector<SvgPath> Paths(const std::string& group) {
  std::vector<SvgPath> paths;
  const std::regex path(R"re(<path d="([^"]*)"[^>]*stroke="([^"]*)" stroke-width="([^"]*)")re");
  const std::regex dash(R"re(stroke-dasharray="([^"]*)")re");
  const std::regex step(R"re(([MLC])([-0-9. ]+))re");
  std::istringstream lines(group);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, path)) continue;
    SvgPath p;
    p.stroke = m[2];
    p.width = m[3];
    std::smatch d;
    if (std::regex_search(line, d, dash)) p.dashes = d[1];
    const std::string steps = m[1];
    for (std::sregex_iterator j(steps.begin(), steps.end(), step), f; j != f; ++j) {
      std::vector<double> v;
      std::istringstream in((*j)[2]);
      for (double n; in >> n;) v.push_back(n);
      if (v.size() >= 2) p.points.push_back({v[v.size() - 2], v[v.size() - 1]});
    }
    paths.push_back(p);
  }
  return paths;
}

// The texts of a group with their origins.
struct Text {
  std::string text;
  Xy at;
};
std::vector<Text> Texts(const std::string& group) {
  std::vector<Text> texts;
  const std::regex item(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
  for (std::sregex_iterator i(group.begin(), group.end(), item), e; i != e; ++i)
    texts.push_back({(*i)[3], {std::stod((*i)[1]), std::stod((*i)[2])}});
  return texts;
}

// The band projection written out for deltamax 30: 24h at the left of the upper strip, 12h at
// the left of the lower one; strip says which.
Xy OnBand(const std::vector<Rect>& frames, double alpha, double delta, int& strip) {
  double x = (24 - alpha) * frames[0].w / 12;
  strip = 0;
  if (x >= frames[0].w) {
    x -= frames[0].w;
    strip = 1;
  }
  const Rect& f = frames[static_cast<std::size_t>(strip)];
  return {f.x + x, f.y + f.h * (30 - delta) / 60};
}

// Well inside a frame rectangle: 0.1 mm or more from its edges, so that a point on an edge
// counts neither way.
bool WellInside(const std::vector<Rect>& frames, Xy p) {
  for (const Rect& f : frames)
    if (p.x > f.x + 0.1 && p.x < f.x + f.w - 0.1 && p.y > f.y + 0.1 && p.y < f.y + f.h - 0.1)
      return true;
  return false;
}

constexpr double kTolerance = 0.05;  // mm

std::vector<TrackDate> Dates2027() {
  std::vector<TrackDate> dates;
  WalkTrackDates(
      2027, 1,
      [](const TrackDate& d, void* c) { static_cast<std::vector<TrackDate>*>(c)->push_back(d); },
      &dates);
  return dates;
}

struct Place {
  Xy at;
  int strip;
};
// Planet p's stepped places of 2027 on the frames, by the method (precise: in J2000, the
// frame of a catalogue without its year).
std::vector<Place> Places(const std::vector<Rect>& frames, int planet, bool precise) {
  std::vector<Place> places;
  for (const TrackDate& date : Dates2027()) {
    double alpha = 0, delta = 0;
    if (precise) {
      ApparentPlace(date.day, planet, alpha, delta, EphemerisMethod::Precise, 2000);
    } else {
      ApparentPlace(date.day, planet, alpha, delta, EphemerisMethod::Mean);
    }
    Place p;
    p.at = OnBand(frames, alpha, delta, p.strip);
    places.push_back(p);
  }
  return places;
}

// Every track: its own group, one path a strip piece, and the points of those paths that lie
// inside the frame are the stepped places inside it, one for one, in order.
void ExpectTracks(const std::string& svg, bool precise) {
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_NEAR(frames[0].w, frames[1].w, 1e-3);
  EXPECT_NEAR(frames[0].h, frames[1].h, 1e-3);
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(kNames[planet]);
    const std::string id = "track-" + std::to_string(planet);
    std::istringstream words(GroupClass(svg, id));
    std::set<std::string> classes;
    for (std::string word; words >> word;) classes.insert(word);
    EXPECT_EQ(classes.count("track"), 1u);
    EXPECT_EQ(classes.count(id), 1u);
    const std::vector<SvgPath> paths = Paths(Group(svg, id));
    const std::vector<Place> places = Places(frames, planet, precise);
    ASSERT_EQ(places.size(), 365u);
    int pieces = 1;
    for (std::size_t i = 1; i < places.size(); ++i)
      pieces += places[i].strip != places[i - 1].strip ? 1 : 0;
    EXPECT_EQ(static_cast<int>(paths.size()), pieces);
    std::vector<Xy> drawn;
    for (const SvgPath& path : paths)
      for (const Xy& p : path.points)
        if (WellInside(frames, p)) drawn.push_back(p);
    std::vector<Xy> want;
    for (const Place& p : places)
      if (WellInside(frames, p.at)) want.push_back(p.at);
    EXPECT_GT(want.size(), 300u);
    ASSERT_EQ(drawn.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_LT(Distance(drawn[i], want[i]), kTolerance)
          << drawn[i].x << " " << drawn[i].y << " for " << want[i].x << " " << want[i].y;
    }
  }
}

TEST_F(OverviewRun, EachTrackIsOneLineThroughEverySteppedPlaceOnEveryPaper) {
  struct Case {
    const char* paper;
    bool print;
    bool precise;
  };
  const Case cases[] = {
      {"a4", true, false},     {"a4-portrait", false, false},
      {"letter", true, false}, {"letter-portrait", true, false},
      {"a4", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paper << (c.precise ? " precise" : " mean"));
    std::vector<std::string> args = {"--paper", c.paper, "--svg", Path("o.svg")};
    if (c.print) args.push_back("--print");
    if (c.precise) args.insert(args.end(), {"--ephemeris", "precise"});
    const RunResult r = Run(Answers(2), args);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTracks(test::ReadFile(Path("o.svg")), c.precise);
  }
}

TEST_F(OverviewRun, NumbersAndNamesStandInEachPlanetsLabelsNearTheirOwnDates) {
  const RunResult r = Run(Answers(3), {"--print", "--svg", Path("o.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = test::ReadFile(Path("o.svg"));
  const std::vector<Rect> frames = ClipRects(svg);
  ASSERT_EQ(frames.size(), 2u);
  const char* const initials[8] = {"", "Me", "V", "Ma", "J", "S", "U", "N"};
  const std::vector<TrackDate> dates = Dates2027();
  const std::string labels = svg.substr(svg.find("<g id=\"labels\""));
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(kNames[planet]);
    const std::string id = "labels-" + std::to_string(planet);
    EXPECT_EQ(GroupClass(labels, id), "labels " + id);
    const std::vector<Place> places = Places(frames, planet, false);
    std::set<int> months;
    bool named = false;
    for (const Text& t : Texts(Group(labels, id))) {
      if (t.text == kNames[planet]) {
        named = true;
        continue;
      }
      // A month's number, with the planet's initial or without: its text starts near its
      // tick (the text's left end within 3.5 mm and its width, some 4 mm, of the point).
      std::string number = t.text;
      if (number.rfind(initials[planet], 0) == 0)
        number = number.substr(std::strlen(initials[planet]));
      ASSERT_FALSE(number.empty()) << t.text;
      ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << t.text;
      const int month = std::stoi(number);
      ASSERT_TRUE(month >= 1 && month <= 12) << t.text;
      EXPECT_TRUE(months.insert(month).second) << "twice: " << t.text;
      std::size_t first = 0;
      while (!(dates[first].monthMark && dates[first].firstMark <= month &&
               month <= dates[first].month))
        ++first;
      EXPECT_LT(Distance(t.at, places[first].at), 8.0) << t.text;
    }
    EXPECT_TRUE(named);
    // On a page of five stars Mercury, Venus and Mars, whose ticks stand well apart, have
    // room for most of their months' numbers.
    if (planet <= 3) {
      EXPECT_GE(months.size(), 9u);
    }
  }
}

TEST_F(OverviewRun, TheKeyNamesTheSevenPlanetsAsTextInTheSvgAndThePdf) {
  const RunResult r = Run(Answers(1), {"--print", "--svg", Path("o.svg"), "--pdf", Path("o.pdf")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = test::ReadFile(Path("o.svg"));
  const std::string key = Group(svg, "key");
  const std::vector<Text> texts = Texts(key);
  const std::vector<SvgPath> samples = Paths(key);
  double x = -1;
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(kNames[planet]);
    const Text* name = nullptr;
    for (const Text& t : texts)
      if (t.text == kNames[planet]) name = &t;
    ASSERT_NE(name, nullptr);
    EXPECT_GT(name->at.x, x);  // Mercury to Neptune, left to right
    x = name->at.x;
    // Its line's sample ends just before it: the track's stroke, width and dashes.
    const SvgPath* sample = nullptr;
    for (const SvgPath& p : samples)
      if (p.points.size() == 2 && p.points[1].x < name->at.x && p.points[1].x > name->at.x - 3)
        sample = &p;
    ASSERT_NE(sample, nullptr);
    const std::vector<SvgPath> track = Paths(Group(svg, "track-" + std::to_string(planet)));
    ASSERT_FALSE(track.empty());
    EXPECT_EQ(sample->stroke, track[0].stroke);
    EXPECT_EQ(sample->width, track[0].width);
    EXPECT_EQ(sample->dashes, track[0].dashes);
  }
  EXPECT_NE(Group(svg, "titles").find(">PLANETELE 2027</text>"), std::string::npos);
  const RunResult text = test::RunCommand({"pdftotext", Path("o.pdf"), "-"}, "");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("PLANETELE 2027"), std::string::npos) << text.out;
  for (int planet = 1; planet <= 7; ++planet)
    EXPECT_NE(text.out.find(kNames[planet]), std::string::npos) << kNames[planet];
}

// A colour "#rrggbb" as its three channels.
std::tuple<int, int, int> Channels(const std::string& hex) {
  const int v = std::stoi(hex.substr(1), nullptr, 16);
  return {v >> 16, (v >> 8) & 255, v & 255};
}

TEST_F(OverviewRun, PrintTellsTheTracksApartInBlackAndGreyTheScreenInColours) {
  ASSERT_EQ(Run(Answers(2), {"--print", "--svg", Path("p.svg")}).status, 0);
  ASSERT_EQ(Run(Answers(2), {"--svg", Path("s.svg")}).status, 0);
  const std::string print = test::ReadFile(Path("p.svg"));
  const std::string screen = test::ReadFile(Path("s.svg"));
  std::set<std::string> lines;
  std::set<std::string> colours;
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(kNames[planet]);
    const std::string id = "track-" + std::to_string(planet);
    const std::vector<SvgPath> p = Paths(Group(print, id));
    const std::vector<SvgPath> s = Paths(Group(screen, id));
    ASSERT_FALSE(p.empty());
    ASSERT_FALSE(s.empty());
    // In print every line is black or a grey no lighter than 65 %, which a print keeps ...
    const auto [r, g, b] = Channels(p[0].stroke);
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_LE(r, 0.65 * 255);
    lines.insert(p[0].stroke + " " + p[0].width + " " + p[0].dashes);
    // ... on the screen a colour.
    const auto [sr, sg, sb] = Channels(s[0].stroke);
    EXPECT_TRUE(sr != sg || sg != sb) << s[0].stroke;
    colours.insert(s[0].stroke);
  }
  // Seven lines that differ in print, seven colours on the screen.
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_EQ(colours.size(), 7u);
}

TEST_F(OverviewRun, ThePlanetAnswerChangesNothing) {
  // Saturn's number with a band chart's answers: the band's questions are asked all the same.
  ASSERT_EQ(Run(Answers(2), {"--svg", Path("venus.svg")}).status, 0);
  const RunResult r = Run(Answers(5), {"--svg", Path("saturn.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::ReadFile(Path("venus.svg")), test::ReadFile(Path("saturn.svg")));
}

TEST_F(OverviewRun, IsRefusedAtTheOptionsWithoutTheAlmanacStyle) {
  const std::vector<std::vector<std::string>> refused = {
      {"--batch", "--overview", "--svg", Path("o.svg")},
      {"--batch", "--overview", "--style", "classic", "--svg", Path("o.svg")},
      {"--batch", "--overview", "--style", "almanac", "--auto-labels", "--svg", Path("o.svg")},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(args[args.size() - 3]);
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--data", data_});
    const RunResult r = test::RunTraseu(all, Answers(2), dir_);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--overview"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("o.svg")));
  }
}

}  // namespace
}  // namespace traseu
