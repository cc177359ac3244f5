#pragma once

namespace traseu {

// Mean: the mean elements and Newcomb's Sun, the program's own method. Precise: ERFA's
// planetary theory with light-time, aberration and nutation.
enum class EphemerisMethod { Mean, Precise };

}  // namespace traseu
