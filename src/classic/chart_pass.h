#pragma once
#include <string>

#include "sky/chart_settings.h"

namespace traseu {

// The data files of a run, named once at start-up in the data directory: the star catalogue
// and the figure file the dialog chose. Opened afresh in every pass.
struct DataFiles {
  std::string catalogue;  // <data>/saostele.dat
  std::string figures;    // <data>/constm.dat or <data>/const.dat
};

// The one program-wide record of data file names.
extern DataFiles dataFiles;

// Opens the graphics screen as every pass begins: InitGraph with driver 0 and "bgi", then
// MoveTo(-10, -10) and the CurrentPoint to (-10, -10).
void OpenGraphics();

// One whole chart in its fixed order: frame, stars, figures, frame again in marginColour and
// solid, margin black-out, band or field scale, track. Reads both data files from their start.
void DrawPass(const ChartSettings& settings, const DataFiles& files);

}  // namespace traseu
