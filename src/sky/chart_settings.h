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

// The one record of settings, filled once by the dialog; only corrections change afterwards.
// Fields whose question was not asked for the planet keep these initial values.
struct ChartSettings {
  std::int16_t year = 0;
  std::int16_t planet = 0;  // 1..3 band layout, 4..7 field layout, anything else neither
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

inline bool IsBandLayout(int planet) { return planet >= 1 && planet <= 3; }
inline bool IsFieldLayout(int planet) { return planet >= 4 && planet <= 7; }

// Whether a figures or names answer asks for them: exactly "d" or "D" ("da" is no).
inline bool AnswerIsYes(const char* answer) {
  return std::strcmp(answer, "d") == 0 || std::strcmp(answer, "D") == 0;
}

}  // namespace traseu
