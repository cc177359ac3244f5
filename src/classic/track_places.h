#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// The planet's places at the first points of the track's date walk, worked out before DrawTrack
// draws them (on a thread of their own while the stars are drawn). DrawTrack works out the
// points after the first count itself. 128 kB, on the stack of the pass; nothing is set before
// WorkOutTrackPlaces writes it.
struct TrackPlaces {
  static constexpr int kMost = 8192;  // every point of a step of 1/16 day or longer
  int count = 0;                      // places worked out, of the walk's first points in order
  double alpha[kMost];                // hours
  double delta[kMost];                // degrees
};

// The places of the walk's first points of the settings' year and step, at most kMost, as
// DrawTrack would work them out: ApparentPlace with the settings' planet, ephemeris and equinox;
// (0, 0) where it gives none; none for a layout DrawTrack draws nothing in. count starts at 0
// and grows as each is written.
void WorkOutTrackPlaces(const ChartSettings& settings, TrackPlaces& places);

}  // namespace traseu
