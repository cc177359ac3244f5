// The almanac's 2027 pages as finder charts, run with the committed data: the stars' Bayer
// letters, Flamsteed numbers and proper names stand beside their stars, the boundaries and the
// Milky Way lie where the data files put them (the Milky Way's levels tested against the
// meridian rule of the file, independently of how the page cuts its rings), and a field's
// locator inset keeps its rules. Positions come from the projection's formulas written out here
// and the frame read from the SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/svg_reading.h"
#include "sky/boundaries.h"
#include "sky/catalogue.h"
#include "sky/designation.h"
#include "sky/milky_way.h"
#include "sky/star_record.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::Circles;
using test::ClipRects;
using test::Group;
using test::Rect;
using test::Texts;
using test::Xy;

// A field: centre and size in hours and degrees, as --auto-field prints them.
struct Field {
  double alpha0 = 0, delta0 = 0, width = 0, height = 0;
};

struct Chart {
  std::string svg;
  bool band = false;
  int deltamax = 30;
  Field field;
  std::vector<Rect> frames;
};

// The answers of the 2027 chart of planet with stars to limit: the band's with deltamax 30,
// or a field's ended where --auto-field takes over.
std::string Answers(int planet, int limit) {
  std::ostringstream a;
  a << "2027\n"
    << planet << "\n"
    << (planet <= 3 ? 17 : 23) << "\n14\n15\n7\n3\n1\n"
    << limit << "\nd\nd\n";
  if (planet <= 3) a << "30\n";
  return a.str();
}

// The field --auto-field printed: h m s, sign, d m s, width, height, one a line.
Field ParseField(const std::string& out) {
  std::istringstream in(out);
  std::vector<std::string> v;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) v.push_back(line);
  Field f;
  if (v.size() < 9) return f;
  const std::size_t n = v.size() - 9;
  f.alpha0 = std::stod(v[n]) + std::stod(v[n + 1]) / 60 + std::stod(v[n + 2]) / 3600;
  f.delta0 = std::stod(v[n + 4]) + std::stod(v[n + 5]) / 60 + std::stod(v[n + 6]) / 3600;
  if (v[n + 3] == "-") f.delta0 = -f.delta0;
  f.width = std::stod(v[n + 7]);
  f.height = std::stod(v[n + 8]);
  return f;
}

// The field the frame shows for the answered one: a degree is one length k across (at the
// centre) and up, the answered field filling the frame one way and lying within it the other,
// which shows more sky.
Field Shown(Field answered, const Rect& frame) {
  const double perHour = 15 * std::cos(answered.delta0 * std::numbers::pi / 180);
  const double k = std::min(frame.w / (answered.width * perHour), frame.h / answered.height);
  answered.width = frame.w / (k * perHour);
  answered.height = frame.h / k;
  return answered;
}

// Draws a chart in print colours with the precise track and automatic labels; extra answers
// (a field given by hand) replace --auto-field.
Chart Draw(int planet, int limit, const std::string& fieldAnswers = "", bool print = true) {
  const test::TempDir dir;
  std::vector<std::string> args = {"--batch", "--data",           test::DataDir(), "--style",
                                   "almanac", "--ephemeris",      "precise",       "--auto-labels",
                                   "--svg",   dir.path + "/c.svg"};
  if (print) args.push_back("--print");
  const bool autoField = planet >= 4 && fieldAnswers.empty();
  if (autoField) args.push_back("--auto-field");
  const test::RunResult r = test::RunTraseu(args, Answers(planet, limit) + fieldAnswers, dir.path);
  EXPECT_EQ(r.status, 0) << r.err;
  Chart c;
  c.svg = test::ReadFile(dir.path + "/c.svg");
  c.band = planet <= 3;
  if (autoField) c.field = ParseField(r.out);
  c.frames = ClipRects(c.svg);
  if (c.field.width > 0 && c.frames.size() == 1) c.field = Shown(c.field, c.frames[0]);
  return c;
}

// Where the chart's projection puts a sky position: the band's two strips (24h..12h above,
// 12h..0h below) or the field, each linear in hours and degrees.
Xy Project(const Chart& c, double alpha, double delta) {
  if (c.band) {
    const Rect& top = c.frames[0];
    double x = (24 - alpha) * top.w / 12;
    const Rect& f = c.frames[x >= top.w ? 1 : 0];
    if (x >= top.w) x -= top.w;
    return {f.x + x, f.y + f.h * (c.deltamax - delta) / (2.0 * c.deltamax)};
  }
  const Rect& f = c.frames[0];
  double px = c.field.alpha0 - alpha;
  if (px > 12) px -= 24;
  if (px < -12) px += 24;
  return {f.x + f.w / 2 + px * f.w / c.field.width,
          f.y + f.h / 2 + (c.field.delta0 - delta) * f.h / c.field.height};
}

// Whether the chart holds the sky position: strictly inside the band or the field.
bool OnChart(const Chart& c, double alpha, double delta) {
  if (c.band) return std::fabs(delta) < c.deltamax;
  double px = c.field.alpha0 - alpha;
  if (px > 12) px -= 24;
  if (px < -12) px += 24;
  return std::fabs(px) < c.field.width / 2 &&
         std::fabs(c.field.delta0 - delta) < c.field.height / 2;
}

bool InFrames(const Chart& c, Xy p, double margin) {
  for (const Rect& f : c.frames)
    if (p.x > f.x + margin && p.x < f.x + f.w - margin && p.y > f.y + margin &&
        p.y < f.y + f.h - margin)
      return true;
  return false;
}

struct CatalogueEntry {
  double alpha, delta, magnitude;
  int hip;
  Designation designation;
};

std::vector<CatalogueEntry> ReadStars(double brighterThan) {
  struct Gathering {
    double limit;
    std::vector<CatalogueEntry> stars;
  } g{brighterThan, {}};
  ReadCatalogue((test::DataDir() + "/saostele.dat").c_str(),
                [](const CatalogueStar& star, void* context) {
                  auto& g = *static_cast<Gathering*>(context);
                  if (!(star.magnitude < g.limit)) return;
                  StarRecord record;
                  DecodeStarRecord(star.record, record);
                  g.stars.push_back({star.alpha, star.delta, star.magnitude,
                                     std::atoi(record.text2), ParseDesignation(record.text4)});
                },
                &g);
  return g.stars;
}

double Distance(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The stars' text with those characters whose origin lies within reach (mm) of p.
const test::Text* TextNear(const std::vector<test::Text>& texts, const std::string& what, Xy p,
                           double reach) {
  for (const test::Text& t : texts)
    if (t.text == what && Distance({t.x, t.y}, p) < reach) return &t;
  return nullptr;
}

TEST(FinderChart, BayerLettersStandBesideMostBrightStarsOfTheFieldsAtMagnitudeNine) {
  const std::vector<CatalogueEntry> stars = ReadStars(4.5);
  int bayer = 0;
  int lettered = 0;
  int greek = 0;
  int greekLettered = 0;
  for (int planet = 4; planet <= 7; ++planet) {
    SCOPED_TRACE(planet);
    const Chart c = Draw(planet, 9);
    ASSERT_EQ(c.frames.size(), 1u);
    ASSERT_GT(c.field.width, 0);
    const std::string group = Group(c.svg, "starnames");
    const std::vector<test::Text> texts = Texts(group);
    // Texts as text, never as outlines.
    EXPECT_EQ(group.find("<path"), std::string::npos);
    for (const CatalogueEntry& s : stars) {
      const DesignationKind kind = s.designation.kind;
      if (kind != DesignationKind::kGreek && kind != DesignationKind::kLatin) continue;
      if (!OnChart(c, s.alpha, s.delta)) continue;
      const Xy p = Project(c, s.alpha, s.delta);
      ++bayer;
      greek += kind == DesignationKind::kGreek ? 1 : 0;
      // Beside its star: the text's origin within a disc, a gap and a text's width.
      const test::Text* t = TextNear(texts, PrintedLetter(s.designation), p, 5);
      if (t == nullptr) continue;
      ++lettered;
      greekLettered += kind == DesignationKind::kGreek ? 1 : 0;
      EXPECT_EQ(t->italic, kind == DesignationKind::kLatin) << t->text;
      EXPECT_GE(t->size, 5 * 25.4 / 72 - 1e-3) << "under 5 points";
    }
  }
  std::printf("Bayer stars brighter than 4.5 on the fields: %d, lettered %d; Greek %d, %d\n", bayer,
              lettered, greek, greekLettered);
  ASSERT_GT(greek, 10);
  EXPECT_GE(greekLettered, 0.7 * greek);
  EXPECT_GE(lettered, 0.7 * bayer);
}

TEST(FinderChart, TheBandNamesTheBrightStarsNearTheEcliptic) {
  const std::map<int, std::string> named = {
      {21421, "Aldebaran"},  {49669, "Regulus"}, {65474, "Spica"},    {80763, "Antares"},
      {37826, "Pollux"},     {32349, "Sirius"},  {37279, "Procyon"},  {24436, "Rigel"},
      {27989, "Betelgeuse"}, {97649, "Altair"},  {69673, "Arcturus"}, {113368, "Fomalhaut"}};
  const std::vector<CatalogueEntry> stars = ReadStars(3.5);
  for (int planet = 1; planet <= 3; ++planet) {
    SCOPED_TRACE(planet);
    const Chart c = Draw(planet, 6);
    ASSERT_EQ(c.frames.size(), 2u);
    const std::vector<test::Text> texts = Texts(Group(c.svg, "starnames"));
    int found = 0;
    int greek = 0;
    int greekLettered = 0;
    for (const CatalogueEntry& s : stars) {
      if (!OnChart(c, s.alpha, s.delta)) continue;
      const Xy p = Project(c, s.alpha, s.delta);
      const auto name = named.find(s.hip);
      if (name != named.end()) {
        SCOPED_TRACE(name->second);
        // A name beside its star: its origin within a text's length of the disc.
        const test::Text* t = nullptr;
        for (const test::Text& text : texts)
          if (text.text == name->second && Distance({text.x, text.y}, p) < 14) t = &text;
        EXPECT_NE(t, nullptr);
        found += t != nullptr ? 1 : 0;
      }
      if (s.designation.kind == DesignationKind::kGreek) {
        ++greek;
        greekLettered += TextNear(texts, PrintedLetter(s.designation), p, 5) != nullptr ? 1 : 0;
      }
    }
    EXPECT_EQ(found, 12);
    std::printf("band %d: names %d of 12, Greek letters beside %d of %d stars brighter than 3.5\n",
                planet, found, greekLettered, greek);
    EXPECT_GE(greekLettered, 0.8 * greek);
  }
}

// The boundaries' file points on the chart, for the points of the page to be checked against.
std::vector<Xy> BoundaryPoints(const Chart& c) {
  const Boundaries b = ReadBoundaries(test::DataDir() + "/boundaries.txt");
  std::vector<Xy> points;
  for (const BoundaryLine& line : b.lines)
    for (const SkyPlace& p : line.points)
      if (!c.band || std::fabs(p.delta) < c.deltamax + 2)
        points.push_back(Project(c, p.alpha, p.delta));
  return points;
}

TEST(FinderChart, EveryPageHasItsBoundariesDottedWhereTheFileHasThem) {
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(planet);
    const Chart c = Draw(planet, 6);
    const std::string group = Group(c.svg, "boundaries");
    EXPECT_NE(c.svg.find("<g id=\"boundaries\""), std::string::npos);
    // Whether the file has a point on the chart, or near enough for a line to cross it (its
    // points are at most a degree apart).
    bool on = false;
    bool near = false;
    Chart wider = c;
    wider.field.width += 2.0 / 15 / std::cos(c.field.delta0 * std::numbers::pi / 180);
    wider.field.height += 2;
    wider.deltamax += 2;
    for (const BoundaryLine& line : ReadBoundaries(test::DataDir() + "/boundaries.txt").lines) {
      for (const SkyPlace& p : line.points) {
        on = on || OnChart(c, p.alpha, p.delta);
        near = near || OnChart(wider, p.alpha, p.delta);
      }
    }
    // The Uranus field of 2027 lies wholly in Taurus: no boundary to draw.
    if (!near) {
      EXPECT_EQ(group.find("<path"), std::string::npos);
      continue;
    }
    if (!on) continue;
    ASSERT_NE(group.find("<path"), std::string::npos);
    EXPECT_NE(group.find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(group.find("clip-path=\"url(#sky)\""), std::string::npos);
    const std::vector<Xy> want = BoundaryPoints(c);
    // The file's points are at most a degree apart (of declination along a meridian, of right
    // ascension along a parallel): a step of a path may be no longer than a degree and a half
    // in the chart's scale (the greater of its two), so no line runs from one band strip into
    // the other or across a field's wrap.
    const Rect& f = c.frames[0];
    const double perDegree = c.band ? std::max(f.w / 180, f.h / (2.0 * c.deltamax))
                                    : std::max(f.w / (c.field.width * 15), f.h / c.field.height);
    int inside = 0;
    for (const auto& subpaths : test::Subpaths(group)) {
      for (const auto& path : subpaths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
          const Xy& p = path[i];
          // Every point on its frame or in the room just beyond its edge, never in the other
          // strip: a line crossing 0h or 12h is cut at the strip's edge.
          EXPECT_TRUE(InFrames(c, p, -1.05)) << p.x << " " << p.y;
          if (i > 0) {
            EXPECT_LT(Distance(p, path[i - 1]), 1.5 * perDegree) << p.x << " " << p.y;
          }
          if (!InFrames(c, p, 0.05)) continue;
          // A point inside the frame is a point of the file.
          ++inside;
          double best = 1e9;
          for (const Xy& q : want) best = std::min(best, Distance(p, q));
          EXPECT_LT(best, 0.01) << p.x << " " << p.y;
        }
      }
    }
    EXPECT_GT(inside, 0);
  }
}

// Whether the meridian arc north from (alpha, delta) crosses the ring an odd number of times,
// the ring's edges straight in hours and degrees, each taken the short way round.
bool InsideByMeridian(const MilkyWayRing& ring, double alpha, double delta) {
  bool inside = false;
  const std::vector<SkyPlace>& p = ring.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const SkyPlace& a = p[i];
    const SkyPlace& b = p[(i + 1) % p.size()];
    double step = b.alpha - a.alpha;
    if (step > 12) step -= 24;
    if (step < -12) step += 24;
    if (step == 0) continue;
    // Where along the edge its right ascension passes alpha, any turn of 24 hours; of its two
    // ends the one of the lesser right ascension counts, the other not, so that a meridian
    // through a place counts the edges on either side of it once between them.
    const double lo = step > 0 ? a.alpha : b.alpha;
    double d = alpha - lo;  // as the step was taken, so that an end gives the step exactly
    if (d < 0) d += 24;
    if (d >= 24) d -= 24;
    if (!(d < std::fabs(step))) continue;
    const double t = step > 0 ? d / step : (d + step) / step;
    if (a.delta + t * (b.delta - a.delta) > delta) inside = !inside;
  }
  return inside;
}

// Even-odd over the subpaths of one fill.
bool InsideByFill(const std::vector<std::vector<Xy>>& polygons, Xy q) {
  bool inside = false;
  for (const auto& poly : polygons) {
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Xy& a = poly[i];
      const Xy& b = poly[j];
      if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
  }
  return inside;
}

double NearestEdge(const std::vector<std::vector<Xy>>& polygons, Xy q) {
  double best = 1e9;
  for (const auto& poly : polygons) {
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Xy& a = poly[i];
      const Xy& b = poly[j];
      const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
      double t = l2 > 0 ? ((q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y)) / l2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      best = std::min(best, Distance(q, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}));
    }
  }
  return best;
}

// Luminance of a fill's colour, 0..1.
std::vector<double> FillGreys(const std::string& group) {
  std::vector<double> greys;
  for (std::size_t at = group.find(" fill=\"#"); at != std::string::npos;
       at = group.find(" fill=\"#", at + 1)) {
    const unsigned rgb = std::stoul(group.substr(at + 8, 6), nullptr, 16);
    greys.push_back((0.299 * (rgb >> 16) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255)) / 255);
  }
  return greys;
}

// The chart's Milky Way: five fills, faint to dense (darker each in print, lighter on the
// screen), each painting where the file's rings of its level hold a point by the meridian rule.
void ExpectMilkyWay(const Chart& c, bool print) {
  const std::string group = Group(c.svg, "milky-way");
  const auto fills = test::Subpaths(group);
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_NE(group.find("fill-rule=\"evenodd\""), std::string::npos);
  EXPECT_NE(group.find("clip-path=\"url(#sky)\""), std::string::npos);
  const std::vector<double> greys = FillGreys(group);
  ASSERT_EQ(greys.size(), 5u);
  for (std::size_t i = 1; i < greys.size(); ++i)
    EXPECT_TRUE(print ? greys[i] < greys[i - 1] : greys[i] > greys[i - 1]) << i;
  const MilkyWay mw = ReadMilkyWay(test::DataDir() + "/milkyway.txt");
  int checked = 0;
  int painted = 0;
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    const Rect& r = c.frames[f];
    for (int i = 0; i < 40; ++i) {
      for (int j = 0; j < 20; ++j) {
        const Xy q{r.x + r.w * (i + 0.5) / 40, r.y + r.h * (j + 0.5) / 20};
        // The sky position of the page point, by the projection turned round.
        double alpha = 0;
        double delta = 0;
        if (c.band) {
          alpha = (f == 0 ? 24 : 12) - (q.x - r.x) / r.w * 12;
          delta = c.deltamax - (q.y - r.y) / r.h * 2 * c.deltamax;
        } else {
          alpha = c.field.alpha0 - (q.x - r.x - r.w / 2) / r.w * c.field.width;
          delta = c.field.delta0 - (q.y - r.y - r.h / 2) / r.h * c.field.height;
        }
        alpha = std::fmod(alpha + 48, 24);
        for (int level = 1; level <= 5; ++level) {
          const auto& fill = fills[static_cast<std::size_t>(level - 1)];
          if (NearestEdge(fill, q) < 0.3) continue;
          bool want = false;
          for (const MilkyWayRing& ring : mw.rings)
            if (ring.level == level && InsideByMeridian(ring, alpha, delta)) want = !want;
          ++checked;
          painted += want ? 1 : 0;
          EXPECT_EQ(InsideByFill(fill, q), want)
              << "level " << level << " at " << alpha << "h " << delta;
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_GT(painted, 50);
}

TEST(FinderChart, TheMilkyWayFillsItsLevelsOnTheBand) {
  ExpectMilkyWay(Draw(1, 6), true);
  ExpectMilkyWay(Draw(2, 6, "", false), false);
}

TEST(FinderChart, TheMilkyWayFillsItsLevelsOnAFieldInSagittarius) {
  // Saturn's chart on a field given by hand: 2 hours by 20 degrees around 18h 30m, -25.
  Chart c = Draw(5, 6, "18\n30\n0\n-\n25\n0\n0\n2\n20\n");
  ASSERT_EQ(c.frames.size(), 1u);
  c.field = Shown({18.5, -25, 2, 20}, c.frames[0]);
  ExpectMilkyWay(c, true);
}

}  // namespace
}  // namespace traseu
