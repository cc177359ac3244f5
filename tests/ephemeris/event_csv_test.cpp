/*
 * Checks the text written for a list of planet events: the header, the columns and their decimals,
 * the rounded time and the quoting of fields. The expected strings are compared whole, so a change
 * of precision or column order shows up here.
 */
#include "ephemeris/event_csv.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/julian_day.h"

namespace traseu {
namespace {

// Stands for a separation that an event doesn't have; it is written as an empty field.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 2027-02-19 at h:m:s UT.
double February19(int hour, int minute, double second) {
  return JulianDay(19, 2, 2027) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

TEST(EventCsv, WritesTheHeaderThenOneLinePerRow) {
  // Right ascension gets five decimals, declination and separation four, magnitude two. The third
  // row holds two traps: -0.00004 must come out as 0.0000 without a minus sign, and 1.005, stored
  // slightly below that value, gives 1.00. In the second, 0.24 day is 05:45:36, hence 05:46.
  std::vector<PlanetEvent> rows(3);
  rows[0] = {February19(15, 36, 10), EventKind::Opposition, "", 10.2722513, 15.50831, kNaN, -1.284};
  rows[1] = {JulianDay(27, 7, 2027) + 0.24,
             EventKind::CloseApproach,
             "alf Leo",
             10.150114,
             12.379645,
             0.440579,
             -1.7349};
  rows[2] = {JulianDay(1, 3, 2027), EventKind::Month, "", 9.6, -0.00004, kNaN, 1.005};
  const std::string want =
      "time_ut,kind,body,ra_h,dec_deg,separation_deg,magnitude\n"
      "2027-02-19T15:36Z,opposition,,10.27225,15.5083,,-1.28\n"
      "2027-07-27T05:46Z,close-approach,alf Leo,10.15011,12.3796,0.4406,-1.73\n"
      "2027-03-01T00:00Z,month,,9.60000,0.0000,,1.00\n";
  EXPECT_EQ(EventCsv(rows), want);
}

TEST(EventCsv, AnEmptyYearIsTheHeaderAlone) {
  EXPECT_EQ(EventCsv({}), std::string(kEventCsvHeader) + "\n");
}

TEST(EventTimeIso, RoundsToTheMinuteWithTheCarry) {
  struct Case {
    double julianDay;
    const char* want;
  };
  // The first two times lie just either side of the half minute; the next two carry into a new day
  // and a new year.
  const Case cases[] = {
      {February19(15, 36, 29.9), "2027-02-19T15:36Z"},
      {February19(15, 36, 30.1), "2027-02-19T15:37Z"},
      {February19(23, 59, 31), "2027-02-20T00:00Z"},
      {JulianDay(1, 1, 2028) - 10.0 / 86400.0, "2028-01-01T00:00Z"},
      {JulianDay(1, 1, 1900), "1900-01-01T00:00Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(EventTimeIso(c.julianDay), c.want);
  }
}

TEST(EventCsv, RightAscensionThatRoundsTo24IsWrittenAsZero) {
  std::vector<PlanetEvent> rows(1);
  // At five decimals 23.999999 would become 24.00000, so the wrap to zero has to follow the
  // rounding.
  rows[0] = {JulianDay(1, 1, 2027), EventKind::Month, "", 23.999999, 1.0, kNaN, 5.0};
  EXPECT_EQ(EventCsv(rows),
            std::string(kEventCsvHeader) + "\n2027-01-01T00:00Z,month,,0.00000,1.0000,,5.00\n");
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* field;
    const char* want;
  };
  // A comma or a quote brings on the quoting, and inner quotes are doubled; a space alone doesn't,
  // and an empty field stays empty.
  const Case cases[] = {
      {"alf Leo", "alf Leo"},
      {"MARTE", "MARTE"},
      {"Regulus, alf Leo", "\"Regulus, alf Leo\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(CsvField(c.field), c.want);
  }
}

}  // namespace
}  // namespace traseu
