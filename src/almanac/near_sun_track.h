#pragma once
#include <vector>

#include "almanac/page.h"
#include "almanac/page_furniture.h"
#include "ephemeris/planet_event.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// The track where the planet stands in the Sun's glare: drawn lighter and dashed.

// A stretch of the year in Julian days (TT): first included, end left out.
struct DaySpan {
  double first = 0;
  double end = 0;
};

// The stretches in which the planet of settings stands within kNearSunElongation degrees of the
// Sun: from each near-sun-begins row of events (UT, taken to TT) to the near-sun-ends row after
// it. The year begins inside one when its first near-sun row is an end, or, with none, when the
// apparent elongation at 0h UT on 1 January is below the limit; one still open at the last row
// runs on without end.
std::vector<DaySpan> NearSunSpans(const ChartSettings& settings,
                                  const std::vector<PlanetEvent>& events);

// How far the near-Sun pieces' colour lies from the track's towards the paper's.
constexpr double kNearSunFade = 0.55;

// Gives a piece of the track line the near-Sun look: the track's colour (as item has it) faded
// by kNearSunFade towards the paper, dashed (1 mm at A4), class "near-sun".
void LookNearSun(const Furnishing& c, PageItem& item);

// Adds one run of the track line to c.page: item, a move and cubic curves through the run's
// points as AddTrackLine makes it, the points at days (TT, one a point, rising). The run is cut
// where its days enter and leave spans, each curve split there (de Casteljau) at the fraction
// of its days: the pieces outside the spans as item is, those inside with the near-Sun look
// (LookNearSun).
void AddTrackRun(const Furnishing& c, const std::vector<DaySpan>& spans, PageItem item,
                 const std::vector<double>& days);

}  // namespace traseu::almanac
