#include "almanac/sky_content.h"

#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "base/parallel_for.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/year_events.h"
#include "geometry/band.h"
#include "geometry/field.h"
#include "sky/catalogue.h"
#include "sky/catalogue_equinox.h"
#include "sky/event_stars.h"
#include "sky/figure_rules.h"
#include "sky/figure_table.h"
#include "sky/planets.h"
#include "sky/star_record.h"
#include "sky/track_dates.h"

namespace traseu::almanac {

namespace {

// The classic chart's in-range tests of the stars: strictly inside the band or the field.
bool InLayout(const ChartSettings& settings, double alpha, double delta) {
  if ((settings.layout == Layout::Band)) return BandInRange(delta, settings.deltamax);
  if (!(settings.layout == Layout::Field)) return false;
  double px = 0;
  double py = 0;
  FieldProject(alpha, settings.centreAlpha, delta, settings.centreDelta, settings.fieldAlpha, px,
               py);
  return FieldContains(px, py, settings.fieldAlpha, settings.fieldDelta);
}

struct StarGathering {
  const ChartSettings* settings = nullptr;
  SkyContent* content = nullptr;
  std::vector<EventStar> eventStars;  // the stars of the year's close approaches
};

// The Hipparcos number of a record's text, 0 when it is none.
int HipparcosNumber(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && n > 0 && n < 1000000 ? static_cast<int>(n) : 0;
}

void GatherStar(const CatalogueStar& star, void* context) {
  auto& g = *static_cast<StarGathering*>(context);
  if ((g.settings->layout == Layout::Field) && star.magnitude < kLocatorMagnitude)
    g.content->locatorStars.push_back({star.alpha, star.delta, star.magnitude});
  KeepEventStar(star, g.eventStars);
  if (!(star.magnitude < g.settings->limitingMagnitude)) return;
  if (!InLayout(*g.settings, star.alpha, star.delta)) return;
  g.content->stars.push_back({star.alpha, star.delta, star.magnitude});
  if (!(star.magnitude < kLetteredMagnitude) || star.record == nullptr) return;
  StarRecord record;
  DecodeStarRecord(star.record, record);
  g.content->starIds.push_back(
      {g.content->stars.size() - 1, HipparcosNumber(record.text2), record.text4});
}

// A place of the figure file that lies on the sky: not a pen lift (99h) nor an unread line.
bool OnSky(double alpha, double delta) {
  return alpha >= 0 && alpha <= 24 && delta >= -90 && delta <= 90 && !(alpha == 0 && delta == 0);
}

// A point line whose two coordinates were read (the reader keeps (0, 0) for the others).
bool HasPlace(const FigureTable& table, int i) {
  return table.alpha[i] != 0 && table.delta[i] != 0;
}

// The figures of the table the way the classic chart walks them: figure 1 from line 2, each
// next one after the points its count announces, up to the one before "gata!".
void GatherFigures(const ChartSettings& settings, const PixelGrid& grid, const FigureTable& table,
                   SkyContent& content) {
  int s = 2;
  for (int c = 1; c <= table.figures; ++c) {
    const int e = s + table.count[c];
    SkyFigure figure;
    figure.name = table.name[c];
    while (!figure.name.empty() && figure.name.back() == ' ') figure.name.pop_back();
    // The classic chart's rules: which segments are drawn, which points count for the name.
    // The points that count for the name, and where they project (for the side of the wrap).
    std::vector<FigurePoint> counted;
    auto count = [&](int i, const FigurePoint& p) {
      figure.namePoints.push_back({table.alpha[i], table.delta[i], 0});
      counted.push_back(p);
    };
    if (HasPlace(table, s) && CountsForFigureName(settings, TablePoint(table, s), true))
      count(s, TablePoint(table, s));
    SkyFigure whole;
    whole.name = figure.name;
    for (int i = s; i <= e - 2; ++i) {
      if ((settings.layout == Layout::Field) && OnSky(table.alpha[i], table.delta[i]) &&
          OnSky(table.alpha[i + 1], table.delta[i + 1]))
        whole.segments.push_back(
            {table.alpha[i], table.delta[i], table.alpha[i + 1], table.delta[i + 1]});
      const FigurePoint b = TablePoint(table, i + 1);
      if (!KeepFigureSegment(settings, grid, TablePoint(table, i), b)) continue;
      if (HasPlace(table, i + 1) && CountsForFigureName(settings, b, false)) count(i + 1, b);
      if (HasPlace(table, i) && HasPlace(table, i + 1))
        figure.segments.push_back(
            {table.alpha[i], table.delta[i], table.alpha[i + 1], table.delta[i + 1]});
    }
    // A figure that the field's 24-hour wrap cuts in two is named on the side holding more of
    // its points, as on the classic chart, not halfway between its halves.
    const FigureNameSide side =
        NameSideOf(settings, counted.data(), static_cast<int>(counted.size()));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < counted.size(); ++i)
      if (OnNameSide(side, counted[i])) figure.namePoints[kept++] = figure.namePoints[i];
    figure.namePoints.resize(kept);
    content.figures.push_back(std::move(figure));
    if (!whole.segments.empty()) content.wholeFigures.push_back(std::move(whole));
    s = e + 1;
    if (c + 1 > table.figures || std::strcmp(table.name[c + 1], "gata!") == 0) return;
  }
}

struct TrackGathering {
  const ChartSettings* settings = nullptr;
  int planet = 0;
  std::vector<SkyTrackPoint>* track = nullptr;
  std::vector<SkyMark>* marks = nullptr;
};

void GatherTrackPoint(const TrackDate& date, void* context) {
  auto& g = *static_cast<TrackGathering*>(context);
  const ChartSettings& settings = *g.settings;
  SkyTrackPoint point;
  point.day = date.day;
  ApparentPlace(date.day, g.planet, point.alpha, point.delta, settings.ephemeris, settings.equinox);
  point.inLayout = true;
  if ((settings.layout == Layout::Field)) {
    double px = 0;
    double py = 0;
    FieldProject(point.alpha, settings.centreAlpha, point.delta, settings.centreDelta,
                 settings.fieldAlpha, px, py);
    point.inLayout = FieldContains(px, py, settings.fieldAlpha, settings.fieldDelta);
  }
  const int index = static_cast<int>(g.track->size());
  g.track->push_back(point);
  if (!point.inLayout) return;
  // Every mark the date walk puts on the point: a long step can carry two months' marks.
  for (int k = date.firstMark; date.monthMark && k <= date.month; ++k)
    g.marks->push_back({k, index, "1." + std::to_string(MarkMonthText(k))});
  if (date.yearEnd) g.marks->push_back({13, index, "31." + std::to_string(MarkMonthText(13))});
}

}  // namespace

void GatherTrack(const ChartSettings& settings, int planet, std::vector<SkyTrackPoint>& track,
                 std::vector<SkyMark>& marks) {
  track.clear();
  marks.clear();
  TrackGathering gathering{&settings, planet, &track, &marks};
  WalkTrackDates(settings.year, settings.step, GatherTrackPoint, &gathering);
}

void GatherSky(const ChartSettings& settings, const PixelGrid& grid, const char* cataloguePath,
               const char* figuresPath, SkyContent& content) {
  content = SkyContent{};
  content.equinox = CatalogueEquinox(cataloguePath);
  const bool charted = settings.layout == Layout::Band || settings.layout == Layout::Field;
  // The track, the year's events and the catalogue with the figures are independent of each
  // other but for the events' stars, and each fills its own part of content: the track and the
  // events are worked out on threads of their own while this one reads the files. A failure
  // on either reaches the caller as it would have here, after the files' own failures.
  std::future<void> track;
  if (charted) {
    track =
        StartAside([&] { GatherTrack(settings, settings.planet, content.track, content.marks); });
  }
  // Planet 0 (the overview's sky, no track of its own) has no events. The year is searched
  // from before the catalogue is read: only the close approaches need its stars.
  const bool withEvents =
      charted && settings.planet >= kFirstPlanet && settings.planet <= kLastPlanet;
  std::future<YearSearch> search;
  if (withEvents) search = StartAside([&] { return SearchYear(settings.year, settings.planet); });
  StarGathering stars{&settings, &content, {}};
  ReadCatalogue(cataloguePath, GatherStar, &stars);
  std::future<void> events;
  if (withEvents) {
    events = StartAside(
        [&] { content.events = YearEvents(search.get(), stars.eventStars, content.equinox); });
  }

  content.figureLines = AnswerIsYes(settings.figuresAnswer);
  content.figureNames = AnswerIsYes(settings.namesAnswer);
  // The file is read whatever the answers, as the classic pass does.
  if (figuresPath != nullptr && settings.constellationFile[0] != '\0') {
    // About 40 kB: kept off the stack.
    const auto table = std::make_unique<FigureTable>();
    ReadFigures(settings, grid, figuresPath, *table);
    GatherFigures(settings, grid, *table, content);
  }
  if (track.valid()) track.get();
  if (events.valid()) events.get();
}

}  // namespace traseu::almanac
