#pragma once
#include "chart/chart_settings.h"

namespace traseu {

// The parameter dialog: clears the text screen and asks, on the console, every value of the
// chart in its fixed order, each prompt without a line end. Which questions come depends on the
// planet: 1..3 ask the margin "de obicei 17" and deltamax, 4..7 the margin "de obicei 23" and
// the field's centre and size, any other number neither. Names constellationFile ("constm.dat"
// for 1..3, "const.dat" for 4..7, empty otherwise); centreAlpha and centreDelta come from the
// typed triples. Fields whose question is not asked keep their values. Checks no value; a
// malformed answer or the end of input throws Failure naming the question.
void AskSettings(ChartSettings& settings);

}  // namespace traseu
