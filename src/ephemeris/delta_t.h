#pragma once

namespace traseu {

// Delta T = TT - UT in seconds at a decimal year (2027.5 is the middle of 2027), from the
// polynomials of Espenak and Meeus (Five Millennium Canon of Solar Eclipses, NASA TP-2006-214141;
// the NASA eclipse site's "Polynomial expressions for Delta T"), each piece on its own span of
// years, -20 + 32 u^2 before -500 and after 2150. No lunar secular acceleration correction.
double DeltaTSeconds(double decimalYear);

// The decimal year of a Julian day: 2000 + (julianDay - 2451544.5) / 365.2425, so that 0h on
// 1 January 2000 is 2000.0 and the year runs on evenly (the polynomials take y = year +
// (month - 0.5) / 12, which this meets in the middle of each month to a few hundredths).
double DecimalYearOfJulianDay(double julianDay);

// TT of a Julian day in UT: julianDayUT + Delta T / 86400.
double TerrestrialOfUniversal(double julianDayUT);

// UT of a Julian day in TT: the inverse of TerrestrialOfUniversal, Delta T taken at the UT
// found by one step from the TT (Delta T changes by far less than a second in a minute).
double UniversalOfTerrestrial(double julianDayTT);

}  // namespace traseu
