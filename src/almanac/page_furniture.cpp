#include "almanac/page_furniture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/ecliptic.h"
#include "almanac/page_items.h"
#include "almanac/scale_text.h"
#include "almanac/star_disc.h"
#include "ephemeris/ephemeris_method.h"
#include "sky/planets.h"

namespace traseu::almanac {

namespace {

// Sizes at A4, mm unless told (times the layout's scale).
constexpr double kFrameLine = 0.6 * kMmPerPoint;
constexpr double kGridLine = 0.25 * kMmPerPoint;
constexpr double kScaleSize = 6.0;  // points
constexpr double kTitleSize = 15.0;
constexpr double kSubtitleSize = 7.5;

// A round step of the grid: the first of steps that gives at most about six lines over span.
double GridStep(double span, const double* steps, int count) {
  for (int i = 0; i < count; ++i)
    if (span / steps[i] <= 6) return steps[i];
  return steps[count - 1];
}

// A scale text centred across at x, its ink's top at top (or its bottom at top, when above).
void ScaleText(const Furnishing& c, const std::string& text, double x, double y, bool above,
               double size, const Colour& colour) {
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

void Tick(const Furnishing& c, Point a, Point b) {
  const double s = c.layout.scale;
  c.page.items.push_back(LineItem(Layer::Scales, c.scheme.frame, kFrameLine * s, a, b, false));
}

std::string YearText(double year) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", year);
  return text;
}

std::string MagnitudeText(double m) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", m);
  return text;
}

}  // namespace

void AddGrid(const Furnishing& c, GridValues& grid) {
  const double s = c.layout.scale;
  const double w = kGridLine * s;
  if (c.layout.band) {
    for (int f = 0; f < 2; ++f) {
      const Box& b = c.layout.frame[f];
      for (int h = 1; h < 12; ++h) {
        const double x = b.left + b.Width() * h / 12;
        c.page.items.push_back(
            LineItem(Layer::Grid, c.scheme.grid, w, {x, b.top}, {x, b.bottom}, true));
      }
      for (int d = -c.settings.deltamax + 1; d < c.settings.deltamax; ++d) {
        if (d % 10 != 0) continue;
        const Point p = ProjectInStrip(c.settings, c.layout, 24 - 12 * f, d, f);
        c.page.items.push_back(
            LineItem(Layer::Grid, c.scheme.grid, w, {b.left, p.y}, {b.right, p.y}, true));
      }
    }
  } else {
    const Box& b = c.layout.frame[0];
    static constexpr double kHourSteps[] = {1.0 / 60,  2.0 / 60, 5.0 / 60, 10.0 / 60, 15.0 / 60,
                                            20.0 / 60, 0.5,      1,        2,         3};
    static constexpr double kDegreeSteps[] = {1.0 / 6, 0.25, 1.0 / 3, 0.5, 1, 2, 5, 10, 15, 30};
    grid.raStep = GridStep(c.settings.fieldAlpha, kHourSteps, 10);
    const double deStep = GridStep(c.settings.fieldDelta, kDegreeSteps, 10);
    const double a0 = c.settings.centreAlpha - c.settings.fieldAlpha / 2;
    for (double a = std::ceil(a0 / grid.raStep) * grid.raStep; a < a0 + c.settings.fieldAlpha;
         a += grid.raStep) {
      int strip = 0;
      const Point p = ProjectOnPage(c.settings, c.layout, a, c.settings.centreDelta, strip);
      if (p.x <= b.left + 0.01 || p.x >= b.right - 0.01) continue;
      c.page.items.push_back(
          LineItem(Layer::Grid, c.scheme.grid, w, {p.x, b.top}, {p.x, b.bottom}, true));
      grid.hours.push_back({a, p.x});
    }
    const double d0 = c.settings.centreDelta - c.settings.fieldDelta / 2;
    for (double d = std::ceil(d0 / deStep) * deStep; d < d0 + c.settings.fieldDelta; d += deStep) {
      int strip = 0;
      const Point p = ProjectOnPage(c.settings, c.layout, c.settings.centreAlpha, d, strip);
      if (p.y <= b.top + 0.01 || p.y >= b.bottom - 0.01) continue;
      c.page.items.push_back(
          LineItem(Layer::Grid, c.scheme.grid, w, {b.left, p.y}, {b.right, p.y}, true));
      grid.degrees.push_back({d, p.y});
    }
  }
  // The ecliptic of the stars' equinox, dashed.
  std::vector<SkyStar> ecliptic;
  for (const SkyPlace& p : EclipticPlaces()) ecliptic.push_back({p.alpha, p.delta, 0});
  for (const auto& run : SkyRuns(c.settings, c.layout, ecliptic)) {
    PageItem item = PathItem(Layer::Grid, c.scheme.ecliptic, 0.4 * kMmPerPoint * s, true);
    item.dash = 1.2 * s;
    MoveTo(item, run[0]);
    for (std::size_t i = 1; i < run.size(); ++i) LineTo(item, run[i]);
    c.page.items.push_back(std::move(item));
  }
}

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

void AddScales(const Furnishing& c, const GridValues& grid) {
  const double s = c.layout.scale;
  const double size = kScaleSize * s;
  const double t = 1.2 * s;
  if (c.layout.band) {
    const Box& up = c.layout.frame[0];
    const Box& down = c.layout.frame[1];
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
        if (d % 10 != 0 && std::abs(d) != c.settings.deltamax) continue;
        const double y = ProjectInStrip(c.settings, c.layout, 24 - 12 * f, d, f).y;
        Tick(c, {b.right, y}, {b.right + t, y});
        Tick(c, {b.left, y}, {b.left - t, y});
        SideText(c, DegreeText(d), b.right + t + 0.8 * s, y, size, c.scheme.text);
      }
    }
    return;
  }
  const Box& b = c.layout.frame[0];
  const double cx = (b.left + b.right) / 2;
  const double cy = (b.top + b.bottom) / 2;
  double left = c.settings.centreAlpha + c.settings.fieldAlpha / 2;
  if (left >= 24) left -= 24;
  double right = c.settings.centreAlpha - c.settings.fieldAlpha / 2;
  if (right < 0) right += 24;
  const double below = b.bottom + t + 0.6 * s;
  for (const auto& [x, hours] : {std::pair{b.left, left}, std::pair{cx, c.settings.centreAlpha},
                                 std::pair{b.right, right}}) {
    Tick(c, {x, b.bottom}, {x, b.bottom + t});
    PageItem item = TextItem(c.face, Layer::Scales, HmsText(hours), size, TextWeight::Bold, 0, 0,
                             c.scheme.text);
    double shift = x - (item.box.left + item.box.right) / 2;
    if (x == b.left) shift = x - item.box.left;
    if (x == b.right) shift = x - item.box.right;
    MoveText(item, shift, below - item.box.top);
    c.page.items.push_back(std::move(item));
  }
  Tick(c, {cx, b.top}, {cx, b.top - t});
  const double side = b.right + t + 0.8 * s;
  for (const auto& [y, degrees] :
       {std::pair{b.top, c.settings.centreDelta + c.settings.fieldDelta / 2},
        std::pair{cy, c.settings.centreDelta},
        std::pair{b.bottom, c.settings.centreDelta - c.settings.fieldDelta / 2}}) {
    Tick(c, {b.right, y}, {b.right + t, y});
    PageItem item = TextItem(c.face, Layer::Scales, DmsText(degrees), size, TextWeight::Bold, 0, 0,
                             c.scheme.text);
    double middle = y;
    if (y == b.top) middle = b.top + (item.box.bottom - item.box.top) / 2;
    if (y == b.bottom) middle = b.bottom - (item.box.bottom - item.box.top) / 2;
    MoveText(item, side - item.box.left, middle - (item.box.top + item.box.bottom) / 2);
    c.page.items.push_back(std::move(item));
  }
  Tick(c, {b.left, cy}, {b.left - t, cy});
  // The grid's round values: hours and minutes above the frame, degrees left of it.
  const Colour light = c.scheme.name;
  for (const auto& [hours, x] : grid.hours) {
    ScaleText(c, GridHourText(hours, grid.raStep >= 1), x, b.top - 0.6 * s, true, size * 0.9,
              light);
  }
  for (const auto& [degrees, y] : grid.degrees) {
    PageItem item = TextItem(c.face, Layer::Scales, GridDegreeText(degrees), size * 0.9,
                             TextWeight::Normal, 0, 0, light);
    MoveText(item, b.left - 0.8 * s - item.box.right, y - (item.box.top + item.box.bottom) / 2);
    c.page.items.push_back(std::move(item));
  }
}

// The disc sizes at whole magnitudes, right-aligned in the title's room.
double AddKey(const Furnishing& c) {
  const double s = c.layout.scale;
  const Box& t = c.layout.title;
  const double limit = c.settings.limitingMagnitude;
  std::vector<int> magnitudes;
  for (int m = -1; m < limit && m <= 12; ++m) magnitudes.push_back(m);
  if (magnitudes.empty()) return 1e300;
  const double pitch = 6.5 * s;
  const double size = kScaleSize * s;
  double x = t.right - pitch / 2 - pitch * (static_cast<double>(magnitudes.size()) - 1);
  const double discY = t.top + 3.5 * s;
  PageItem caption =
      TextItem(c.face, Layer::Key, "magnitudine", size, TextWeight::Normal, 0, 0, c.scheme.text);
  MoveText(caption, x - pitch / 2 - 1.5 * s - caption.box.right,
           discY - (caption.box.top + caption.box.bottom) / 2);
  const double keyLeft = caption.box.left;
  c.page.items.push_back(std::move(caption));
  for (int m : magnitudes) {
    PageItem disc;
    disc.kind = PageItem::Kind::Disc;
    disc.layer = Layer::Key;
    disc.colour = c.scheme.star;
    disc.centre = {x, discY};
    disc.diameter = StarDiameter(m, limit, s);
    c.page.items.push_back(std::move(disc));
    PageItem number =
        TextItem(c.face, Layer::Key, m < 0 ? "\u2212" + std::to_string(-m) : std::to_string(m),
                 size, TextWeight::Normal, 0, 0, c.scheme.text);
    MoveText(number, x - (number.box.left + number.box.right) / 2,
             discY + 2.2 * s - number.box.top);
    c.page.items.push_back(std::move(number));
    x += pitch;
  }
  return keyLeft;
}

void AddTitles(const Furnishing& c, double starsEquinox, double keyLeft) {
  const double s = c.layout.scale;
  const char* name = PlanetName(c.settings.planet);
  const std::string title =
      (name != nullptr ? std::string(name) + " " : std::string()) + std::to_string(c.settings.year);
  const Box& t = c.layout.title;
  PageItem item =
      TextItem(c.face, Layer::Titles, title, kTitleSize * s, TextWeight::Bold, 0, 0, c.scheme.text);
  MoveText(item, t.left - item.box.left, t.top - item.box.top);
  const double under = item.box.bottom;
  c.page.items.push_back(std::move(item));
  // The stars' frame, then the track's: the method's own (the mean one is of date, the
  // precise one J2000) unless an equinox was given.
  const bool precise = c.settings.ephemeris == EphemerisMethod::Precise;
  std::string trackFrame;
  if (c.settings.equinox != kMethodEquinox) {
    trackFrame = "echinoctiul " + YearText(c.settings.equinox);
  } else {
    trackFrame = precise ? "echinoctiul 2000.0" : "echinoctiul datei";
  }
  const std::string stars = "Stele pina la magnitudinea " +
                            MagnitudeText(c.settings.limitingMagnitude) + ", echinoctiul " +
                            YearText(starsEquinox) + ".";
  const std::string track =
      std::string("Drumul: ") +
      (precise ? "teoria planetara VSOP87 (loc astrometric)"
               : "elementele medii ale planetei si teoria lui Newcomb a Soarelui") +
      ", " + trackFrame + ".";
  // One line when it ends short of the key, else the stars and the track on a line each.
  PageItem sub = TextItem(c.face, Layer::Titles, stars + " " + track, kSubtitleSize * s,
                          TextWeight::Normal, 0, 0, c.scheme.text);
  MoveText(sub, t.left - sub.box.left, under + 1.6 * s - sub.box.top);
  if (sub.box.right < keyLeft - 3 * s) {
    c.page.items.push_back(std::move(sub));
    return;
  }
  double top = under + 1.6 * s;
  for (const std::string& line : {stars, track}) {
    PageItem part = TextItem(c.face, Layer::Titles, line, kSubtitleSize * s, TextWeight::Normal, 0,
                             0, c.scheme.text);
    MoveText(part, t.left - part.box.left, top - part.box.top);
    top += 1.3 * kSubtitleSize * kMmPerPoint * s;
    c.page.items.push_back(std::move(part));
  }
}

}  // namespace traseu::almanac
