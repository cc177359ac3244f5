// traseu_label_measure: how much the date labels cover on the year's charts, at their default
// places and after automatic placement.
//
//   traseu_label_measure [--from YEAR] [--to YEAR] [--planets LIST] [--half] [--data DIR]
//                        [--check labels|names|marks] [--png DIR]
//
// Charts: the band charts of Mercury, Venus and Mars (step 1, margin 17, deltamax 30) and field
// charts of Jupiter to Neptune (step 1, margin 23, a field centred on the planet's mean place of
// the year and a quarter wider and higher than the track), each year from --from to --to
// (2020 to 2030). For each chart one table row: the overlaps of the default places and of the
// automatic ones, counted on what the track draws (MeasureLabelOverlaps), the time the placement
// took, and for every label left without a free place the reason; beside them what the
// automatic labels cover of the names, of stars brighter than magnitude 3 and of figure lines.
// With --png, each chart is also drawn whole (stars and figures from --data) with its automatic
// labels into DIR. --half halves the field's width and height.
//
// --check names: for each chart the constellation names that show in the frame, those whose
// box misses the part of their figure drawn in the frame, those cut by the frame, the field's
// segments with both ends inside and how many of them are drawn, all segments drawn in the
// frame, and where each name stands (for comparing two versions).
// --check marks: for steps 1, 2, 5, 7 and 10, the month and year-end marks expected on the
// canvas (on the first stepped date at or after their date), those drawn there, and others.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/data_path.h"
#include "chart_checks.h"
#include "classic/chart_pass.h"
#include "classic/current_point.h"
#include "classic/label_placement.h"
#include "classic/track.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/png_export.h"
#include "display/window.h"
#include "ephemeris/apparent_place.h"
#include "measure/label_overlaps.h"
#include "measure/year_chart_settings.h"
#include "sky/planets.h"

namespace traseu {
namespace {

ChartSettings BaseSettings(int planet, int year) { return YearChartSettings(planet, year); }

struct Places {
  std::vector<double> alpha;
  std::vector<double> delta;
  const ChartSettings* settings = nullptr;
};

void CollectPlace(const TrackDate& date, void* context) {
  Places& places = *static_cast<Places*>(context);
  double a = 0, d = 0;
  ApparentPlace(date.day, places.settings->planet, a, d, places.settings->ephemeris,
                places.settings->equinox);
  places.alpha.push_back(a);
  places.delta.push_back(d);
}

// The field around the year's track: centred on the mean place (right ascension unwrapped
// across 0h), 1.25 times the track's extent, to 0.01 h and 0.1 degree above.
void FitField(ChartSettings& s) {
  Places places;
  places.settings = &s;
  WalkTrackDates(s.year, s.step, CollectPlace, &places);
  double sumA = 0, sumD = 0;
  std::vector<double> unwrapped;
  for (std::size_t i = 0; i < places.alpha.size(); ++i) {
    double a = places.alpha[i];
    if (!unwrapped.empty()) {
      while (a - unwrapped.back() > 12) a -= 24;
      while (a - unwrapped.back() < -12) a += 24;
    }
    unwrapped.push_back(a);
    sumA += a;
    sumD += places.delta[i];
  }
  const double n = static_cast<double>(unwrapped.size());
  double centreA = sumA / n;
  const double centreD = sumD / n;
  double reachA = 0, reachD = 0;
  for (std::size_t i = 0; i < unwrapped.size(); ++i) {
    reachA = std::max(reachA, std::fabs(unwrapped[i] - centreA));
    reachD = std::max(reachD, std::fabs(places.delta[i] - centreD));
  }
  while (centreA < 0) centreA += 24;
  while (centreA >= 24) centreA -= 24;
  s.centreAlpha = centreA;
  s.centreDelta = centreD;
  s.fieldAlpha = std::ceil(2.5 * reachA * 100) / 100;
  s.fieldDelta = std::ceil(2.5 * reachD * 10) / 10;
}

std::string OverlapText(const LabelOverlaps& o) {
  char text[96];
  std::snprintf(text, sizeof text, "%2d %3d %3d %3d %3d %3d %2d %2d %3d", o.labelPairs,
                o.labelPixels, o.tickPixels, o.coveredDots, o.scalePixels, o.frameCrossings,
                o.labelsWithOverlap, o.closePairs, o.dotsInBoxes);
  return text;
}

// Why a label has no free place, in a few words.
std::string Reasons(const LabelPlacement& p) {
  std::string text;
  for (int k = 1; k <= 13; ++k) {
    if (!p.present[k] || p.free[k]) continue;
    char one[192];
    std::snprintf(one, sizeof one,
                  " k=%d:%s dots %d labels %d scale %d frame %d names/stars %d lines %d;", k,
                  p.clearPlace[k] ? " clear places taken by other labels,"
                                  : " no place within reach clear of track/scale/frame/sky,",
                  p.dots[k], p.labels[k], p.scale[k], p.frame[k], p.sky[k], p.lines[k]);
    text += one;
  }
  return text;
}

struct Totals {
  int charts = 0;
  int chartsWithOverlap = 0;
  LabelOverlaps sum;
  int maxPairs = 0;
  int maxDots = 0;
  int maxBoxDots = 0;
};

void Add(Totals& t, const LabelOverlaps& o) {
  ++t.charts;
  if (o.labelsWithOverlap > 0) ++t.chartsWithOverlap;
  t.sum.labels += o.labels;
  t.sum.labelPairs += o.labelPairs;
  t.sum.labelPixels += o.labelPixels;
  t.sum.tickPixels += o.tickPixels;
  t.sum.coveredDots += o.coveredDots;
  t.sum.scalePixels += o.scalePixels;
  t.sum.frameCrossings += o.frameCrossings;
  t.sum.labelsWithOverlap += o.labelsWithOverlap;
  t.sum.closePairs += o.closePairs;
  t.sum.dotsInBoxes += o.dotsInBoxes;
  t.maxBoxDots = std::max(t.maxBoxDots, o.dotsInBoxes);
  t.maxPairs = std::max(t.maxPairs, o.labelPairs);
  t.maxDots = std::max(t.maxDots, o.coveredDots);
}

void PrintTotals(const char* name, const Totals& t) {
  std::printf(
      "%-8s charts %3d, with any overlap %3d; pairs %4d (max %d), pair pixels %5d, tick pixels "
      "%4d, dots %5d (max %d), scale pixels %4d, frame crossings %3d, labels with overlap %4d, "
      "close pairs %3d, dots in boxes %5d (max %d)\n",
      name, t.charts, t.chartsWithOverlap, t.sum.labelPairs, t.maxPairs, t.sum.labelPixels,
      t.sum.tickPixels, t.sum.coveredDots, t.maxDots, t.sum.scalePixels, t.sum.frameCrossings,
      t.sum.labelsWithOverlap, t.sum.closePairs, t.sum.dotsInBoxes, t.maxBoxDots);
}

// The chart of the production set: band charts as they are, fields fitted to the track
// (halved with half).
ChartSettings ChartOf(int planet, int year, bool half) {
  ChartSettings s = BaseSettings(planet, year);
  if ((LayoutOfPlanet(planet) == Layout::Field)) {
    FitField(s);
    if (half) {
      s.fieldAlpha /= 2;
      s.fieldDelta /= 2;
    }
  }
  return s;
}

int RunChecks(const std::string& check, int from, int to, const std::string& planets, bool half,
              const std::string& dataDir) {
  char dirTemplate[] = "/tmp/traseu_measure_XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (dir == nullptr) return 1;
  FigureFiles band, field;
  if (check == "names" &&
      (!SplitFigures(DataPath(dataDir, "constm.dat"), std::string(dir) + "/m", band) ||
       !SplitFigures(DataPath(dataDir, "const.dat"), std::string(dir) + "/f", field))) {
    std::fprintf(stderr, "traseu_label_measure: cannot read the figure files in %s\n",
                 dataDir.c_str());
    return 1;
  }
  NameCounts total;
  int charts = 0, chartsWrong = 0;
  const double steps[] = {1, 2, 5, 7, 10};
  MarkCounts marks[5];
  int marksWrongCharts[5] = {};
  for (const char p : planets) {
    const int planet = p - '0';
    if (planet < 1 || planet > 7) continue;
    for (int year = from; year <= to; ++year) {
      ChartSettings s = ChartOf(planet, year, half);
      ++charts;
      if (check == "names") {
        NameCounts c;
        CheckNames(s, (LayoutOfPlanet(planet) == Layout::Band) ? band : field, c);
        std::printf(
            "%s %d | names %2d outside %2d cut %2d | inside segments %3d drawn %3d | "
            "segments drawn %3d | %s\n",
            PlanetProseName(planet), year, c.visible, c.outside, c.cut, c.insideSegments,
            c.insideDrawn, c.segmentsDrawn, c.places.c_str());
        total.visible += c.visible;
        total.outside += c.outside;
        total.cut += c.cut;
        total.insideSegments += c.insideSegments;
        total.insideDrawn += c.insideDrawn;
        total.segmentsDrawn += c.segmentsDrawn;
        chartsWrong += c.outside + c.cut + (c.insideSegments - c.insideDrawn) > 0;
      } else {
        std::printf("%s %d |", PlanetProseName(planet), year);
        for (int i = 0; i < 5; ++i) {
          s.step = steps[i];
          MarkCounts c;
          CheckMarks(s, c);
          std::printf(" step %2g: %2d of %2d, %2d other |", steps[i], c.right, c.expected, c.wrong);
          marks[i].expected += c.expected;
          marks[i].right += c.right;
          marks[i].wrong += c.wrong;
          marksWrongCharts[i] += c.right != c.expected || c.wrong != 0;
        }
        std::printf("\n");
      }
    }
  }
  if (check == "names") {
    std::printf(
        "total: charts %d, charts with a fault %d; names %d, outside their figure %d, cut by the "
        "frame %d; segments with both ends inside %d, drawn %d; segments drawn in the frame %d\n",
        charts, chartsWrong, total.visible, total.outside, total.cut, total.insideSegments,
        total.insideDrawn, total.segmentsDrawn);
  } else {
    for (int i = 0; i < 5; ++i) {
      std::printf(
          "total step %2g: charts %d, charts with a mark off its date %d; marks %d, on "
          "their date %d, other marks %d\n",
          steps[i], charts, marksWrongCharts[i], marks[i].expected, marks[i].right, marks[i].wrong);
    }
  }
  std::filesystem::remove_all(dir);
  return 0;
}

int Run(int argc, char** argv) {
  int from = 2020, to = 2030;
  std::string planets = "1234567";
  std::string pngDir;
  std::string dataDir = "data";
  std::string check = "labels";
  bool half = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 < argc && a == "--from") {
      from = std::atoi(argv[++i]);
    } else if (i + 1 < argc && a == "--to") {
      to = std::atoi(argv[++i]);
    } else if (i + 1 < argc && a == "--planets") {
      planets = argv[++i];
    } else if (i + 1 < argc && a == "--png") {
      pngDir = argv[++i];
    } else if (i + 1 < argc && a == "--data") {
      dataDir = argv[++i];
    } else if (i + 1 < argc && a == "--check") {
      check = argv[++i];
    } else if (a == "--half") {
      half = true;
    } else {
      std::fprintf(stderr,
                   "usage: traseu_label_measure [--from Y] [--to Y] [--planets 1234567] [--half] "
                   "[--check labels|names|marks] [--png DIR] [--data DIR]\n");
      return 2;
    }
  }
  ResizeCanvas(640, 480);
  SetWindowWanted(false);
  if (check == "names" || check == "marks")
    return RunChecks(check, from, to, planets, half, dataDir);
  if (check != "labels") {
    std::fprintf(stderr, "traseu_label_measure: unknown check %s\n", check.c_str());
    return 2;
  }
  std::printf(
      "columns per placement: pairs, pair pixels, tick pixels, dots, scale pixels, "
      "frame crossings, labels with overlap, close pairs, dots in boxes\n");
  std::printf("%-14s | %-34s | %-34s | %6s | corrections x,y k=1..13\n", "chart", "default",
              "automatic", "ms");
  Totals before, after;
  int coverNames = 0, coverStars = 0, coverLines = 0, chartsCovering = 0;
  for (const char p : planets) {
    const int planet = p - '0';
    if (planet < 1 || planet > 7) continue;
    for (int year = from; year <= to; ++year) {
      ChartSettings s = ChartOf(planet, year, half);
      LabelOverlaps o0, o1;
      MeasureLabelOverlaps(s, o0);
      LabelPlacement placement;
      const auto start = std::chrono::steady_clock::now();
      const std::string catalogue = DataPath(dataDir, "saostele.dat");
      const std::string figures = DataPath(dataDir, s.constellationFile);
      PlaceLabels(s, catalogue.c_str(), figures.c_str(), s.corrections, placement);
      const auto stop = std::chrono::steady_clock::now();
      MeasureLabelOverlaps(s, o1);
      Add(before, o0);
      Add(after, o1);
      LabelCover cover;
      CheckLabelCover(s, DataPath(dataDir, "saostele.dat"), DataPath(dataDir, s.constellationFile),
                      cover);
      coverNames += cover.namePixels;
      coverStars += cover.starPixels;
      coverLines += cover.linePixels;
      chartsCovering += cover.namePixels + cover.starPixels + cover.linePixels > 0;
      char chart[32];
      std::snprintf(chart, sizeof chart, "%s %d", PlanetProseName(planet), year);
      std::string corr;
      for (int k = 1; k <= 13; ++k) {
        char one[24];
        std::snprintf(one, sizeof one, " %d,%d", s.corrections.x[k], s.corrections.y[k]);
        corr += one;
      }
      std::printf("%-14s | %s | %s | %6.1f |%s\n", chart, OverlapText(o0).c_str(),
                  OverlapText(o1).c_str(),
                  std::chrono::duration<double, std::milli>(stop - start).count(), corr.c_str());
      if ((LayoutOfPlanet(planet) == Layout::Field)) {
        std::printf("%-14s   field centre %.4f h %.3f deg, %.2f h x %.1f deg\n", "", s.centreAlpha,
                    s.centreDelta, s.fieldAlpha, s.fieldDelta);
      }
      std::printf("%-14s   automatic labels on names %d, bright stars %d, figure lines %d pixels\n",
                  "", cover.namePixels, cover.starPixels, cover.linePixels);
      const std::string reasons = Reasons(placement);
      if (!reasons.empty()) std::printf("%-14s   no free place:%s\n", "", reasons.c_str());
      if (!pngDir.empty()) {
        DataFiles files;
        files.catalogue = DataPath(dataDir, "saostele.dat");
        files.figures = DataPath(dataDir, s.constellationFile);
        int driver = 0, mode = 0;
        InitGraph(driver, mode, "bgi");
        ResetCurrentPoint();
        DrawPass(s, files);
        CloseGraph();
        char name[64];
        std::snprintf(name, sizeof name, "/%s-%d.png", PlanetProseName(planet), year);
        WritePng((pngDir + name).c_str(), 1, false);
      }
    }
  }
  PrintTotals("default", before);
  PrintTotals("auto", after);
  std::printf(
      "auto     charts with labels on names, bright stars or lines %d; name pixels %d, bright "
      "star pixels %d, figure line pixels %d\n",
      chartsCovering, coverNames, coverStars, coverLines);
  return 0;
}

}  // namespace
}  // namespace traseu

int main(int argc, char** argv) { return traseu::Run(argc, argv); }
