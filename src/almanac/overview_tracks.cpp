#include "almanac/overview_tracks.h"

#include <algorithm>
#include <string>

#include "almanac/page_geometry.h"
#include "almanac/page_items.h"

namespace traseu::almanac {

namespace {

// The width of the ticks, mm at A4.
constexpr double kTickLine = 0.5 * kMmPerPoint;

}  // namespace

Point Forward(const OverviewTrack& track, std::size_t i, double scale) {
  const std::size_t n = track.at.size();
  for (std::size_t j = i + 1; j < n && track.strip[j] == track.strip[i]; ++j) {
    const Point d = Sub(track.at[j], track.at[i]);
    if (Length(d) >= 0.5 * scale) return Mul(d, 1 / Length(d));
  }
  for (std::size_t j = i; j-- > 0 && track.strip[j] == track.strip[i];) {
    const Point d = Sub(track.at[i], track.at[j]);
    if (Length(d) >= 0.5 * scale) return Mul(d, 1 / Length(d));
  }
  return {};
}

std::string TrackGroup(int planet) { return "track-" + std::to_string(planet); }
std::string CasingGroup(int planet) { return "casing-" + std::to_string(planet); }
std::string TicksGroup(int planet) { return "ticks-" + std::to_string(planet); }
std::string LabelsGroup(int planet) { return "labels-" + std::to_string(planet); }

void AddOverviewTracks(const Furnishing& c, const OverviewContent& content, bool print,
                       std::vector<OverviewTrack>& tracks, Clutter& clutter) {
  const double s = c.layout.scale;
  tracks.clear();
  double widest = 0;
  std::vector<PageItem> items[kLastPlanet + 1];  // each planet's casing, line and ticks
  for (int p = kFirstPlanet; p <= kLastPlanet; ++p) {
    const SkyContent& planet = content.planets[static_cast<std::size_t>(p - kFirstPlanet)];
    OverviewTrack track;
    track.planet = p;
    track.style = OverviewTrackStyle(p, print, s);
    widest = std::max(widest, track.style.width);
    std::vector<SkyStar> places;
    for (const SkyTrackPoint& point : planet.track) places.push_back({point.alpha, point.delta, 0});
    int run = 0;
    std::vector<PageItem> lines;
    for (const auto& points : SkyRuns(c.settings, c.layout, places)) {
      PageItem item = PathItem(Layer::Track, track.style.line, track.style.width, true);
      item.dashes = track.style.dashes;
      item.group = TrackGroup(p);
      SmoothThrough(item, points);
      AppendChords(item, run++, track.pieces);
      // Its casing under it, the line's own path in the paper's colour and wider, so that a
      // line crossing another cuts it and stays whole to the eye.
      PageItem casing = item;
      casing.colour = c.scheme.paper;
      casing.lineWidth = item.lineWidth + 2 * kCasing * s;
      casing.dashes.clear();
      casing.group = CasingGroup(p);
      items[p].push_back(std::move(casing));
      lines.push_back(std::move(item));
    }
    for (PageItem& line : lines) items[p].push_back(std::move(line));
    LocateMarks(c, planet, track.pieces, track.marks);
    track.marks[13].shown = false;  // the year's end has no mark of its own here
    for (int k = 1; k <= 12; ++k) {
      const MarkPlace& m = track.marks[static_cast<std::size_t>(k)];
      if (!m.shown) continue;
      const Point h = Mul(m.across, kMonthTickHalf * s);
      PageItem tick = LineItem(Layer::Track, track.style.text, kTickLine * s, Sub(m.point, h),
                               Add(m.point, h), false);
      tick.group = TicksGroup(p);
      items[p].push_back(std::move(tick));
      clutter.segA.push_back(Sub(m.point, h));
      clutter.segB.push_back(Add(m.point, h));
    }
    for (const TrackPiece& piece : track.pieces) {
      clutter.segA.push_back(piece.a);
      clutter.segB.push_back(piece.b);
    }
    track.step = c.settings.step;
    for (const SkyTrackPoint& point : planet.track) {
      int strip = 0;
      const Point at = ProjectOnPage(c.settings, c.layout, point.alpha, point.delta, strip);
      track.at.push_back(at);
      track.strip.push_back(strip);
      track.inFrame.push_back(HoldingFrame(c.layout, {at.x, at.y, at.x, at.y}, 0) != nullptr);
    }
    tracks.push_back(std::move(track));
  }
  // The broad grey lines under the black ones, the thin and the dotted on top, so that a line
  // crossing another stays seen.
  for (int p : {4, 6, 2, 3, 5, 7, 1})
    for (PageItem& item : items[p]) c.page.items.push_back(std::move(item));
  clutter.trackHalf = std::max(clutter.trackHalf, widest / 2 + kCasing * s);
}

}  // namespace traseu::almanac
