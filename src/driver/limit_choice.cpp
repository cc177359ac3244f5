/*
 * Picks a chart's limiting magnitude by weighing star crowding against the planet's own
 * brightness. ChooseLimit lays out the almanac page, then reads the catalogue once, with Keep
 * collecting the magnitudes that fall in the frame. It counts these at each step and takes the
 * faintest step that is sparse enough and not too bright for the planet.
 */
#include "driver/limit_choice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/page_layout.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/planet_geometry.h"
#include "ephemeris/planet_magnitude.h"
#include "geometry/field.h"
#include "sky/catalogue.h"

namespace traseu {

namespace {

// The magnitudes of the catalogue's stars inside the field of shown.
struct InFrame {
  const ChartSettings* shown = nullptr;
  std::vector<double> magnitudes;
};

void Keep(const CatalogueStar& star, void* context) {
  auto& in = *static_cast<InFrame*>(context);
  const ChartSettings& s = *in.shown;
  // Steps run from faintest to brightest, so a star that fails the first one could count at none.
  if (!(star.magnitude < kLimitSteps[0])) return;
  double px = 0;
  double py = 0;
  FieldProject(star.alpha, s.centreAlpha, star.delta, s.centreDelta, s.fieldAlpha, px, py);
  if (FieldContains(px, py, s.fieldAlpha, s.fieldDelta)) in.magnitudes.push_back(star.magnitude);
}

}  // namespace

double FaintestMagnitude(int planet, int year) {
  const double first = JulianDay(1, 1, year);
  const double end = JulianDay(1, 1, year + 1);
  // Larger magnitudes are fainter, hence the maximum, started below any real value.
  double faintest = -1e300;
  for (double day = first; day < end; day += 1) {
    PlanetGeometry geometry;
    PlanetGeometryAt(planet, day, geometry);
    faintest =
        std::max(faintest, PlanetMagnitude(planet, MagnitudeGeometryOf(planet, geometry, day)));
  }
  return faintest;
}

LimitChoice ChooseLimit(const ChartSettings& settings, double paperWidth, double paperHeight,
                        int canvasWidth, int canvasHeight, const char* cataloguePath) {
  LimitChoice choice;
  // A band leaves with the default kBandLimit before the catalogue is opened.
  if (settings.layout != Layout::Field) return choice;
  almanac::PageLayout layout;
  almanac::LayOutPage(settings, paperWidth, paperHeight, canvasWidth, canvasHeight, layout);
  const ChartSettings shown = almanac::SettingsOnPage(settings, layout);
  InFrame in{&shown, {}};
  ReadCatalogue(cataloguePath, Keep, &in);
  // Square millimetres to square centimetres: 170 by 120 mm gives 204.
  choice.frameCm2 = layout.frame[0].Width() * layout.frame[0].Height() / 100;
  choice.faintest = FaintestMagnitude(settings.planet, settings.year);
  // The brightest step the planet allows: its faintest plus the margin, up to the next step.
  const double least = choice.faintest + kFaintestPlanetMargin;
  // The last step not below least wins: a faintest of 6.7 needs 8.2 and gives 8.5, while 7.9 needs
  // 9.4, which no step reaches, and stays at 9.0.
  double floor = kLimitSteps[0];
  for (double step : kLimitSteps)
    if (step >= least) floor = step;
  choice.limit = floor;
  bool found = false;
  for (int i = 0; i < 3; ++i) {
    const double step = kLimitSteps[i];
    const auto count = std::count_if(in.magnitudes.begin(), in.magnitudes.end(),
                                     [&](double m) { return m < step; });
    // With 204 square centimetres, 2652 stars give 13, too many, and 2244 give 11, which passes.
    // The loop goes on after a match so that perCm2 is filled for all three steps.
    choice.perCm2[i] = choice.frameCm2 > 0 ? static_cast<double>(count) / choice.frameCm2 : 0;
    if (!found && step >= floor && choice.perCm2[i] <= kMostStarsPerCm2) {
      choice.limit = step;
      found = true;
    }
  }
  return choice;
}

}  // namespace traseu
