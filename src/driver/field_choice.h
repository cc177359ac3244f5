#pragma once
#include "driver/dialog.h"
#include "sky/chart_settings.h"

namespace traseu {

// The room the chosen field leaves around the track on each side, as a fraction of the track's
// extent on that axis (on the tighter axis the track spans 1 / 1.3 of the field).
constexpr double kAutoFieldMargin = 0.15;

// The largest relative difference between the chosen field's proportions and the frame's that
// the choice accepts.
constexpr double kAutoFieldAspectTolerance = 0.005;

// The field questions' answers as --auto-field writes them, one text a question, and what the
// dialog makes of each text.
struct FieldChoice {
  // Hours, minutes, seconds, sign ("+" or "-"), degrees, minutes, seconds, width, height.
  char text[9][24] = {};
  FieldAnswers answers;  // the texts read as ReadReal and ReadSign read them
};

// Chooses the field of a chart of planet 4..7 from the settings of the dialog's first twelve
// answers (year, planet, margin, step) and the run's ephemeris and equinox: walks the year's
// track (WalkTrackDates, ApparentPlace) and takes the box of its right ascensions (carried
// across 0h/24h so that the track stays continuous) and declinations. The centre is the box's
// middle to whole minutes of time and of arc, seconds 0; the size gives every side at least
// kAutoFieldMargin of the track's extent beyond the track and has the frame's proportions at
// the centre: width * 15 * cos(centre declination) / height within kAutoFieldAspectTolerance of
// (GetMaxX - 2 margin) / (GetMaxY - 2 margin - 40) for a canvas canvasWidth by canvasHeight
// pixels. Width and height are the smallest such pair of hours and degrees with 2 decimals
// (more when a small field needs them), so rounding only widens the field. Throws Failure for a
// step CheckStep refuses, a frame without width or height, and a frame so wide that no field
// of at most 24 hours fits it.
FieldChoice ChooseField(const ChartSettings& settings, int canvasWidth, int canvasHeight);

}  // namespace traseu
