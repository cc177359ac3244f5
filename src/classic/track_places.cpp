/*
 * Steps through the track's days before drawing and stores one apparent place per day, which
 * DrawTrack looks up by point number.
 */
#include "classic/track_places.h"

#include "ephemeris/apparent_place.h"
#include "sky/track_dates.h"

namespace traseu {

void WorkOutTrackPlaces(const ChartSettings& settings, TrackPlaces& places) {
  // Cleared before the early returns, so a reused object keeps no earlier places.
  places.count = 0;
  if (settings.layout != Layout::Band && settings.layout != Layout::Field) return;
  double startDay = 0;
  double endDay = 0;
  if (!TrackDaySpan(settings.year, settings.step, startDay, endDay)) return;
  // The walk's own days: the step added to the day, not multiplied.
  int n = 0;
  for (double day = startDay; n < TrackPlaces::kMost && day < endDay; day = day + settings.step) {
    double alpha = 0;
    double delta = 0;
    ApparentPlace(day, settings.planet, alpha, delta, settings.ephemeris, settings.equinox);
    places.alpha[n] = alpha;
    places.delta[n] = delta;
    // Raised only after both values are written, since the arrays start uninitialised.
    places.count = ++n;
  }
}

}  // namespace traseu
