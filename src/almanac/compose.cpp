#include "almanac/compose.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/clutter.h"
#include "almanac/date_marks.h"
#include "almanac/ecliptic.h"
#include "almanac/key.h"
#include "almanac/label_placement.h"
#include "almanac/name_placement.h"
#include "almanac/page_furniture.h"
#include "almanac/page_geometry.h"
#include "almanac/page_items.h"
#include "almanac/scheme.h"
#include "almanac/star_disc.h"
#include "almanac/track_line.h"
#include "sky/bright_stars.h"

namespace traseu::almanac {

namespace {

// The figure lines' width, mm at A4 (times the layout's scale).
constexpr double kFigureLine = 0.3 * kMmPerPoint;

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
// the others faint, which the names keep off where they can.
void AddStars(const Furnishing& c, const SkyContent& content, Clutter& clutter, Clutter& faint) {
  const double s = c.layout.scale;
  const std::size_t first = c.page.items.size();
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
    item.haloColour = c.scheme.paper;
    if (star.magnitude < kBrightMagnitude) {
      item.bright = true;
      clutter.discCentre.push_back(item.centre);
      clutter.discRadius.push_back(item.diameter / 2 + halo);
    } else {
      faint.discCentre.push_back(item.centre);
      faint.discRadius.push_back(item.diameter / 2 + halo);
    }
    c.page.items.push_back(std::move(item));
  }
  // A halo stops short of the discs drawn before it, so that a close pair stays two round
  // discs instead of one disc and a crescent; lines still stop short of both.
  for (std::size_t i = first; i < c.page.items.size(); ++i) {
    PageItem& item = c.page.items[i];
    double halo = kStarHalo * s;
    for (std::size_t j = first; j < i; ++j) {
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

}  // namespace

void ComposePage(const ChartSettings& settings, const SkyContent& content, const PageLayout& layout,
                 const Look& look, const TextFace& face, bool autoLabels,
                 LabelCorrections& corrections, Page& page, PlacementReport& report) {
  const Scheme scheme = look.print ? PrintScheme() : ScreenScheme();
  page = Page{};
  page.width = layout.width;
  page.height = layout.height;
  page.paper = scheme.paper;
  for (int f = 0; f < layout.frames; ++f) page.sky.push_back(layout.frame[f]);
  report = PlacementReport{};
  const Furnishing c{settings, layout, scheme, face, page};
  GridValues grid;
  if (layout.frames > 0) {
    AddGrid(c, grid);
    AddFigures(c, content);
    Clutter clutter;  // what the names and labels keep off
    Clutter faint;    // the other stars, which the names keep off where they can
    AddStars(c, content, clutter, faint);
    std::vector<TrackPiece> pieces;  // the drawn track, chord by chord
    AddTrackLine(c, content, look.trackDots, pieces);
    for (const TrackPiece& piece : pieces) {
      clutter.segA.push_back(piece.a);
      clutter.segB.push_back(piece.b);
    }
    DateMarks marks;
    LocateMarks(c, content, pieces, marks);
    KeepOffTicks(marks, layout.scale, clutter);
    AddDayTicks(c, content, pieces, clutter);
    clutter.trackHalf = kTrackLine * layout.scale / 2;
    if (autoLabels) {
      PlaceNames(c, content, faint, clutter, report);
      ChooseLabelPlaces(c, marks, pieces, corrections, clutter, report);
    } else {
      PlaceLabelsAt(c, marks, corrections, clutter, report);
      PlaceNames(c, content, faint, clutter, report);
    }
    AddEclipticName(c, clutter);
    AddFrame(c);
    AddScales(c, grid);
  }
  const Box key = AddKey(c, content, TitleRight(c, content.equinox));
  AddTitles(c, content.equinox, key.top < layout.title.bottom ? key.left : 1e300);
  std::stable_sort(page.items.begin(), page.items.end(),
                   [](const PageItem& a, const PageItem& b) { return a.layer < b.layer; });
}

}  // namespace traseu::almanac
