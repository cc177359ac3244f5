#pragma once
#include <cstdio>

#include "geometry/angles.h"
#include "sky/chart_settings.h"

namespace traseu {

// The answers of the field questions 14..22 as read: the centre's hours, minutes and seconds,
// its declination's sign character, degrees, minutes and seconds, and the field's width
// (hours) and height (degrees). Every real is as ReadReal gives it, at the working precision.
struct FieldAnswers {
  Sexagesimal alpha;
  char sign = '+';
  Sexagesimal delta;
  double width = 0;
  double height = 0;
};

// The field settings of the answers, as the dialog stores them: centreAlpha = HmsToHours,
// centreDelta = SignedDmsToDegrees (sign '+' or ' ' positive, any other negative), both kept at
// the working precision, fieldAlpha and fieldDelta as answered. Throws Failure when a centre
// overflows the working precision.
void StoreFieldAnswers(const FieldAnswers& answers, ChartSettings& settings);

// --auto-field: instead of asking the field questions, the dialog chooses the field from the
// year's track (ChooseField) for the run's canvas, writes each chosen answer to answers with a
// line end (after its prompt, which goes to the console as always) and stores them as if typed.
struct AutoField {
  bool wanted = false;
  int canvasWidth = 0;  // pixels, the run's --size
  int canvasHeight = 0;
  FILE* answers = nullptr;  // the console's output, or in a batch run the real standard output
};

// --auto-limit: instead of asking the limiting magnitude, the dialog chooses it once the field
// is known (ChooseLimit: for the almanac page on the run's paper, counting the stars of the
// catalogue), writes it to answers with a line end after its prompt (which goes to the console
// as always), after every other answer, and stores it as if typed.
struct AutoLimit {
  bool wanted = false;
  double paperWidth = 0;  // mm, as printed: the run's --paper
  double paperHeight = 0;
  int canvasWidth = 0;  // pixels, the run's --size
  int canvasHeight = 0;
  const char* catalogue = nullptr;  // the star catalogue's path
  FILE* answers = nullptr;  // the console's output, or in a batch run the real standard output
};

// The parameter dialog: clears the text screen and asks, on the console, every value of the
// chart in its fixed order, each prompt without a line end. Which questions come depends on the
// planet: 1..3 ask the margin "de obicei 17" and deltamax, 4..7 the margin "de obicei 23" and
// the field's centre and size, any other number neither. Names constellationFile ("constm.dat"
// for 1..3, "const.dat" for 4..7, empty otherwise); centreAlpha and centreDelta come from the
// typed triples. Fields whose question is not asked keep their values. Checks no value; a
// malformed answer or the end of input throws Failure naming the question. With autoField
// wanted, a planet outside 4..7 is refused by a Failure right after its answer, and the field
// questions are answered by the program (AutoField), so nothing is read after the names answer.
// With autoLimit wanted, the limiting magnitude is not asked but chosen at the end (AutoLimit).
// With overview (--overview, the seven planets on one band chart) the planet answer is kept
// but the band's questions are asked whatever it is, and the layout is the band.
void AskSettings(ChartSettings& settings, const AutoField& autoField = {},
                 const AutoLimit& autoLimit = {}, bool overview = false);

}  // namespace traseu
