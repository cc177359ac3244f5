#include "almanac/compose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "almanac/boundaries_layer.h"
#include "almanac/box_grid.h"
#include "almanac/clutter.h"
#include "almanac/date_marks.h"
#include "almanac/ecliptic.h"
#include "almanac/event_days.h"
#include "almanac/event_marks.h"
#include "almanac/events_table.h"
#include "almanac/frame_clip.h"
#include "almanac/key.h"
#include "almanac/label_placement.h"
#include "almanac/locator.h"
#include "almanac/milky_way_layer.h"
#include "almanac/name_placement.h"
#include "almanac/page_furniture.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/scheme.h"
#include "almanac/star_disc.h"
#include "almanac/star_labels.h"
#include "almanac/track_line.h"
#include "sky/bright_stars.h"

namespace traseu::almanac {

namespace {

// The figure lines' width, mm at A4 (times the layout's scale).
constexpr double kFigureLine = 0.3 * kMmPerPoint;
// The cell of the grid that finds a star's neighbours, mm at A4, and the room its boxes are
// grown by beyond the farthest reach of a halo, mm, so rounding cannot leave a neighbour out.
constexpr double kHaloCell = 1.0;
constexpr double kSlack = 1e-6;
// How far inside the frame a disc's halo must end to be drawn without the clip, mm.
constexpr double kClipRoom = 1.0;
// Room for the items that follow the stars (track, ticks, texts, events, frame, key, titles).
constexpr std::size_t kItemsAfterStars = 4096;

void AddFigures(const Furnishing& c, const SkyContent& content) {
  if (!content.figureLines) return;
  for (const SkyFigure& figure : content.figures) {
    for (const SkySegment& seg : figure.segments) {
      int strip = 0;
      const Point a = ProjectOnPage(c.settings, c.layout, seg.alpha1, seg.delta1, strip);
      const Point b = ProjectInStrip(c.settings, c.layout, seg.alpha2, seg.delta2, strip);
      c.page.items.push_back(
          LineItem(Layer::Figures, c.scheme.figure, kFigureLine * c.layout.scale, a, b, true));
    }
  }
}

// The star discs, each with its halo; the bright stars' discs (halo included) join clutter,
// which names and labels keep off, and every disc (its ink) clutter's soft discs, which they
// keep kDiscClearance from where they can.
void AddStars(const Furnishing& c, const SkyContent& content, Clutter& clutter) {
  const double s = c.layout.scale;
  const std::size_t first = c.page.items.size();
  // The stars are nearly all of a deep page's items: room for them and for the few thousand
  // that come after at most, instead of the list doubling past them.
  c.page.items.reserve(first + content.stars.size() + kItemsAfterStars);
  for (const SkyStar& star : content.stars) {
    PageItem item;
    item.kind = PageItem::Kind::Disc;
    item.layer = Layer::Stars;
    item.clipToSky = true;
    item.colour = c.scheme.star;
    int strip = 0;
    item.centre = ProjectOnPage(c.settings, c.layout, star.alpha, star.delta, strip);
    item.diameter = StarDiameter(star.magnitude, c.settings.limitingMagnitude, s);
    const double halo = kStarHalo * s;
    // A disc well inside a frame rectangle, halo and all, needs no clip: it paints the same.
    const Point p = item.centre;
    const Box ink = Grow({p.x, p.y, p.x, p.y}, item.diameter / 2 + halo + kClipRoom);
    for (int f = 0; f < c.layout.frames; ++f)
      if (Inside(ink, c.layout.frame[f])) item.clipToSky = false;
    item.haloColour = c.scheme.paper;
    clutter.softCentre.push_back(item.centre);
    clutter.softRadius.push_back(item.diameter / 2);
    if (star.magnitude < kBrightMagnitude) {
      item.bright = true;
      clutter.discCentre.push_back(item.centre);
      clutter.discRadius.push_back(item.diameter / 2 + halo);
    }
    c.page.items.push_back(std::move(item));
  }
  // A halo stops short of the discs drawn before it, so that a close pair stays two round
  // discs instead of one disc and a crescent; lines still stop short of both. Only the discs
  // whose halo could reach it are looked at: those the grid files near it.
  const double fullHalo = kStarHalo * s;
  std::vector<Box> haloBoxes;  // each disc with a full halo, a little more
  haloBoxes.reserve(c.page.items.size() - first);
  for (std::size_t i = first; i < c.page.items.size(); ++i) {
    const Point p = c.page.items[i].centre;
    haloBoxes.push_back(
        Grow({p.x, p.y, p.x, p.y}, c.page.items[i].diameter / 2 + fullHalo + kSlack));
  }
  const BoxGrid grid = IndexBoxes(haloBoxes, kHaloCell * s);
  std::vector<std::uint32_t> near;
  for (std::size_t i = first; i < c.page.items.size(); ++i) {
    PageItem& item = c.page.items[i];
    double halo = fullHalo;
    const Point p = item.centre;
    GridCandidates(grid, Grow({p.x, p.y, p.x, p.y}, item.diameter / 2 + kSlack), near);
    for (const std::uint32_t k : near) {
      const std::size_t j = first + k;
      if (j >= i) break;
      const PageItem& before = c.page.items[j];
      const double reach = (item.diameter + before.diameter) / 2 + halo;
      if (std::fabs(item.centre.x - before.centre.x) > reach) continue;
      const double gap =
          Length(Sub(item.centre, before.centre)) - item.diameter / 2 - before.diameter / 2;
      if (gap < halo) halo = std::max(0.0, gap);
    }
    item.haloWidth = halo;
  }
}

// The chart of one planet's part over the stars: its track, ticks and labels, a field's locator,
// the events, the stars' texts and the names.
struct OnePlanet {
  const SkyContent& content;
  const Look& look;
  bool autoLabels;
  LabelCorrections& corrections;
};

void DrawOnePlanet(const Furnishing& c, Clutter& clutter, PlacementReport& report, void* context) {
  const OnePlanet& one = *static_cast<const OnePlanet*>(context);
  std::vector<TrackPiece> pieces;  // the drawn track, chord by chord
  AddTrackLine(c, one.content, one.look.trackDots, pieces);
  for (const TrackPiece& piece : pieces) {
    clutter.segA.push_back(piece.a);
    clutter.segB.push_back(piece.b);
  }
  DateMarks marks;
  LocateMarks(c, one.content, pieces, marks);
  KeepOffTicks(marks, c.layout.scale, clutter);
  AddDayTicks(c, one.content, pieces, clutter);
  clutter.trackHalf = kTrackLine * c.layout.scale / 2;
  Box inset;  // the locator inset of a field, which every text keeps off
  if (ChooseLocatorBox(c, one.content, pieces, inset)) {
    AddLocator(c, one.content, inset);
    clutter.boxes.push_back(inset);
  }
  const std::vector<EventMark> events = LocateEventMarks(c, one.content);
  AddEventSymbols(c, events, clutter);
  IndexClutter(clutter);
  // The stars' texts, with the fewest places to choose from, go before the constellation names
  // and the chosen labels; labels at fixed places stand first and the stars' texts avoid them.
  if (one.autoLabels) {
    PlaceStarTexts(c, one.content, clutter, report);
    PlaceNames(c, one.content, clutter, report);
    ChooseLabelPlaces(c, marks, pieces, one.corrections, clutter, report);
  } else {
    PlaceLabelsAt(c, marks, one.corrections, clutter, report);
    PlaceStarTexts(c, one.content, clutter, report);
    PlaceNames(c, one.content, clutter, report);
  }
  PlaceEventDays(c, events, marks, clutter, report);
  AddEclipticName(c, clutter);
}

}  // namespace

void ComposeSkyPage(const ChartSettings& settings, const SkyContent& content,
                    const PageLayout& layout, const Look& look, const TextFace& face,
                    const SkyPart& part, const char* heading, Page& page, PlacementReport& report) {
  const Scheme scheme = look.print ? PrintScheme() : ScreenScheme();
  page = Page{};
  page.width = layout.width;
  page.height = layout.height;
  page.paper = scheme.paper;
  for (int f = 0; f < layout.frames; ++f) page.sky.push_back(layout.frame[f]);
  report = PlacementReport{};
  const Furnishing c{settings, layout, scheme, face, page, heading};
  GridValues grid;
  if (layout.frames > 0) {
    AddGrid(c, grid);
    AddMilkyWay(c, content.finder.milkyWay);
    AddBoundaries(c, content.finder.boundaries);
    AddFigures(c, content);
    Clutter clutter;  // what the names and labels keep off
    AddStars(c, content, clutter);
    part.draw(c, clutter, report, part.context);
    AddFrame(c);
    AddScales(c, grid);
  }
  const Box key = AddKey(c, content, TitleRight(c, content.equinox));
  AddTitles(c, content.equinox, key.top < layout.title.bottom ? key.left : layout.title.right);
  AddEventsTable(c, content);
  ClipToFrame(page, layout);
  // Layer by layer, each in the order it was added: a stable sort by layer, done in place by
  // following the cycles of the permutation, so that no second list of items is held.
  std::vector<std::uint32_t> from;  // from[k]: where the item that goes to k stands now
  from.reserve(page.items.size());
  for (int layer = 0; layer < kLayerCount; ++layer) {
    for (std::size_t i = 0; i < page.items.size(); ++i)
      if (static_cast<int>(page.items[i].layer) == layer)
        from.push_back(static_cast<std::uint32_t>(i));
  }
  std::vector<bool> placed(page.items.size(), false);
  for (std::size_t start = 0; start < from.size(); ++start) {
    if (placed[start] || from[start] == start) continue;
    PageItem held = std::move(page.items[start]);
    std::size_t k = start;
    while (from[k] != start) {
      page.items[k] = std::move(page.items[from[k]]);
      placed[k] = true;
      k = from[k];
    }
    page.items[k] = std::move(held);
    placed[k] = true;
  }
}

void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report) {
  OnePlanet one{content, look, autoLabels, corrections};
  ComposeSkyPage(settings, content, layout, look, face, {DrawOnePlanet, &one}, nullptr, page,
                 report);
}

}  // namespace traseu::almanac
