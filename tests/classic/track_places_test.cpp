// The track's places worked out ahead: the walk's own points, in order, as ApparentPlace gives
// them, and a track drawn from them just as one that works them out itself.
#include "classic/track_places.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "classic/chart_screen.h"
#include "classic/track.h"
#include "display/canvas.h"
#include "display/record.h"
#include "ephemeris/apparent_place.h"
#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

void CollectDay(const TrackDate& date, void* context) {
  static_cast<std::vector<double>*>(context)->push_back(date.day);
}

std::vector<double> WalkDays(const ChartSettings& s) {
  std::vector<double> days;
  WalkTrackDates(s.year, s.step, CollectDay, &days);
  return days;
}

ChartSettings Track(int year, int planet, double step) {
  ChartSettings s;
  s.year = static_cast<std::int16_t>(year);
  SetPlanet(s, planet);
  s.margin = 17;
  s.deltamax = 30;
  s.step = step;
  s.planetColour = 12;
  s.marginColour = 14;
  if (s.layout == Layout::Field) {
    s.fieldAlpha = 3;
    s.fieldDelta = 30;
    double alpha = 0, delta = 0;
    EXPECT_TRUE(ApparentPlace(JulianDay(1, 7, year), planet, alpha, delta));
    s.centreAlpha = alpha;
    s.centreDelta = delta;
  }
  return s;
}

TEST(TrackPlaces, AreTheWalksFirstPointsInOrder) {
  struct Case {
    int year, planet;
    double step;
    EphemerisMethod ephemeris;
    double equinox;
  };
  const Case cases[] = {
      {2027, 3, 0.125, EphemerisMethod::Mean, kMethodEquinox},  // the main job: 2920 points
      {2000, 1, 1, EphemerisMethod::Mean, 2000.0},              // leap year, precessed
      {2027, 5, 7, EphemerisMethod::Mean, kMethodEquinox},      // a field
      {2027, 4, 2, EphemerisMethod::Precise, kMethodEquinox},
      {2027, 3, 0.03, EphemerisMethod::Mean, kMethodEquinox},  // 12167 points: the first kMost
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " planet " << c.planet << " step " << c.step);
    ChartSettings s = Track(c.year, c.planet, c.step);
    s.ephemeris = c.ephemeris;
    s.equinox = c.equinox;
    const std::vector<double> days = WalkDays(s);
    auto places = std::make_unique<TrackPlaces>();
    places->count = -1;
    WorkOutTrackPlaces(s, *places);
    const int want =
        days.size() < TrackPlaces::kMost ? static_cast<int>(days.size()) : TrackPlaces::kMost;
    ASSERT_EQ(places->count, want);
    for (int i = 0; i < places->count; ++i) {
      double alpha = 0, delta = 0;
      ApparentPlace(days[i], c.planet, alpha, delta, c.ephemeris, c.equinox);
      // The same computation, so the same bits.
      ASSERT_EQ(places->alpha[i], alpha) << "point " << i;
      ASSERT_EQ(places->delta[i], delta) << "point " << i;
    }
  }
}

TEST(TrackPlaces, NoneWhereTheTrackDrawsNothing) {
  auto places = std::make_unique<TrackPlaces>();
  for (double step : {0.0, -1.0, 1e-12, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(step);
    places->count = 5;
    WorkOutTrackPlaces(Track(2027, 3, step), *places);
    EXPECT_EQ(places->count, 0);
  }
  places->count = 5;
  WorkOutTrackPlaces(Track(2027, 9, 1), *places);  // no planet, no layout
  EXPECT_EQ(places->count, 0);
}

// The canvas and the record a track leaves on a fresh screen, drawn from places when given.
struct Drawn {
  std::vector<std::uint8_t> pixels;
  std::vector<RecordOp> ops;
  std::vector<char> text;
};

Drawn DrawnTrack(const ChartSettings& s, const TrackPlaces* places) {
  test::OpenScreen(640, 480);
  DrawTrack(s, places);
  return {canvas.pixels, graphicsRecord.ops, graphicsRecord.text};
}

void ExpectSame(const Drawn& a, const Drawn& b) {
  EXPECT_TRUE(a.pixels == b.pixels);
  ASSERT_EQ(a.ops.size(), b.ops.size());
  for (std::size_t i = 0; i < a.ops.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.ops[i].kind, b.ops[i].kind);
    EXPECT_EQ(a.ops[i].colour, b.ops[i].colour);
    EXPECT_EQ(a.ops[i].x1, b.ops[i].x1);
    EXPECT_EQ(a.ops[i].y1, b.ops[i].y1);
    EXPECT_EQ(a.ops[i].x2, b.ops[i].x2);
    EXPECT_EQ(a.ops[i].y2, b.ops[i].y2);
  }
  EXPECT_TRUE(a.text == b.text);
}

TEST(TrackPlaces, ATrackFromThemIsTheTrackWorkedOutInPlace) {
  for (const ChartSettings& s : {Track(2027, 3, 0.125), Track(2027, 5, 0.5)}) {
    SCOPED_TRACE(s.planet);
    const Drawn own = DrawnTrack(s, nullptr);
    ASSERT_GT(test::LitCount(), 0);
    auto places = std::make_unique<TrackPlaces>();
    WorkOutTrackPlaces(s, *places);
    ExpectSame(DrawnTrack(s, places.get()), own);
    // Some points from the places and the rest worked out by the track itself.
    places->count = 100;
    ExpectSame(DrawnTrack(s, places.get()), own);
  }
}

TEST(TrackPlaces, TheTrackDrawsItsFirstPointsAtTheGivenPlaces) {
  const ChartSettings s = Track(2027, 3, 1);
  auto places = std::make_unique<TrackPlaces>();
  places->count = 1;
  // 18h on the equator: x = 17 + Round(6 * 605 / 12) = 17 + Round(302.5) = 319 (ties to even),
  // y = 17 + Round((479 / 2 - 17 - 15) * 30 / 60) = 17 + Round(103.75) = 121.
  places->alpha[0] = 18;
  places->delta[0] = 0;
  DrawnTrack(s, places.get());
  std::vector<RecordOp> dots;
  for (const RecordOp& op : graphicsRecord.ops)
    if (op.kind == RecordKind::Pixel && op.colour == s.planetColour) dots.push_back(op);
  ASSERT_EQ(dots.size(), 366u);
  EXPECT_EQ(dots[0].x1, 319);
  EXPECT_EQ(dots[0].y1, 121);
  // The second point is worked out again: Mars on 2 January 2027 stands nowhere near 18h.
  EXPECT_NE(dots[1].x1, 319);
}

}  // namespace
}  // namespace traseu
