#pragma once
#include <cstdint>
#include <cstring>

#include "ephemeris/ephemeris_method.h"

namespace traseu {

// Pixel offsets of the thirteen date labels, index 1..13 (index 0 unused): k = 1..12 the label
// "1." of month k, k = 13 the year-end label "31.". Positive x moves right, positive y moves
// down, and y[k] < 0 also turns the label's tick upwards.
struct LabelCorrections {
  std::int16_t x[14] = {};
  std::int16_t y[14] = {};
};

// How the chart lays out the sky, chosen once from the planet (SetPlanet): the band of two
// strips, a rectangular field, or neither for a planet outside 1..7 (nothing is drawn there).
enum class Layout { None, Band, Field };

// The one record of settings, filled once by the dialog; only corrections change afterwards.
// Fields whose question was not asked for the planet keep these initial values.
struct ChartSettings {
  std::int16_t year = 0;
  std::int16_t planet = 0;  // 1..7; set with SetPlanet, which sets layout with it
  Layout layout = Layout::None;
  std::int16_t margin = 0;  // pixels
  std::int16_t planetColour = 0;
  std::int16_t starColour = 0;
  std::int16_t marginColour = 0;
  std::int16_t constellationColour = 0;
  double step = 0;  // days
  double limitingMagnitude = 0;
  char figuresAnswer[256] = {};
  char namesAnswer[256] = {};
  char constellationFile[16] = {};  // "constm.dat", "const.dat" or empty for no file
  std::int16_t deltamax = 0;        // band layout, whole degrees
  double centreAlpha = 0;           // field layout, hours
  double centreDelta = 0;           // field layout, degrees
  double fieldAlpha = 0;            // field width, hours
  double fieldDelta = 0;            // field height, degrees
  LabelCorrections corrections;
  EphemerisMethod ephemeris = EphemerisMethod::Mean;  // --ephemeris, not asked by the dialog
  // The track's frame, a Julian year of the mean equator and equinox: --equinox, or for the
  // precise method the catalogue's own; kMethodEquinox keeps the method's frame (mean: of date).
  double equinox = kMethodEquinox;
};

// The layout of planet 1..7: Mercury to Mars the band, Jupiter to Neptune a field; none for
// any other number.
constexpr Layout LayoutOfPlanet(int planet) {
  if (planet >= 1 && planet <= 3) return Layout::Band;
  if (planet >= 4 && planet <= 7) return Layout::Field;
  return Layout::None;
}

// Sets the planet and the layout that goes with it: the one way the planet is set.
// The planet is kept in 16 bits as the dialog stores it, and the layout follows what is kept.
inline void SetPlanet(ChartSettings& settings, int planet) {
  settings.planet = static_cast<std::int16_t>(planet);
  settings.layout = LayoutOfPlanet(settings.planet);
}

// Whether a figures or names answer asks for them: exactly "d" or "D" ("da" is no).
inline bool AnswerIsYes(const char* answer) {
  return std::strcmp(answer, "d") == 0 || std::strcmp(answer, "D") == 0;
}

}  // namespace traseu
