#include "classic/chart_pass.h"

#include "classic/current_point.h"
#include "classic/field_scale.h"
#include "classic/figures.h"
#include "classic/frame.h"
#include "classic/stars.h"
#include "classic/track.h"
#include "display/graphics.h"
#include "display/window.h"

namespace traseu {

DataFiles dataFiles;

void OpenGraphics() {
  int driver = 0;
  int mode = 0;
  InitGraph(driver, mode, "bgi");
  MoveTo(-10, -10);
  ResetCurrentPoint();
}

void DrawPass(const ChartSettings& settings, const DataFiles& files) {
  // The window shows each step as it is done (and, within a long step, every tenth of a second).
  SetColor(settings.marginColour);
  DrawFrame(settings);
  PresentCanvas();
  DrawStars(settings, files.catalogue.c_str());
  PresentCanvas();
  ResetCurrentPoint();
  DrawConstellations(settings, files.figures.c_str());
  PresentCanvas();
  // The figures may have drawn over the frame in their colour or dotted.
  SetColor(settings.marginColour);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawFrame(settings);
  FillMargin(settings);
  PresentCanvas();
  if ((settings.layout == Layout::Band)) DrawBandScale(settings);
  if ((settings.layout == Layout::Field)) DrawFieldScale(settings);
  PresentCanvas();
  DrawTrack(settings);
}

}  // namespace traseu
