#include "ephemeris/year_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/event_search.h"
#include "ephemeris/julian_day.h"
#include "ephemeris/precise_place.h"

namespace traseu {
namespace {

// The stars of the reference table (tools/reference/make_events_reference.js): J2000.
std::vector<EventStar> ReferenceStars() {
  return {{10.139531, 11.967208, 1.40, "alf Leo"},
          {13.419883, -11.161319, 0.97, "alf Vir"},
          {16.490128, -26.432003, 1.09, "alf Sco"},
          {4.598677, 16.509302, 0.85, "alf Tau"},
          {7.755264, 28.026199, 1.16, "bet Gem"}};
}

struct ReferenceEvent {
  std::string kind;
  std::string body;  // as in the file, spaces written as _
  double julianDayUT = 0;
  double separation = 0;
};

// The groups of tests/ephemeris/data/events_reference.txt: (planet, year) and its events; empty
// (and the test failed) when the file cannot be read or a line is malformed.
std::map<std::pair<int, int>, std::vector<ReferenceEvent>> ReadReferenceEvents() {
  std::map<std::pair<int, int>, std::vector<ReferenceEvent>> groups;
  std::ifstream in(TRASEU_SOURCE_DIR "/tests/ephemeris/data/events_reference.txt");
  if (!in) {
    ADD_FAILURE() << "cannot read events_reference.txt";
    return {};
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string tag;
    int planet = 0, year = 0;
    fields >> tag >> planet >> year;
    if (tag == "group" && fields) {
      groups[{planet, year}];
      continue;
    }
    ReferenceEvent e;
    std::string separation;
    if (tag != "event" || !(fields >> e.kind >> e.body >> e.julianDayUT >> separation)) {
      ADD_FAILURE() << "malformed line: " << line;
      return {};
    }
    e.separation = separation == "nan" ? NAN : std::stod(separation);
    groups[{planet, year}].push_back(e);
  }
  return groups;
}

// The file's body of a row: its designation with spaces as _, or "-".
std::string BodyKey(const std::string& body) {
  if (body.empty()) return "-";
  std::string key = body;
  for (char& c : key) {
    if (c == ' ') c = '_';
  }
  return key;
}

// How far from the reference an event's time may be, in minutes: the targets the search was
// built to, well above what the comparison over 1900..2100 found (see the README of data/).
double TimeToleranceMinutes(const std::string& kind) {
  if (kind.find("conjunction") != std::string::npos || kind == "opposition") return 15.0;
  if (kind.find("elongation") != std::string::npos) return 120.0;
  if (kind.find("station") != std::string::npos) return 360.0;
  if (kind == "close-approach") return 60.0;
  return 720.0;  // near-sun crossings
}

TEST(YearEvents, MatchTheIndependentReference) {
  const auto groups = ReadReferenceEvents();
  ASSERT_FALSE(groups.empty());
  for (const auto& [key, reference] : groups) {
    const auto [planet, year] = key;
    SCOPED_TRACE(testing::Message() << "planet " << planet << " year " << year);
    std::vector<PlanetEvent> events;
    for (const PlanetEvent& row : YearEvents(year, planet, ReferenceStars())) {
      if (row.kind != EventKind::Month) events.push_back(row);
    }
    ASSERT_EQ(events.size(), reference.size());
    std::vector<bool> used(events.size(), false);
    for (const ReferenceEvent& want : reference) {
      SCOPED_TRACE(testing::Message()
                   << want.kind << " " << want.body << " " << std::fixed << want.julianDayUT);
      const double tolerance = TimeToleranceMinutes(want.kind) / 1440.0;
      int found = -1;
      for (size_t i = 0; i < events.size(); ++i) {
        if (used[i] || EventKindName(events[i].kind) != want.kind ||
            BodyKey(events[i].body) != want.body) {
          continue;
        }
        if (std::fabs(events[i].julianDayUT - want.julianDayUT) <= tolerance) found = i;
      }
      ASSERT_GE(found, 0) << "no such event";
      used[found] = true;
      if (std::isnan(want.separation)) {
        EXPECT_TRUE(std::isnan(events[found].separation));
      } else if (want.kind == "close-approach") {
        EXPECT_NEAR(events[found].separation, want.separation, 0.6 / 60.0);
      } else {
        EXPECT_NEAR(events[found].separation, want.separation, 0.05);
      }
    }
  }
}

// The event of that kind in the year's rows, or nullptr.
const PlanetEvent* Find(const std::vector<PlanetEvent>& rows, EventKind kind,
                        const std::string& body = "") {
  for (const PlanetEvent& row : rows) {
    if (row.kind == kind && row.body == body) return &row;
  }
  return nullptr;
}

int Count(const std::vector<PlanetEvent>& rows, EventKind kind) {
  int n = 0;
  for (const PlanetEvent& row : rows) n += row.kind == kind;
  return n;
}

TEST(YearEvents, TheDatesOf2027) {
  // Mars stations about 10 January and 1 April, opposition 19 February; Jupiter's opposition
  // about 11 February and its pass 0.44 degrees from Regulus about 27 July; Saturn's opposition
  // about 18 October; Neptune's conjunction about 24 March (23 March, 23h UT).
  struct Case {
    int planet;
    EventKind kind;
    const char* body;
    int day, month;
  };
  const Case cases[] = {
      {3, EventKind::StationRetrograde, "", 10, 1},    {3, EventKind::StationDirect, "", 1, 4},
      {3, EventKind::Opposition, "", 19, 2},           {4, EventKind::Opposition, "", 11, 2},
      {4, EventKind::CloseApproach, "alf Leo", 27, 7}, {5, EventKind::Opposition, "", 18, 10},
      {7, EventKind::Conjunction, "", 24, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " " << EventKindName(c.kind));
    const std::vector<PlanetEvent> rows = YearEvents(2027, c.planet, ReferenceStars());
    const PlanetEvent* event = Find(rows, c.kind, c.body);
    ASSERT_NE(event, nullptr);
    EXPECT_NEAR(event->julianDayUT, JulianDay(c.day, c.month, 2027) + 0.5, 1.0);
  }
  const std::vector<PlanetEvent> jupiter = YearEvents(2027, 4, ReferenceStars());
  const PlanetEvent* regulus = Find(jupiter, EventKind::CloseApproach, "alf Leo");
  ASSERT_NE(regulus, nullptr);
  EXPECT_NEAR(regulus->separation, 0.44, 0.005);
}

TEST(YearEvents, MarsHasAnOppositionIn2027AndNoneIn2028) {
  EXPECT_EQ(Count(YearEvents(2027, 3, {}), EventKind::Opposition), 1);
  EXPECT_EQ(Count(YearEvents(2028, 3, {}), EventKind::Opposition), 0);
}

TEST(YearEvents, AnEventNearNewYearBelongsToOneYearOnly) {
  // Mercury's superior conjunction at 5h UT on 1 January 2027; Mars's station at 22:31 UT on
  // 31 December 1915; Mars passing Mercury at 1:23 UT on 1 January 2073.
  struct Case {
    int planet;
    EventKind kind;
    const char* body;
    int yearIn;
    double julianDayUT;
  };
  const Case cases[] = {
      {1, EventKind::SuperiorConjunction, "", 2027, 2461407.2135},
      {3, EventKind::StationRetrograde, "", 1915, 2420863.4369},
      {3, EventKind::CloseApproach, "MERCUR", 2073, 2478208.5579},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " " << EventKindName(c.kind));
    for (int year : {c.yearIn - 1, c.yearIn, c.yearIn + 1}) {
      bool found = false;
      for (const PlanetEvent& row : YearEvents(year, c.planet, {})) {
        if (row.kind == c.kind && row.body == c.body &&
            std::fabs(row.julianDayUT - c.julianDayUT) < 0.01) {
          found = true;
        }
      }
      EXPECT_EQ(found, year == c.yearIn) << year;
    }
  }
}

TEST(YearWindow, TakesNewYearsMidnightAndLeavesTheNextOut) {
  const YearWindow w = CalendarYearWindow(2027);
  EXPECT_DOUBLE_EQ(w.firstUT, 2461406.5);
  EXPECT_DOUBLE_EQ(w.endUT, 2461771.5);
  EXPECT_TRUE(InWindow(w, w.firstUT));
  EXPECT_TRUE(InWindow(w, w.endUT - 1e-6));
  EXPECT_FALSE(InWindow(w, w.endUT));
  EXPECT_FALSE(InWindow(w, w.firstUT - 1e-6));
  // The samples reach past both ends by the margin.
  const std::vector<double> t = SampleTimes(w, 1.0, kEventSearchMargin);
  EXPECT_LE(t.front(), w.firstUT - kEventSearchMargin);
  EXPECT_GE(t.back(), w.endUT + kEventSearchMargin);
}

TEST(YearEvents, RowsInTimeOrderWithAMonthRowOnEachFirst) {
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(testing::Message() << "planet " << planet);
    const std::vector<PlanetEvent> rows = YearEvents(2027, planet, ReferenceStars());
    int month = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) {
        EXPECT_LE(rows[i - 1].julianDayUT, rows[i].julianDayUT);
      }
      EXPECT_TRUE(std::isfinite(rows[i].magnitude));
      EXPECT_GE(rows[i].alpha, 0.0);
      EXPECT_LT(rows[i].alpha, 24.0);
      if (rows[i].kind != EventKind::Month) continue;
      ++month;
      EXPECT_DOUBLE_EQ(rows[i].julianDayUT, JulianDay(1, month, 2027));
      EXPECT_TRUE(rows[i].body.empty());
      EXPECT_TRUE(std::isnan(rows[i].separation));
    }
    EXPECT_EQ(month, 12);
  }
}

TEST(YearEvents, KindsFitThePlanet) {
  // Mercury and Venus: inferior and superior conjunctions and elongations, never a plain
  // conjunction or an opposition; Mars..Neptune the other way round.
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(testing::Message() << "planet " << planet);
    const std::vector<PlanetEvent> rows = YearEvents(2027, planet, {});
    const int inner = Count(rows, EventKind::InferiorConjunction) +
                      Count(rows, EventKind::SuperiorConjunction) +
                      Count(rows, EventKind::GreatestElongationEast) +
                      Count(rows, EventKind::GreatestElongationWest);
    const int outer = Count(rows, EventKind::Conjunction) + Count(rows, EventKind::Opposition);
    if (planet <= 2) {
      EXPECT_GE(inner, 2);  // Venus in 2027: one elongation and one conjunction
      EXPECT_EQ(outer, 0);
    } else {
      EXPECT_EQ(inner, 0);
      EXPECT_GE(outer, 1);
    }
  }
}

TEST(YearEvents, PlacesAreTheChartsPrecisePlaces) {
  for (double equinox : {2000.0, 2027.0}) {
    SCOPED_TRACE(testing::Message() << "equinox " << equinox);
    for (const PlanetEvent& row : YearEvents(2027, 3, ReferenceStars(), equinox)) {
      double alpha = 0, delta = 0;
      PrecisePlace(TerrestrialOfUniversal(row.julianDayUT), 3, equinox, alpha, delta);
      EXPECT_NEAR(row.alpha, alpha, 1e-12);
      EXPECT_NEAR(row.delta, delta, 1e-11);
    }
  }
}

TEST(YearEvents, AStarCatalogueOfAnotherEquinoxGivesTheSameApproaches) {
  // Regulus and Spica precessed to the mean equinox of 2027 and read in that frame: the same
  // close approaches at the same instants, the planet's place in the 2027 frame.
  std::vector<EventStar> stars = ReferenceStars();
  Precession precession;
  PrecessionToYear(2027.0, precession);
  for (EventStar& star : stars) PrecessPlace(precession, star.alpha, star.delta);
  std::vector<PlanetEvent> j2000;
  std::vector<PlanetEvent> ofDate;
  for (const PlanetEvent& row : YearEvents(2027, 1, ReferenceStars())) {
    if (row.kind == EventKind::CloseApproach) j2000.push_back(row);
  }
  for (const PlanetEvent& row : YearEvents(2027, 1, stars, 2027.0)) {
    if (row.kind == EventKind::CloseApproach) ofDate.push_back(row);
  }
  ASSERT_EQ(j2000.size(), ofDate.size());
  ASSERT_GE(j2000.size(), 3u);
  for (size_t i = 0; i < j2000.size(); ++i) {
    SCOPED_TRACE(j2000[i].body);
    EXPECT_EQ(j2000[i].body, ofDate[i].body);
    EXPECT_NEAR(j2000[i].julianDayUT, ofDate[i].julianDayUT, 1e-4);
    EXPECT_NEAR(j2000[i].separation, ofDate[i].separation, 1e-6);
    // 27 years of precession move a place by about 0.3 degree.
    EXPECT_GT(std::fabs(j2000[i].alpha - ofDate[i].alpha) * 15.0 +
                  std::fabs(j2000[i].delta - ofDate[i].delta),
              0.1);
  }
}

}  // namespace
}  // namespace traseu
