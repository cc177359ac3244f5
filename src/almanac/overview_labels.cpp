#include "almanac/overview_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/overview_search.h"
#include "almanac/page_geometry.h"
#include "almanac/text_face.h"
#include "sky/planets.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm (times the layout's scale).
constexpr double kNameReach = 8;      // how far a name may stand from its point
constexpr double kNumberReach = 3.5;  // and a number from its tick's point
constexpr double kAlongReach = 4;     // and a name along the track from its point
constexpr double kAlongSearch = 25;   // how much track a name along it may move on
constexpr double kAlongTries = 3;     // mm of track between its tries
constexpr double kNameApart = 40;     // mm at least from the planet's other names
constexpr double kNameStep = 0.5;     // the grid of places tried for a name
constexpr double kNumberStep = 0.25;  // and for a number

// The placement of one page's texts: the texts placed so far, by planet (1..7), drawn planet by
// planet at the end so that each planet's labels stay one group.
struct Texts {
  const Furnishing& c;
  const std::vector<OverviewTrack>& tracks;
  Clutter& clutter;
  std::vector<PageItem> placed[kLastPlanet + 1];
  std::vector<Box> names[kLastPlanet + 1];  // the boxes of each planet's names
};

PageItem TrackText(const Furnishing& c, const OverviewTrack& track, const std::string& text,
                   double size, TextWeight weight) {
  PageItem item =
      TextItem(c.face, Layer::Labels, text, size * c.layout.scale, weight, 0, 0, track.style.text);
  item.haloWidth = 0.4 * c.layout.scale;
  item.haloColour = c.scheme.paper;
  item.group = LabelsGroup(track.planet);
  return item;
}

// Places item for want; kept (its box in clutter) when a place is found.
bool Place(Texts& texts, const OverviewTrack& track, const TextWant& want, PageItem item) {
  if (!PlaceTrackText(texts.c, texts.tracks, texts.clutter, track.planet, want, item)) return false;
  texts.clutter.boxes.push_back(item.box);
  texts.placed[track.planet].push_back(std::move(item));
  return true;
}

// The planet's name near the first point of its track inside the frame, or a little later on.
bool PlaceStartName(Texts& texts, const OverviewTrack& track) {
  const double s = texts.c.layout.scale;
  const char* name = PlanetProseName(track.planet);
  if (name == nullptr) return false;
  const std::size_t n = track.at.size();
  std::size_t first = 0;
  while (first < n && !track.inFrame[first]) ++first;
  const auto later = static_cast<std::size_t>(std::max(1.0, std::round(10 / track.step)));
  for (std::size_t i = first; i < n && i <= first + 9 * later; i += later) {
    if (!track.inFrame[i]) continue;
    TextWant want;
    want.point = track.at[i];
    want.forward = Forward(track, i, s);
    want.least = 0.3 * s;
    want.reach = kNameReach * s;
    want.step = kNameStep * s;
    want.ahead = 2 * s;
    want.otherNear = 1.5 * s;
    want.otherCost = 3 * s;
    if (Place(texts, track, want,
              TrackText(texts.c, track, name, kPlanetNameSize, TextWeight::Bold))) {
      texts.names[track.planet].push_back(texts.placed[track.planet].back().box);
      return true;
    }
  }
  return false;
}

// What a text beside the track wants: across it, off the other tracks.
TextWant Beside(Point point, Point across, double least, double reach, double step, double s) {
  TextWant want;
  want.point = point;
  want.across = across;
  want.least = least;
  want.reach = reach;
  want.step = step;
  want.along = 1.5 * s;
  want.otherNear = 1.2 * s;
  want.otherCost = 2 * s;
  return want;
}

// Month k's number beside its tick, with the initial where other tracks come near.
bool PlaceNumber(Texts& texts, const OverviewTrack& track, int k) {
  const double s = texts.c.layout.scale;
  const MarkPlace& m = track.marks[static_cast<std::size_t>(k)];
  const bool crowded = OtherTrackNear(texts.tracks, track.planet, m.point, kCrowded * s);
  const std::string text =
      (crowded ? std::string(PlanetInitial(track.planet)) : std::string()) + std::to_string(k);
  TextWant want =
      Beside(m.point, m.across, (kMonthTickHalf + 0.25) * s, kNumberReach * s, kNumberStep * s, s);
  want.apartFromTicks = true;
  return Place(texts, track, want,
               TrackText(texts.c, track, text, kMonthNumberSize, TextWeight::Normal));
}

// The name again along the track, every kNameEvery of drawn line after the last one.
int PlaceNamesAlong(Texts& texts, const OverviewTrack& track) {
  const double s = texts.c.layout.scale;
  const char* name = PlanetProseName(track.planet);
  if (name == nullptr) return 0;
  int placed = 0;
  double since = 0;       // mm of drawn line since the last name
  double searched = -1;   // how far the search for the next one has gone on, or -1
  double tried = -1e300;  // where along the search the last place was tried
  for (std::size_t i = 1; i < track.at.size(); ++i) {
    if (track.strip[i] != track.strip[i - 1]) continue;  // across the seam, no line between
    const double step = Length(Sub(track.at[i], track.at[i - 1]));
    since += step;
    if (searched >= 0) searched += step;
    if (since < kNameEvery * s || !track.inFrame[i]) continue;
    if (searched < 0) searched = 0;
    if (searched > kAlongSearch * s) {
      // No room on this stretch: the next try a whole stretch on.
      since = 0;
      searched = -1;
      tried = -1e300;
      continue;
    }
    // A try every few millimetres of the stretch (nearer ones find the same places), none
    // near another of the planet's names (a loop brings the line back to it).
    if (searched - tried < kAlongTries * s) continue;
    bool apart = true;
    for (const Box& other : texts.names[track.planet])
      if (DistanceToBox(track.at[i], other) < kNameApart * s) apart = false;
    if (!apart) continue;
    tried = searched;
    const Point forward = Forward(track, i, s);
    TextWant want =
        Beside(track.at[i], {-forward.y, forward.x}, 0.6 * s, kAlongReach * s, kNameStep * s, s);
    want.ownNearest = true;
    if (!Place(texts, track, want,
               TrackText(texts.c, track, name, kNameAlongSize, TextWeight::Bold)))
      continue;
    texts.names[track.planet].push_back(texts.placed[track.planet].back().box);
    ++placed;
    since = 0;
    searched = -1;
    tried = -1e300;
  }
  return placed;
}

}  // namespace

const char* PlanetInitial(int planet) {
  static constexpr const char* kInitials[kLastPlanet + 1] = {"",  "Me", "V", "Ma",
                                                             "J", "S",  "U", "N"};
  return planet >= kFirstPlanet && planet <= kLastPlanet ? kInitials[planet] : "";
}

void PlaceOverviewLabels(const Furnishing& c, const std::vector<OverviewTrack>& tracks,
                         Clutter& clutter, OverviewReport& report) {
  Texts texts{c, tracks, clutter, {}, {}};
  for (const OverviewTrack& track : tracks)
    if (PlaceStartName(texts, track)) ++report.planetNames;
  for (const OverviewTrack& track : tracks) {
    for (int k = 1; k <= 12; ++k) {
      if (!track.marks[static_cast<std::size_t>(k)].shown) continue;
      if (PlaceNumber(texts, track, k)) {
        ++report.monthNumbers;
      } else {
        ++report.numbersDropped;
      }
    }
  }
  for (const OverviewTrack& track : tracks) report.namesAlong += PlaceNamesAlong(texts, track);
  for (std::vector<PageItem>& items : texts.placed)
    for (PageItem& item : items) c.page.items.push_back(std::move(item));
}

}  // namespace traseu::almanac
