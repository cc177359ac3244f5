/*
 * Carries the 26 date label corrections between the files named in the options, the automatic
 * placement and the settings a pass is drawn from. LoadLabels and SaveLabels return at once on an
 * empty path, so callers need no check of their own. AutoLabels runs one of two placement routines
 * by chart style, brings either result into one LabelPlacement, reports from that and ends by
 * saving. A label without a free place is only reported: its chosen offsets are still kept and
 * saved.
 */
#include "driver/label_options.h"

#include <cstdio>
#include <string>

#include "classic/label_placement.h"
#include "display/console.h"
#include "driver/chart_output.h"
#include "driver/flow.h"
#include "driver/labels_file.h"

namespace traseu {

std::string LabelName(int k) {
  char text[40];
  if (k == 13) {
    std::snprintf(text, sizeof text, "eticheta 13 (31.)");
  } else {
    // The width 2 pads a single digit: k = 5 gives "(1. 5)" and k = 12 gives "(1.12)".
    std::snprintf(text, sizeof text, "eticheta %d (1.%2d)", k, k);
  }
  return text;
}

namespace {

// Why label k has no free place: what its chosen place still covers.
std::string NoPlaceReport(const LabelPlacement& placement, int k) {
  std::string what;
  auto add = [&](int count, const char* text) {
    // A zero count adds nothing, so 4 dots and 2 scale pixels alone give "acopera puncte ale
    // drumului (4 pixeli), acopera scara (2 pixeli)".
    if (count == 0) return;
    if (!what.empty()) what += ", ";
    what += text + std::string(" (") + std::to_string(count) + " pixeli)";
  };
  add(placement.dots[k], "acopera puncte ale drumului");
  add(placement.labels[k], "atinge alte etichete");
  add(placement.scale[k], "acopera scara");
  add(placement.frame[k], "iese din chenar");
  add(placement.sky[k], "acopera nume de constelatii sau stele stralucitoare");
  const std::string why =
      placement.clearPlace[k]
          ? "locurile libere din jur sint luate de alte etichete"
          : "pina la " + std::to_string(kLabelReach) +
                " pixeli in jur nu e loc liber de drum, scara, chenar, nume si stele";
  return LabelName(k) + " nu are loc liber (" + why + "); locul ales " + what;
}

}  // namespace

void LoadLabels(const Options& options, LabelCorrections& corrections) {
  if (options.labelsPath.empty()) return;
  ReadLabelsFile(options.labelsPath.c_str(), corrections);
}

void AutoLabels(const Options& options, ChartSettings& settings, bool batch) {
  // Returning here also skips the save at the end, so without the option this call writes no file.
  if (!options.autoLabels) return;
  LabelPlacement placement;
  if (options.style == ChartStyle::Almanac) {
    // On the almanac page: the same report, from what its placement found.
    almanac::PlacementReport report;
    almanac::ChooseLabels(settings, AlmanacRequest(options), settings.corrections, report);
    placement.done = true;
    for (int k = 1; k <= 13; ++k) {
      placement.present[k] = report.present[k];
      placement.free[k] = report.free[k];
      placement.clearPlace[k] = report.free[k];
    }
  } else {
    PlaceLabels(settings, dataFiles.catalogue.c_str(), dataFiles.figures.c_str(),
                settings.corrections, placement);
  }
  // A reference, so the values printed and saved below are those the placement has just put in
  // settings.
  const LabelCorrections& c = settings.corrections;
  if (!batch) {
    WriteLine("Corectii alese automat pentru etichete:");
    for (int k = 1; k <= 13; ++k) {
      char line[64];
      std::snprintf(line, sizeof line, " x[%d] = %d   y[%d] = %d", k, c.x[k], k, c.y[k]);
      WriteLine(line);
    }
  }
  for (int k = 1; k <= 13; ++k) {
    if (!placement.present[k] || placement.free[k]) continue;
    // The almanac branch above copies no pixel counts into placement, so its labels get a fixed
    // sentence instead of the list NoPlaceReport builds.
    const std::string report =
        options.style == ChartStyle::Almanac
            ? LabelName(k) + " nu are loc liber pe harta almanah: pina la " +
                  std::to_string(kLabelReach) +
                  " pixeli in jur fiecare loc atinge drumul, alte etichete, numele, stelele "
                  "stralucitoare sau chenarul; ramine la locul ei"
            : NoPlaceReport(placement, k);
    if (batch) {
      std::fprintf(stderr, "traseu: %s\n", report.c_str());
    } else {
      WriteLine(report.c_str());
    }
  }
  SaveLabels(options, c);
}

void SaveLabels(const Options& options, const LabelCorrections& corrections) {
  if (options.saveLabelsPath.empty()) return;
  WriteLabelsFile(options.saveLabelsPath.c_str(), corrections);
}

}  // namespace traseu
