// Measures the almanac charts of a year: for the seven planets (band charts of Mercury, Venus
// and Mars, fields around the year's track for Jupiter to Neptune), A4 landscape in print
// colours with automatically placed labels, how many names and labels overlap each other, lie
// on the track or on a star brighter than magnitude 3 or cross the frame, counted on the
// rendered page; and how long each file takes to write.
//   traseu_almanac_measure DATA_DIR OUT_DIR [mean|precise]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "almanac/almanac.h"
#include "almanac/collisions.h"
#include "almanac/page_render.h"
#include "almanac/svg_writer.h"
#include "base/failure.h"
#include "chart/planet_name.h"
#include "display/canvas.h"
#include "display/graphics.h"

namespace {

using namespace traseu;

struct Chart {
  int planet;
  double centreAlpha, centreDelta, fieldAlpha, fieldDelta;  // fields only
};

// Fields that hold the 2027 track by either ephemeris.
constexpr Chart kCharts[] = {
    {1, 0, 0, 0, 0},
    {2, 0, 0, 0, 0},
    {3, 0, 0, 0, 0},
    {4, 10.6, 9.5, 3.6, 28},
    {5, 1.1833, 4.6667, 1.8, 16},
    {6, 4.2667, 21.1, 1.0, 9},
    {7, 0.3, 0.4, 0.6, 6},
};

ChartSettings SettingsOf(const Chart& chart, EphemerisMethod method) {
  ChartSettings s;
  s.year = 2027;
  s.planet = static_cast<std::int16_t>(chart.planet);
  s.margin = chart.planet <= 3 ? 17 : 23;
  s.planetColour = 14;
  s.starColour = 15;
  s.marginColour = 7;
  s.constellationColour = 3;
  s.step = 1;
  s.limitingMagnitude = 6;
  std::strcpy(s.figuresAnswer, "d");
  std::strcpy(s.namesAnswer, "d");
  std::strcpy(s.constellationFile, chart.planet <= 3 ? "constm.dat" : "const.dat");
  s.deltamax = 30;
  s.centreAlpha = chart.centreAlpha;
  s.centreDelta = chart.centreDelta;
  s.fieldAlpha = chart.fieldAlpha;
  s.fieldDelta = chart.fieldDelta;
  s.ephemeris = method;
  return s;
}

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
  std::printf("%-8s %5s %5s %6s %5s %5s %5s %5s %7s %7s %7s %7s\n", "chart", "texts", "pairs",
              "track", "stars", "frame", "drop", "unfree", "build", "pdf", "svg", "png");
  int bad = 0;
  try {
    for (const Chart& chart : kCharts) {
      ChartSettings settings = SettingsOf(chart, method);
      almanac::Request request;
      request.catalogue = data + "/saostele.dat";
      request.figures = data + "/" + settings.constellationFile;
      request.print = true;
      almanac::PlacementReport report;
      const auto start = std::chrono::steady_clock::now();
      almanac::ChooseLabels(settings, request, settings.corrections, report);
      almanac::Page page;
      LabelCorrections corrections = settings.corrections;
      almanac::BuildPage(settings, request, false, corrections, page, report);
      const double build = Seconds(start);
      int unfree = 0;
      for (int k = 1; k <= 13; ++k) unfree += report.present[k] && !report.free[k] ? 1 : 0;
      const almanac::Collisions c = almanac::MeasureCollisions(page, 20);
      std::string name = PlanetName(chart.planet);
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
      std::printf("%-8s %5d %5d %6d %5d %5d %5d %5d %7.3f %7.3f %7.3f %7.3f\n", name.c_str(),
                  c.texts, c.textPairs, c.overTrack, c.overBrightStars, c.crossingFrame,
                  report.namesDropped, unfree, build, pdf, svg, png);
      bad += c.textPairs + c.overTrack + c.overBrightStars + c.crossingFrame;
    }
  } catch (const Failure& failure) {
    std::fprintf(stderr, "traseu_almanac_measure: %s\n", failure.what());
    return 1;
  }
  return bad == 0 ? 0 : 3;
}
