// Measures the almanac charts of a year: for the seven planets (band charts of Mercury, Venus
// and Mars, fields around the year's track for Jupiter to Neptune), A4 landscape in print
// colours with automatically placed labels, how many names, labels, events' days and the stars'
// texts overlap each other, lie on the track or on a star brighter than magnitude 3 or cross the
// frame, counted on the rendered page, how many stars' texts were drawn and left out; and how
// long each file takes to write. Then the same of the overview of the seven planets (precise) on
// A4 and Letter, landscape and portrait, with the texts of its titles and keys that touch other
// ink there.
//   traseu_almanac_measure DATA_DIR OUT_DIR [mean|precise]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "almanac/almanac.h"
#include "almanac/overview.h"
#include "almanac/page_render.h"
#include "almanac/svg_writer.h"
#include "base/failure.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "measure/collisions.h"
#include "measure/year_charts.h"
#include "sky/planets.h"

namespace {

using namespace traseu;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "folosire: traseu_almanac_measure DATE IESIRE [mean|precise]\n");
    return 2;
  }
  const std::string data = argv[1];
  const std::string out = argv[2];
  const EphemerisMethod method = argc > 3 && std::strcmp(argv[3], "precise") == 0
                                     ? EphemerisMethod::Precise
                                     : EphemerisMethod::Mean;
  ResizeCanvas(640, 480);
  std::printf("%-8s %5s %5s %6s %5s %5s %5s %5s %5s %6s %6s %6s %7s %7s %7s %7s\n", "chart",
              "texts", "pairs", "track", "stars", "frame", "marks", "key", "drop", "unfree",
              "starT", "starD", "build", "pdf", "svg", "png");
  int bad = 0;
  try {
    for (int planet = 1; planet <= 7; ++planet) {
      ChartSettings settings = almanac::YearChart2027(planet);
      settings.ephemeris = method;
      const almanac::Request request = almanac::PrintRequest(settings, data);
      almanac::PlacementReport report;
      const auto start = std::chrono::steady_clock::now();
      almanac::Page page;
      almanac::BuildAutoLabelledPage(settings, request, page, report);
      const double build = Seconds(start);
      int unfree = 0;
      for (int k = 1; k <= 13; ++k) unfree += report.present[k] && !report.free[k] ? 1 : 0;
      const almanac::Collisions c = almanac::MeasureCollisions(page, 20);
      std::string name = PlanetName(planet);
      for (char& ch : name) ch = static_cast<char>(ch - 'A' + 'a');
      const std::string stem = out + "/" + name + "-2027";
      auto t = std::chrono::steady_clock::now();
      almanac::WritePagePdf(page, (stem + ".pdf").c_str());
      const double pdf = Seconds(t);
      t = std::chrono::steady_clock::now();
      almanac::WritePageSvg(page, (stem + ".svg").c_str());
      const double svg = Seconds(t);
      t = std::chrono::steady_clock::now();
      almanac::WritePagePng(page, (stem + ".png").c_str(), 300);
      const double png = Seconds(t);
      std::printf("%-8s %5d %5d %6d %5d %5d %5d %5d %5d %6d %6d %6d %7.3f %7.3f %7.3f %7.3f\n",
                  name.c_str(), c.texts, c.textPairs, c.overTrack, c.overBrightStars,
                  c.crossingFrame, c.overEventMarks, c.furnitureTouching, report.namesDropped,
                  unfree, report.starTexts, report.starTextsDropped, build, pdf, svg, png);
      bad += c.textPairs + c.overTrack + c.overBrightStars + c.crossingFrame + c.overEventMarks +
             c.furnitureTouching;
    }
    std::printf("\n%-16s %5s %5s %6s %5s %5s %5s %5s %5s %7s %7s %7s %7s\n", "overview", "texts",
                "pairs", "track", "stars", "frame", "key", "drop", "names", "build", "pdf", "svg",
                "png");
    struct Paper {
      const char* name;
      double width, height;  // mm
    };
    for (const Paper& paper :
         {Paper{"a4", 297, 210}, Paper{"a4-portrait", 210, 297}, Paper{"letter", 279.4, 215.9},
          Paper{"letter-portrait", 215.9, 279.4}}) {
      const ChartSettings settings = almanac::YearOverview2027();
      almanac::Request request = almanac::PrintRequest(settings, data);
      request.paperWidth = paper.width;
      request.paperHeight = paper.height;
      almanac::OverviewReport report;
      almanac::PlacementReport names;
      const auto start = std::chrono::steady_clock::now();
      almanac::Page page;
      almanac::BuildOverviewPage(settings, request, page, report, names);
      const double build = Seconds(start);
      const almanac::Collisions c = almanac::MeasureCollisions(page, 20);
      const std::string stem = out + "/planete-2027-" + paper.name;
      auto t = std::chrono::steady_clock::now();
      almanac::WritePagePdf(page, (stem + ".pdf").c_str());
      const double pdf = Seconds(t);
      t = std::chrono::steady_clock::now();
      almanac::WritePageSvg(page, (stem + ".svg").c_str());
      const double svg = Seconds(t);
      t = std::chrono::steady_clock::now();
      almanac::WritePagePng(page, (stem + ".png").c_str(), 300);
      const double png = Seconds(t);
      std::printf("%-16s %5d %5d %6d %5d %5d %5d %5d %5d %7.3f %7.3f %7.3f %7.3f\n", paper.name,
                  c.texts, c.textPairs, c.overTrack, c.overBrightStars, c.crossingFrame,
                  c.furnitureTouching, report.numbersDropped,
                  report.planetNames + report.namesAlong, build, pdf, svg, png);
      bad += c.textPairs + c.overTrack + c.overBrightStars + c.crossingFrame + c.furnitureTouching;
    }
  } catch (const Failure& failure) {
    std::fprintf(stderr, "traseu_almanac_measure: %s\n", failure.what());
    return 1;
  }
  return bad == 0 ? 0 : 3;
}
