// traseu_data: builds the program's sky data from d3-celestial's data folder.
//
//   traseu_data [--epoch YEAR] SOURCE_DIR OUTPUT_DIR
//
// reads stars.14.json, starnames.json, constellations.lines.json, constellations.json,
// constellations.borders.json and milkyway.json from SOURCE_DIR and writes saostele.dat,
// const.dat and constm.dat, and for the almanac chart starnames.txt, boundaries.txt and
// milkyway.txt, to OUTPUT_DIR, positions for the mean equinox of YEAR (J2000 without --epoch).
// Prints what it kept and dropped on stdout.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "almanac_files.h"
#include "band_pieces.h"
#include "base/failure.h"
#include "catalogue.h"
#include "figure_file.h"
#include "names.h"
#include "precession.h"
#include "sky/figure_format.h"
#include "sky_source.h"

namespace traseu::data {
namespace {

FigureGraph GraphOf(const SourceFigure& figure) {
  FigureGraph graph;
  for (const auto& line : figure.lines) {
    for (std::size_t k = 0; k + 1 < line.size(); ++k) AddSegment(graph, line[k], line[k + 1]);
  }
  return graph;
}

std::string FigureName(const SourceFigure& figure) {
  return ShortenName(FoldToAscii(figure.name), kFigureNameLength);
}

// The figures of the field file: every figure of the source, whole.
std::vector<FigurePlan> FieldFigures(const SkySource& source) {
  std::vector<FigurePlan> figures;
  for (const auto& figure : source.figures) {
    figures.push_back({FoldToAscii(figure.name), FigureName(figure), GraphOf(figure), {}});
  }
  return figures;
}

// The figures of the band file: each source figure cut into its pieces on the two strips.
// Of the pieces whose name would land within +-30 degrees, inside the strips of the usual
// deltamax, the longer one carries the name; the other pieces are written with a blank name.
// Lists in unnamed the figures that are there without a name and in missing the figures that lie
// wholly beyond +-38 degrees.
std::vector<FigurePlan> BandFigures(const SkySource& source, std::string& unnamed,
                                    std::string& missing) {
  std::vector<FigurePlan> figures;
  const auto list = [](std::string& text, const std::string& item) {
    text += (text.empty() ? "" : ", ") + item;
  };
  for (const auto& figure : source.figures) {
    FigureGraph upper;
    FigureGraph lower;
    CutForBand(GraphOf(figure), upper, lower);
    const std::string label = FoldToAscii(figure.name);
    FigurePlan pieces[2] = {{label + " (banda de sus)", "", upper, {}},
                            {label + " (banda de jos)", "", lower, {}}};
    FigurePlan* named = nullptr;
    for (auto& piece : pieces) {
      if (piece.graph.segments.empty()) continue;
      WalkFigure(piece.graph, piece.walk);
      const double nameDelta = NamePoint(piece.graph, piece.walk).delta;
      if (std::fabs(nameDelta) < kBandNameDelta &&
          (named == nullptr || FigureLength(piece.graph) > FigureLength(named->graph))) {
        named = &piece;
      }
    }
    if (named != nullptr) {
      named->name = FigureName(figure);
      figures.push_back(*named);
    } else {
      list(pieces[0].graph.segments.empty() && pieces[1].graph.segments.empty() ? missing : unnamed,
           label);
    }
    for (auto& piece : pieces) {
      if (&piece != named && !piece.graph.segments.empty()) figures.push_back(piece);
    }
  }
  return figures;
}

// "HIP 27989 alf Ori" for a figure point that is a catalogue star, else "".
std::string DescribePoint(const SkySource& source, const SkyPoint& point) {
  for (const auto& star : source.stars) {
    if (star.position.alpha == point.alpha && star.position.delta == point.delta) {
      std::string text = "HIP " + std::to_string(star.hip);
      const auto identity = source.identities.find(star.hip);
      if (identity != source.identities.end() && !identity->second.designation.empty()) {
        text += " " + identity->second.designation;
      }
      return text;
    }
  }
  return "";
}

std::string PointText(const SkySource& source, const SkyPoint& point) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6fh %+.6f", point.alpha, point.delta);
  const std::string star = DescribePoint(source, point);
  return star.empty() ? std::string(text) : std::string(text) + " (" + star + ")";
}

void BuildFigureFile(const SkySource& source, std::vector<FigurePlan> figures,
                     const std::string& path, const std::string& title) {
  std::vector<DroppedSegment> dropped;
  FitFigureLimits(figures, dropped);
  const int moved = WriteFigureFile(figures, path);
  WalkCounts counts;
  for (const auto& figure : figures) {
    const WalkCounts c = CountWalk(figure.walk);
    counts.retraced += c.retraced;
    counts.penUps += c.penUps;
  }
  std::cout << title << ": " << figures.size() << " figuri, " << FileLines(figures) << " linii, "
            << counts.retraced << " puncte reluate, " << counts.penUps << " ridicari de creion, "
            << moved << " coordonate mutate de la 0, " << dropped.size() << " segmente scoase\n";
  for (const auto& d : dropped) {
    char length[32];
    std::snprintf(length, sizeof length, "%.3f", d.length);
    std::cout << "  scos: " << d.label << ": " << PointText(source, d.a) << " - "
              << PointText(source, d.b) << ", " << length << " grade\n";
  }
}

int Run(int argc, char** argv) {
  std::vector<std::string> paths;
  bool precess = false;
  double epoch = 2000.0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--epoch" && i + 1 < argc) {
      char* end = nullptr;
      epoch = std::strtod(argv[++i], &end);
      if (end == argv[i] || *end != '\0' || !std::isfinite(epoch)) {
        throw Failure("anul de la --epoch nu este un numar");
      }
      // The chart reads a year outside these from the catalogue as 2000.
      if (epoch < kEarliestEquinox || epoch > kLatestEquinox) {
        throw Failure("anul de la --epoch trebuie sa fie intre 1000 si 3000");
      }
      precess = true;
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.size() != 2) {
    std::cerr << "folosire: traseu_data [--epoch AN] DOSAR_SURSA DOSAR_IESIRE\n";
    return 2;
  }
  SkySource source;
  ReadSkySource(paths[0], source);
  Precession precession;
  if (precess) PrecessionToYear(epoch, precession);
  WriteAlmanacFiles(source, precession, epoch, paths[1]);  // traces the boundaries in B1875
  PrecessSource(precession, source);

  const int stars = WriteCatalogue(source, epoch, paths[1] + "/saostele.dat");
  std::cout << "saostele.dat: " << stars << " stele mai stralucitoare decat magnitudinea "
            << kCatalogueMagnitudeLimit << ", echinoctiul " << epoch << "\n";
  BuildFigureFile(source, FieldFigures(source), paths[1] + "/const.dat", "const.dat");
  std::string unnamed;
  std::string missing;
  BuildFigureFile(source, BandFigures(source, unnamed, missing), paths[1] + "/constm.dat",
                  "constm.dat");
  std::cout << "  fara nume: " << unnamed << "\n  lipsesc: " << missing << "\n";
  return 0;
}

}  // namespace
}  // namespace traseu::data

int main(int argc, char** argv) {
  try {
    return traseu::data::Run(argc, argv);
  } catch (const traseu::Failure& failure) {
    std::cerr << "traseu_data: " << failure.what() << "\n";
    return 1;
  }
}
