#pragma once

namespace traseu {

// Mean: the mean elements and Newcomb's Sun, the program's own method, on the equator and
// equinox of date. Precise: the astrometric place (light-time, no aberration, no nutation) from
// the VSOP87 theory, on the mean equator and equinox of the stars' year.
enum class EphemerisMethod { Mean, Precise };

// The equinox argument that asks for no precession: the mean method keeps the equinox of date,
// the precise method J2000.
constexpr double kMethodEquinox = 0.0;

}  // namespace traseu
