#pragma once
#include <string>
#include <vector>

#include "almanac/finder_sky.h"
#include "ephemeris/planet_event.h"
#include "sky/chart_settings.h"
#include "sky/pixel_grid.h"

namespace traseu::almanac {

// What the almanac chart shows of the sky, gathered in reals from the same readers, date walk
// and ephemeris as the classic chart and not yet placed on the page.

struct SkyStar {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
  double magnitude = 0;
};

// One drawn segment of a figure, between two point lines of the figure file.
struct SkySegment {
  double alpha1 = 0, delta1 = 0;  // hours, degrees
  double alpha2 = 0, delta2 = 0;
};

struct SkyFigure {
  std::string name;                  // as the file gives it, trailing blanks cut
  std::vector<SkySegment> segments;  // the segments the classic chart draws
  // The points the classic chart averages for the name: the first point of the figure and
  // the far end of every drawn segment (hours, degrees).
  std::vector<SkyStar> namePoints;
};

// One stepped date of the track.
struct SkyTrackPoint {
  double day = 0;         // Julian day
  double alpha = 0;       // hours
  double delta = 0;       // degrees
  bool inLayout = false;  // the field holds it (always true for the band)
};

// One of the thirteen date marks: k = 1..12 the first point of month k, k = 13 the year's end.
struct SkyMark {
  int k = 0;
  int point = 0;     // index into the track points
  std::string text;  // "1.3", "31.12": the day, a point and the month
};

// Stars brighter than this may carry a text (a Bayer letter, a Flamsteed number, a name).
constexpr double kLetteredMagnitude = 5.5;
// The locator inset of a field shows the stars brighter than this.
constexpr double kLocatorMagnitude = 4.5;

// What the catalogue says of a drawn star brighter than kLetteredMagnitude.
struct SkyStarId {
  std::size_t star = 0;     // index into SkyContent::stars
  int hip = 0;              // Hipparcos number (bytes 32..38), 0 when none
  std::string designation;  // bytes 46..54 ("kap1 Scl", "c Psc", "61 Cyg"), or empty
};

struct SkyContent {
  std::vector<SkyStar> stars;         // brighter than the limit and inside the band or field
  std::vector<SkyStarId> starIds;     // those of them brighter than kLetteredMagnitude
  std::vector<SkyStar> locatorStars;  // field: every star brighter than kLocatorMagnitude
  // Field: every figure of the file with every segment between two places, whatever the
  // classic rules keep (the locator shows the figures around the field); no name points.
  std::vector<SkyFigure> wholeFigures;
  FinderSky finder;  // names, boundaries and the Milky Way (ReadFinderSky)
  std::vector<SkyFigure> figures;
  bool figureLines = false;  // the figures answer asked for the lines
  bool figureNames = false;  // and for the names
  std::vector<SkyTrackPoint> track;
  std::vector<SkyMark> marks;
  double equinox = 2000;  // the Julian year of the catalogue's positions (CatalogueEquinox)
  // The year's events of the planet (YearEvents, month rows included) with the catalogue's stars
  // brighter than kEventStarMagnitude, on the catalogue's equinox.
  std::vector<PlanetEvent> events;
};

// Gathers the content of the chart of settings: the stars of the catalogue at cataloguePath,
// the figures of the file at figuresPath (when figures or names are asked for), the track of
// the year at the settings' step with its marks. Keeps the classic chart's rules: stars with
// m < limitingMagnitude strictly inside the band or field, the segments and name points of
// KeepFigureSegment and CountsForFigureName on the classic canvas's pixel grid, marks where the
// date walk sets them (on the field only when the field holds the point), and the year's events
// from the stars of the same pass. Throws Failure for a bad data file as the classic readers do.
void GatherSky(const ChartSettings& settings, const PixelGrid& grid, const char* cataloguePath,
               const char* figuresPath, SkyContent& content);

// The track of planet (1..7) for the year of settings at its step, by its ephemeris and frame,
// into track, with its thirteen marks into marks, as GatherSky gathers the chart's own planet
// (a field's points flagged by whether the field holds them, marks only on those).
void GatherTrack(const ChartSettings& settings, int planet, std::vector<SkyTrackPoint>& track,
                 std::vector<SkyMark>& marks);

}  // namespace traseu::almanac
