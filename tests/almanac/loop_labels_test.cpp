// The date labels on Uranus's thin 2027 loop (precise ephemeris), whose legs run a fraction of a mm
// apart: each label stands on the side of its leg away from the other leg (across the leg), and the
// tick of a mark beside the other leg is drawn from the mark out to its label's side only, so that
// it crosses its own leg alone. The marks' places are computed here from the ephemeris and the
// field projection written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "classic/track.h"
#include "display/canvas.h"
#include "ephemeris/apparent_place.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu {
namespace {

struct Place {
  double day;
  almanac::Point p;
};

double Dot(almanac::Point a, almanac::Point b) { return a.x * b.x + a.y * b.y; }
almanac::Point Minus(almanac::Point a, almanac::Point b) { return {a.x - b.x, a.y - b.y}; }

TEST(AlmanacLoopLabels, EachLegsLabelsAndTicksStandOnItsOuterSide) {
  ResizeCanvas(640, 480);
  ChartSettings settings = almanac::YearChart2027(6);
  settings.ephemeris = EphemerisMethod::Precise;
  const almanac::Request request = almanac::PrintRequest(settings, test::DataDir());
  almanac::PlacementReport report;
  almanac::Page page;
  almanac::BuildAutoLabelledPage(settings, request, page, report);
  ASSERT_EQ(page.sky.size(), 1u);
  const almanac::Box& f = page.sky[0];

  // The field projection: linear in hours and degrees about the frame's centre, a degree of one
  // length k across and up there; the answers' field fills the frame on one axis and lies
  // within it on the other.
  const double perHour = 15 * std::cos(settings.centreDelta * std::numbers::pi / 180);
  const double k =
      std::min(f.Width() / (settings.fieldAlpha * perHour), f.Height() / settings.fieldDelta);
  auto project = [&](double alpha, double delta) {
    return almanac::Point{(f.left + f.right) / 2 + (settings.centreAlpha - alpha) * perHour * k,
                          (f.top + f.bottom) / 2 + (settings.centreDelta - delta) * k};
  };
  struct Walk {
    std::vector<TrackDate> dates;
  } walk;
  WalkTrackDates(
      2027, 1, [](const TrackDate& d, void* c) { static_cast<Walk*>(c)->dates.push_back(d); },
      &walk);
  std::vector<Place> track;
  std::vector<std::pair<std::string, Place>> marks;
  for (const TrackDate& d : walk.dates) {
    double alpha = 0, delta = 0;
    ApparentPlace(d.day, 6, alpha, delta, EphemerisMethod::Precise);
    const Place place{d.day, project(alpha, delta)};
    track.push_back(place);
    if (d.monthMark) marks.push_back({"1." + std::to_string(d.month), place});
    if (d.yearEnd) marks.push_back({"31.12", place});
  }
  ASSERT_EQ(marks.size(), 13u);

  int besideLeg = 0;
  for (const auto& [text, mark] : marks) {
    SCOPED_TRACE(text);
    // The nearest place of the other leg: two months or more away in time, within 3 mm.
    const Place* other = nullptr;
    double nearest = 3;
    for (const Place& q : track) {
      const double d = std::hypot(q.p.x - mark.p.x, q.p.y - mark.p.y);
      if (std::fabs(q.day - mark.day) > 60 && d < nearest) {
        nearest = d;
        other = &q;
      }
    }
    if (other == nullptr) continue;
    ++besideLeg;
    // Towards the other leg across the mark's own leg: the way from the mark to that place
    // less its part along the track there (from the day before to the day after), which where
    // the legs draw together says nothing of the side.
    std::size_t at = 0;
    while (at + 1 < track.size() && track[at].day < mark.day) ++at;
    const almanac::Point along =
        Minus(track[std::min(at + 1, track.size() - 1)].p, track[at > 0 ? at - 1 : 0].p);
    const almanac::Point way = Minus(other->p, mark.p);
    const double part = Dot(way, along) / Dot(along, along);
    const almanac::Point towards{way.x - part * along.x, way.y - part * along.y};
    const almanac::PageItem* label = nullptr;
    for (const almanac::PageItem& item : page.items)
      if (item.layer == almanac::Layer::Labels && item.kind == almanac::PageItem::Kind::Text &&
          item.text == text)
        label = &item;
    ASSERT_NE(label, nullptr);
    const almanac::Point centre{(label->box.left + label->box.right) / 2,
                                (label->box.top + label->box.bottom) / 2};
    EXPECT_LT(Dot(Minus(centre, mark.p), towards), 0) << "label on the other leg's side";
    // The tick: a straight line from the mark's place, away from the other leg.
    // Ticks are straight pieces of the track's paths: a move and a line.
    int ticks = 0;
    for (const almanac::PageItem& item : page.items) {
      if (item.layer != almanac::Layer::Track) continue;
      for (std::size_t i = 0; i + 1 < item.steps.size(); ++i) {
        if (item.steps[i].kind != almanac::PathStep::Kind::Move ||
            item.steps[i + 1].kind != almanac::PathStep::Kind::Line ||
            (i + 2 < item.steps.size() && item.steps[i + 2].kind != almanac::PathStep::Kind::Move))
          continue;
        const almanac::Point a = item.steps[i].c[0];
        const almanac::Point b = item.steps[i + 1].c[0];
        const bool fromA = std::hypot(a.x - mark.p.x, a.y - mark.p.y) < 0.05;
        const bool fromB = std::hypot(b.x - mark.p.x, b.y - mark.p.y) < 0.05;
        if (!fromA && !fromB) continue;
        ++ticks;
        const almanac::Point end = fromA ? b : a;
        EXPECT_LT(Dot(Minus(end, mark.p), towards), 0) << "tick across the other leg";
        EXPECT_GT(Dot(Minus(end, mark.p), Minus(centre, mark.p)), 0) << "tick away from its label";
      }
    }
    EXPECT_EQ(ticks, 1);
  }
  EXPECT_GE(besideLeg, 6);  // the loop's legs run side by side for most of the year
}

}  // namespace
}  // namespace traseu
