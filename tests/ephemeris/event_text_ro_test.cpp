/*
 * Checks the Romanian wording of planet events: the phrase for each kind, the decimals inside the
 * phrases, and the date with its clock time. Event builds the inputs of the two phrase tests,
 * while the number and date tests pass plain doubles. Expected texts are compared exactly, so one
 * changed letter, comma or minus sign fails the row that SCOPED_TRACE names.
 */
#include "ephemeris/event_text_ro.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The defaults stand for an event with no separation and no other body, so a case spells out just
// what its phrase needs. The date is the same throughout and appears in none of the expected
// phrases.
PlanetEvent Event(EventKind kind, double separation = kNaN, const std::string& body = "",
                  double magnitude = 0.0) {
  PlanetEvent e;
  e.julianDayUT = JulianDay(19, 2, 2027);
  e.kind = kind;
  e.body = body;
  e.separation = separation;
  e.magnitude = magnitude;
  return e;
}

TEST(RomanianEventText, SaysEachKindInRomanian) {
  struct Case {
    PlanetEvent event;
    // Display name passed beside the event. It wins over event.body ("Regulus" for "alf Leo");
    // when empty, the body itself is printed.
    const char* name;
    const char* want;
  };
  // The close approaches also fix the precision: 0.4406 gives one decimal, 0,4, but 0.0412 gives
  // two, 0,04, where one would read 0,0.
  const Case cases[] = {
      {Event(EventKind::Opposition), "", "opoziție"},
      {Event(EventKind::Conjunction), "", "conjuncție cu Soarele"},
      {Event(EventKind::InferiorConjunction), "", "conjuncție inferioară cu Soarele"},
      {Event(EventKind::SuperiorConjunction), "", "conjuncție superioară cu Soarele"},
      {Event(EventKind::StationRetrograde), "", "staționar, apoi retrograd"},
      {Event(EventKind::StationDirect), "", "staționar, apoi direct"},
      {Event(EventKind::GreatestElongationWest, 27.6301), "", "elongație maximă vestică 27,6°"},
      {Event(EventKind::GreatestElongationEast, 18.3154), "", "elongație maximă estică 18,3°"},
      {Event(EventKind::CloseApproach, 0.4406, "alf Leo"), "Regulus", "la 0,4° de Regulus"},
      {Event(EventKind::CloseApproach, 1.2076, "alf Leo"), "", "la 1,2° de alf Leo"},
      {Event(EventKind::CloseApproach, 0.0412, "VENUS"), "Venus", "la 0,04° de Venus"},
      {Event(EventKind::NearSunBegins), "", "intră în razele Soarelui"},
      {Event(EventKind::NearSunEnds), "", "iese din razele Soarelui"},
      {Event(EventKind::Month, kNaN, "", -1.284), "", "magnitudinea \u22121,3"},
      {Event(EventKind::Month, kNaN, "", 0.66), "", "magnitudinea 0,7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(RomanianEventText(c.event, c.name), c.want);
  }
}

TEST(RomanianEventText, UsesCommaBelowNeverCedilla) {
  // s and t with cedilla (U+015F, U+0163 and their capitals U+015E, U+0162) are wrong in
  // Romanian; the texts must carry U+0219 and U+021B instead.
  const char* cedillas[] = {"\u015f", "\u0163", "\u015e", "\u0162"};
  bool commaBelowSeen = false;
  // Relies on Month being the last kind: one numbered after it would not be reached here.
  for (int k = 0; k <= static_cast<int>(EventKind::Month); ++k) {
    // A finite separation and a body without s or t keep the inputs from adding letters of their
    // own to the search.
    const std::string text = RomanianEventText(Event(static_cast<EventKind>(k), 1.0, "X"), "");
    SCOPED_TRACE(text);
    for (const char* cedilla : cedillas) EXPECT_EQ(text.find(cedilla), std::string::npos);
    if (text.find("\u021b") != std::string::npos || text.find("\u0219") != std::string::npos) {
      commaBelowSeen = true;
    }
  }
  // Without this the test would also pass on texts that had lost these letters altogether.
  EXPECT_TRUE(commaBelowSeen);
}

TEST(RomanianDecimal, CommaForThePointAndTheMinusSign) {
  struct Case {
    double value;
    int decimals;
    const char* want;
  };
  const Case cases[] = {
      {-1.284, 1, "\u22121,3"}, {27.63, 1, "27,6"},
      {0.04, 1, "0,0"},         {-0.04, 1, "0,0"},  // only zeros: no minus
      {-2.5, 0, "\u22122"},                         // as printf rounds 2.5: to even
      {5.0, 2, "5,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(RomanianDecimal(c.value, c.decimals), c.want);
  }
}

TEST(RomanianEventDate, DayMonthNameAndClock) {
  struct Case {
    double julianDay;
    const char* want;
  };
  // JulianDay gives 0h, so the added fraction is the clock time: 0.24 day is 345.6 minutes, shown
  // as 05:46. Rounding to the minute has to come before the split into day and month, or ten
  // seconds before midnight would keep the old date.
  const Case cases[] = {
      {JulianDay(19, 2, 2027) + (15 * 60 + 36) / 1440.0, "19 februarie, 15:36"},
      {JulianDay(1, 1, 2027) + 5.0 / 1440.0, "1 ianuarie, 00:05"},
      {JulianDay(27, 7, 2027) + 0.24, "27 iulie, 05:46"},
      {JulianDay(1, 1, 2028) - 10.0 / 86400.0, "1 ianuarie, 00:00"},  // rounds into the next year
      {JulianDay(30, 11, 2027) + 0.5, "30 noiembrie, 12:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(RomanianEventDate(c.julianDay), c.want);
  }
}

}  // namespace
}  // namespace traseu
