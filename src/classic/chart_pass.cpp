#include "classic/chart_pass.h"

#include "base/aside_thread.h"
#include "classic/current_point.h"
#include "classic/field_scale.h"
#include "classic/figures.h"
#include "classic/frame.h"
#include "classic/stars.h"
#include "classic/track.h"
#include "classic/track_places.h"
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

namespace {

// What the track's thread works on: the pass's settings and its places.
struct TrackAhead {
  const ChartSettings* settings = nullptr;
  TrackPlaces* places = nullptr;
};

// Works out the places as far as it gets; where it breaks off, DrawTrack works out the rest
// (and meets the same failure on the pass's own thread).
void* WorkOutAhead(void* context) {
  const TrackAhead& ahead = *static_cast<TrackAhead*>(context);
  try {
    WorkOutTrackPlaces(*ahead.settings, *ahead.places);
  } catch (...) {
  }
  return nullptr;
}

}  // namespace

void DrawPass(const ChartSettings& settings, const DataFiles& files) {
  // The track's places are worked out on a thread of their own while the stars and figures are
  // drawn; the track is drawn last, from them, as always.
  TrackPlaces places;
  TrackAhead ahead{&settings, &places};
  AsideThread aside(WorkOutAhead, &ahead);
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
  aside.Join();
  DrawTrack(settings, &places);
}

}  // namespace traseu
