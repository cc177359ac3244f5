/*
 * Adds the grid, the ecliptic, the frame, the scales and the titles by appending items to
 * c.page.items, whose order is the drawing order. On a field AddGrid must run before AddScales: it
 * records where it drew each line, and the scales number just those lines. A band's scales are
 * worked out afresh from the layout and leave the grid values unread. The titles are measured and
 * drawn from the same sentences (TitleTextsOf), so that the width TitleRight gives agrees with
 * what AddTitles sets at full size.
 */
#include "almanac/page_furniture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "almanac/ecliptic.h"
#include "almanac/grid_steps.h"
#include "almanac/page_items.h"
#include "almanac/romanian_text.h"
#include "almanac/scale_text.h"
#include "ephemeris/ephemeris_method.h"
#include "sky/planets.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kFrameLine = 0.6 * kMmPerPoint;
constexpr double kGridLine = 0.25 * kMmPerPoint;
constexpr double kTitleSize = 15.0;      // points
constexpr double kSubtitleSize = 7.5;    // points
constexpr double kSmallestSubtitle = 6;  // points: the subtitle shrinks to this beside the key

// A scale text centred across at x, its ink's top at top (or its bottom at top, when above).
void ScaleText(const Furnishing& c, const std::string& text, double x, double y, bool above,
               double size, const Colour& colour) {
  // The text is set at the origin first, because its extents are known only then, and is moved by
  // the difference to where its box should lie.
  PageItem item = TextItem(c.face, Layer::Scales, text, size, TextWeight::Normal, 0, 0, colour);
  MoveText(item, x - (item.box.left + item.box.right) / 2,
           above ? y - item.box.bottom : y - item.box.top);
  c.page.items.push_back(std::move(item));
}

// A scale text left-aligned at x, its ink's middle at y.
void SideText(const Furnishing& c, const std::string& text, double x, double y, double size,
              const Colour& colour) {
  PageItem item = TextItem(c.face, Layer::Scales, text, size, TextWeight::Normal, 0, 0, colour);
  MoveText(item, x - item.box.left, y - (item.box.top + item.box.bottom) / 2);
  c.page.items.push_back(std::move(item));
}

// Unclipped, since the ticks stand outside the frame's rectangles, where a clip to the sky would
// hide them.
void Tick(const Furnishing& c, Point a, Point b) {
  const double s = c.layout.scale;
  c.page.items.push_back(LineItem(Layer::Scales, c.scheme.frame, kFrameLine * s, a, b, false));
}

// The title's line and the subtitle's two sentences.
struct TitleTexts {
  std::string title;
  std::string stars;
  std::string track;
};

// Takes the settings rather than a Furnishing, so that the texts can be had before there is a
// page. A heading goes before the planet's name; with neither, the title is the year alone.
TitleTexts TitleTextsOf(const ChartSettings& settings, const char* heading, double starsEquinox) {
  const char* name = heading != nullptr ? heading : PlanetName(settings.planet);
  TitleTexts texts;
  texts.title =
      (name != nullptr ? std::string(name) + " " : std::string()) + std::to_string(settings.year);
  // The stars' frame, then the track's: the method's own (the mean one is of date, the
  // precise one J2000) unless an equinox was given.
  texts.stars = StarsSentence(settings.limitingMagnitude, starsEquinox);
  // 0 tells TrackSentence that no equinox was given.
  texts.track = TrackSentence(settings.ephemeris == EphemerisMethod::Precise,
                              settings.equinox != kMethodEquinox ? settings.equinox : 0);
  return texts;
}

TitleTexts TitleTextsOf(const Furnishing& c, double starsEquinox) {
  return TitleTextsOf(c.settings, c.heading, starsEquinox);
}

}  // namespace

// On a field the values are appended to grid, so it should come in with empty lists; on a band it
// is left untouched.
void AddGrid(const Furnishing& c, GridValues& grid) {
  const double s = c.layout.scale;
  const double w = kGridLine * s;
  if (c.layout.band) {
    for (int f = 0; f < 2; ++f) {
      const Box& b = c.layout.frame[f];
      // Hours 1 to 11 only: a strip spans 12 hours and its two ends are the frame's own sides.
      for (int h = 1; h < 12; ++h) {
        const double x = b.left + b.Width() * h / 12;
        c.page.items.push_back(
            LineItem(Layer::Grid, c.scheme.grid, w, {x, b.top}, {x, b.bottom}, true));
      }
      // The parallels at the strip's top and bottom are left to the frame: a deltamax of 30 gives
      // lines at -20, -10, 0, 10 and 20.
      for (int d = -c.settings.deltamax + 1; d < c.settings.deltamax; ++d) {
        if (d % 10 != 0) continue;
        // Only the height is used. The hour is the strip's left end, 24h for the upper and 12h for
        // the lower, and the strip is named outright rather than found from the hour.
        const Point p = ProjectInStrip(c.settings, c.layout, 24 - 12 * f, d, f);
        c.page.items.push_back(
            LineItem(Layer::Grid, c.scheme.grid, w, {b.left, p.y}, {b.right, p.y}, true));
      }
    }
  } else {
    const Box& b = c.layout.frame[0];
    // Kept in grid because AddScales chooses the form of the hour numbers by it.
    grid.raStep = HourGridStep(c.settings.fieldAlpha);
    const double deStep = DegreeGridStep(c.settings.fieldDelta);
    // May fall below 0h: a centre at 1h with a field of 4h starts at -1h.
    const double a0 = c.settings.centreAlpha - c.settings.fieldAlpha / 2;
    for (const double a : GridValuesIn(a0, c.settings.fieldAlpha, grid.raStep)) {
      int strip = 0;
      const Point p = ProjectOnPage(c.settings, c.layout, a, c.settings.centreDelta, strip);
      // A line on the frame's side, within 0.01 mm, or beyond it is neither drawn nor recorded, so
      // it gets no tick or number either.
      if (p.x <= b.left + 0.01 || p.x >= b.right - 0.01) continue;
      c.page.items.push_back(
          LineItem(Layer::Grid, c.scheme.grid, w, {p.x, b.top}, {p.x, b.bottom}, true));
      grid.hours.push_back({a, p.x});
    }
    const double d0 = c.settings.centreDelta - c.settings.fieldDelta / 2;
    for (const double d : GridValuesIn(d0, c.settings.fieldDelta, deStep)) {
      int strip = 0;
      const Point p = ProjectOnPage(c.settings, c.layout, c.settings.centreAlpha, d, strip);
      if (p.y <= b.top + 0.01 || p.y >= b.bottom - 0.01) continue;
      c.page.items.push_back(
          LineItem(Layer::Grid, c.scheme.grid, w, {b.left, p.y}, {b.right, p.y}, true));
      grid.degrees.push_back({d, p.y});
    }
  }
  // The ecliptic of the stars' equinox, dashed.
  for (const auto& run : EclipticRuns(c)) {
    // Each run is a path of its own, so that no stroke joins the places where the line breaks.
    // Every run must hold at least one point.
    PageItem item = PathItem(Layer::Grid, c.scheme.ecliptic, kEclipticLine * s, true);
    item.dash = kEclipticDash * s;
    MoveTo(item, run[0]);
    for (std::size_t i = 1; i < run.size(); ++i) LineTo(item, run[i]);
    c.page.items.push_back(std::move(item));
  }
}

// Not clipped to the sky: the stroke is centred on the rectangle's edge, and a clip would cut away
// its outer half.
void AddFrame(const Furnishing& c) {
  const double s = c.layout.scale;
  for (int f = 0; f < c.layout.frames; ++f) {
    const Box& b = c.layout.frame[f];
    PageItem item = PathItem(Layer::Frame, c.scheme.frame, kFrameLine * s, false);
    MoveTo(item, {b.left, b.top});
    LineTo(item, {b.right, b.top});
    LineTo(item, {b.right, b.bottom});
    LineTo(item, {b.left, b.bottom});
    LineTo(item, {b.left, b.top});
    c.page.items.push_back(std::move(item));
  }
}

// The field's part needs the grid as AddGrid filled it; with empty lists it draws nothing.
void AddScales(const Furnishing& c, const GridValues& grid) {
  const double s = c.layout.scale;
  const double size = ScaleSize(s);
  const double t = 1.2 * s;
  if (c.layout.band) {
    const Box& up = c.layout.frame[0];
    const Box& down = c.layout.frame[1];
    // Both ends are included, 13 ticks a side. Hours fall from left to right: at i = 3 the number
    // above is 21h and the one below 9h. Between the strips there are ticks without numbers.
    for (int i = 0; i <= 12; ++i) {
      const double x = up.left + up.Width() * i / 12;
      Tick(c, {x, up.top}, {x, up.top - t});
      Tick(c, {x, up.bottom}, {x, up.bottom + t});
      Tick(c, {x, down.top}, {x, down.top - t});
      Tick(c, {x, down.bottom}, {x, down.bottom + t});
      ScaleText(c, std::to_string(24 - i) + "h", x, up.top - t - 0.5 * s, true, size,
                c.scheme.text);
      ScaleText(c, std::to_string(12 - i) + "h", x, down.bottom + t + 0.6 * s, false, size,
                c.scheme.text);
    }
    for (int f = 0; f < 2; ++f) {
      const Box& b = c.layout.frame[f];
      for (int d = -c.settings.deltamax; d <= c.settings.deltamax; ++d) {
        // Every tenth degree and the two ends: a deltamax of 35 gives -35, -30, -20 and so on to
        // 30 and 35. The height comes from the layout's deltamax, so the settings must carry the
        // same one (SettingsOnPage) for the ends to meet the frame's edges.
        if (d % 10 != 0 && std::abs(d) != c.settings.deltamax) continue;
        const double y = ProjectInStrip(c.settings, c.layout, 24 - 12 * f, d, f).y;
        Tick(c, {b.right, y}, {b.right + t, y});
        Tick(c, {b.left, y}, {b.left - t, y});
        SideText(c, DegreeText(d), b.right + t + 0.8 * s, y, size, c.scheme.text);
      }
    }
    return;
  }
  // The field: every grid line numbered at the frame's edge, the hours below it and the
  // degrees at its right, each kept within the frame's side so that the corners stay clear.
  const Box& b = c.layout.frame[0];
  for (const auto& [hours, x] : grid.hours) {
    Tick(c, {x, b.bottom}, {x, b.bottom + t});
    PageItem item = TextItem(c.face, Layer::Scales, GridHourText(hours, grid.raStep >= 1), size,
                             TextWeight::Normal, 0, 0, c.scheme.text);
    const double half = item.box.Width() / 2;
    const double middle = std::clamp(x, b.left + half, b.right - half);
    MoveText(item, middle - (item.box.left + item.box.right) / 2,
             b.bottom + t + 0.6 * s - item.box.top);
    c.page.items.push_back(std::move(item));
  }
  for (const auto& [degrees, y] : grid.degrees) {
    Tick(c, {b.right, y}, {b.right + t, y});
    PageItem item = TextItem(c.face, Layer::Scales, GridDegreeText(degrees), size,
                             TextWeight::Normal, 0, 0, c.scheme.text);
    const double half = item.box.Height() / 2;
    // The same for the height, with half the number's height as the least distance from the top
    // and bottom.
    const double middle = std::clamp(y, b.top + half, b.bottom - half);
    MoveText(item, b.right + t + 0.8 * s - item.box.left,
             middle - (item.box.top + item.box.bottom) / 2);
    c.page.items.push_back(std::move(item));
  }
}

// The fourth text is the subtitle on one line, which AddTitles tries first. The sizes must stay
// those used there and in TitleRight; the smaller ones AddTitles may shrink to are not listed.
std::vector<TextAhead> TitleTextsAhead(const ChartSettings& settings, const char* heading,
                                       double scale, double starsEquinox) {
  const TitleTexts texts = TitleTextsOf(settings, heading, starsEquinox);
  const double title = kTitleSize * scale;
  const double subtitle = kSubtitleSize * scale;
  return {{texts.title, title, TextWeight::Bold, TextSlant::Upright},
          {texts.stars, subtitle, TextWeight::Normal, TextSlant::Upright},
          {texts.track, subtitle, TextWeight::Normal, TextSlant::Upright},
          {texts.stars + " " + texts.track, subtitle, TextWeight::Normal, TextSlant::Upright}};
}

// Only measures, adding nothing to the page. The shrinking in AddTitles plays no part here.
double TitleRight(const Furnishing& c, double starsEquinox) {
  const TitleTexts texts = TitleTextsOf(c, starsEquinox);
  const double s = c.layout.scale;
  double right = TextInk(c.face, texts.title, kTitleSize * s, TextWeight::Bold).right;
  for (const std::string* line : {&texts.stars, &texts.track})
    right = std::max(right, TextInk(c.face, *line, kSubtitleSize * s, TextWeight::Normal).right);
  return c.layout.title.left + right;
}

void AddTitles(const Furnishing& c, double starsEquinox, double keyLeft) {
  const double s = c.layout.scale;
  const TitleTexts texts = TitleTextsOf(c, starsEquinox);
  const Box& t = c.layout.title;
  PageItem item = TextItem(c.face, Layer::Titles, texts.title, kTitleSize * s, TextWeight::Bold, 0,
                           0, c.scheme.text);
  MoveText(item, t.left - item.box.left, t.top - item.box.top);
  // Read after the move, so that it is a place on the page, and before the item is given away.
  const double under = item.box.bottom;
  c.page.items.push_back(std::move(item));
  // One line when it ends short of the key, else the stars and the track on a line each, at
  // the largest size (down to kSmallestSubtitle) at which both end short of it.
  const double room = keyLeft - kTitleKeyGap * s;
  PageItem sub = TextItem(c.face, Layer::Titles, texts.stars + " " + texts.track, kSubtitleSize * s,
                          TextWeight::Normal, 0, 0, c.scheme.text);
  MoveText(sub, t.left - sub.box.left, under + 1.6 * s - sub.box.top);
  // When it is too long this line is dropped and never reaches the page.
  if (sub.box.right < room) {
    c.page.items.push_back(std::move(sub));
    return;
  }
  double size = kSubtitleSize;
  // Tries 7.5, 7.25 and so on to 6.25; when none fits, the loop ends at 6 without measuring it.
  // Quarters are exact in binary, so it stops at 6 itself.
  for (; size > kSmallestSubtitle; size -= 0.25) {
    double right = 0;
    for (const std::string* line : {&texts.stars, &texts.track})
      right = std::max(right, TextInk(c.face, *line, size * s, TextWeight::Normal).right);
    if (t.left + right < room) break;
  }
  double top = under + 1.6 * s;
  for (const std::string* line : {&texts.stars, &texts.track}) {
    PageItem part =
        TextItem(c.face, Layer::Titles, *line, size * s, TextWeight::Normal, 0, 0, c.scheme.text);
    MoveText(part, t.left - part.box.left, top - part.box.top);
    // The lines' distance follows the size chosen: at scale 1, about 3.44 mm at 7.5 points and
    // 2.75 mm at 6.
    top += 1.3 * size * kMmPerPoint * s;
    c.page.items.push_back(std::move(part));
  }
}

}  // namespace traseu::almanac
