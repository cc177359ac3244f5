#pragma once
#include <vector>

#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "sky/chart_settings.h"
#include "sky/sky_place.h"

namespace traseu::almanac {

// A rectangle of the sky drawn linearly onto a box of the page: right ascension falls from
// alphaLeft at the box's left edge to alphaRight at its right edge, declination from deltaTop
// at its top to deltaBottom at its bottom. Each band strip, the field and the field's locator
// inset is one: the band's and the field's projections are linear in hours and degrees.
struct SkyWindow {
  Box box;                 // mm
  double alphaLeft = 0;    // hours; above 24 or below 0 where the window straddles 0h
  double alphaRight = 0;   // hours, less than alphaLeft
  double deltaTop = 0;     // degrees
  double deltaBottom = 0;  // degrees, less than deltaTop
};

// The page point of a sky position on the window, alpha taken as it comes (no wrap).
Point OnWindow(const SkyWindow& w, double alpha, double delta);

// The frame's windows: the band's two strips (upper 24h..12h, lower 12h..0h, +-deltamax), the
// field's one (its centre plus and minus half its size), none without a layout. Their points
// are those of ProjectOnPage; settings are those of SettingsOnPage.
std::vector<SkyWindow> FrameWindows(const ChartSettings& settings, const PageLayout& layout);

// A line of the sky (consecutive places joined; each step taken the short way round, across 0h
// where that is shorter) as the runs of page points that lie on the window, room (mm) beyond its
// box included so that a clip to the frame ends them on its edge: once for each turn of 24 hours
// that reaches the window.
std::vector<std::vector<Point>> LineOnWindow(const SkyWindow& w, const std::vector<SkyPlace>& line,
                                             double room);

// A closed ring of the sky (its last place joins its first) as polygons on the window, cut to its
// box grown by room (mm), for an even-odd fill: inside a ring is what the meridian north from a
// point crosses it an odd number of times, so a ring that goes once round the sky holds
// everything south of it. Vertices nearer than minStep (mm) to the last kept one are left out.
std::vector<std::vector<Point>> RingOnWindow(const SkyWindow& w, const std::vector<SkyPlace>& ring,
                                             double room, double minStep);

}  // namespace traseu::almanac
