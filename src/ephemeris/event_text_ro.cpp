/*
 * Words an event row in Romanian for display. Numbers pass through RomanianDecimal, which changes
 * the signs only after FixedDecimal has rounded, and dates through CalendarMinuteOf.
 * RomanianEventText returns from inside its switch for each kind but Month, which leaves it for
 * the magnitude text at the end.
 */
#include "ephemeris/event_text_ro.h"

#include <cmath>

#include "ephemeris/calendar_date.h"
#include "ephemeris/fixed_decimal.h"

namespace traseu {
namespace {

constexpr const char* kMonths[] = {"ianuarie",   "februarie", "martie",    "aprilie",
                                   "mai",        "iunie",     "iulie",     "august",
                                   "septembrie", "octombrie", "noiembrie", "decembrie"};

// Two digits with a leading zero.
std::string TwoDigits(int value) {
  // Holds for 0..99 only, which hours and minutes keep to: 7 gives 07.
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

std::string RomanianDecimal(double value, int decimals) {
  std::string text = FixedDecimal(value, decimals);
  std::string out;
  for (char c : text) {
    if (c == '.') {
      out += ',';
    } else if (c == '-') {
      // This sign takes three bytes in UTF-8, so the result is built apart instead of being
      // changed in place.
      out += "\u2212";
    } else {
      out += c;
    }
  }
  return out;
}

std::string RomanianEventDate(double julianDayUT) {
  const CalendarMinute t = CalendarMinuteOf(julianDayUT);
  // Day, month and clock come from the same rounded minute, so 23:59:40 on 30 April reads 1 mai,
  // 00:00.
  return std::to_string(t.day) + " " + kMonths[t.month - 1] + ", " + TwoDigits(t.hour) + ":" +
         TwoDigits(t.minute);
}

std::string RomanianEventText(const PlanetEvent& event, const std::string& displayName) {
  switch (event.kind) {
    case EventKind::Conjunction:
      return "conjuncție cu Soarele";
    case EventKind::InferiorConjunction:
      return "conjuncție inferioară cu Soarele";
    case EventKind::SuperiorConjunction:
      return "conjuncție superioară cu Soarele";
    case EventKind::Opposition:
      return "opoziție";
    case EventKind::GreatestElongationEast:
      return "elongație maximă estică " + RomanianDecimal(event.separation, 1) + "°";
    case EventKind::GreatestElongationWest:
      return "elongație maximă vestică " + RomanianDecimal(event.separation, 1) + "°";
    case EventKind::StationRetrograde:
      return "staționar, apoi retrograd";
    case EventKind::StationDirect:
      return "staționar, apoi direct";
    case EventKind::CloseApproach: {
      // One decimal would turn 0.04 into 0,0, while two give 0,04. From 0.095 up a tenth is
      // enough: 0.096 gives 0,1.
      const int decimals = event.separation < 0.095 ? 2 : 1;
      const std::string& name = displayName.empty() ? event.body : displayName;
      return "la " + RomanianDecimal(event.separation, decimals) + "° de " + name;
    }
    case EventKind::NearSunBegins:
      return "intră în razele Soarelui";
    case EventKind::NearSunEnds:
      return "iese din razele Soarelui";
    case EventKind::Month:
      break;
  }
  // A kind added without a case of its own would also end here and be worded as a magnitude.
  return "magnitudinea " + RomanianDecimal(event.magnitude, 1);
}

}  // namespace traseu
