#pragma once
#include <string>

#include "ephemeris/planet_event.h"

namespace traseu {

// A real to the decimals given as Romanian writes it: a decimal comma and U+2212 for a minus
// ("\u22121,3"), rounded as FixedDecimal rounds (no minus sign on a result of zeros only).
std::string RomanianDecimal(double value, int decimals);

// The date of a row in Romanian for the almanac's table, in UT to the minute: "19 februarie,
// 15:36" (the day without a leading zero, the month's name in lower case, the hour in two
// digits), rounded as EventTimeIso rounds.
std::string RomanianEventDate(double julianDayUT);

// What happens at a row, in Romanian (UTF-8, with s and t comma below, U+0219 and U+021B, never
// the cedilla forms; decimal comma):
//   opoziție; conjuncție cu Soarele; conjuncție inferioară / superioară cu Soarele;
//   staționar, apoi retrograd / direct; elongație maximă estică / vestică 27,6°;
//   intră în razele Soarelui / iese din razele Soarelui;
//   la 0,4° de Regulus (separation to a tenth of a degree, to a hundredth below 0,095° so that
//     it never shows 0,0°), the body called displayName, or by the row's body when that is
//     empty;
//   a month row: magnitudinea −1,3 (a tenth, the minus sign U+2212).
std::string RomanianEventText(const PlanetEvent& event, const std::string& displayName = "");

}  // namespace traseu
