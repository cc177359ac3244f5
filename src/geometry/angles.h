#pragma once

namespace traseu {

// Whole hours or degrees, minutes, seconds. The first two hold whole numbers as reals; the
// seconds keep their fraction. A triple carries no sign of its own.
struct Sexagesimal {
  double whole = 0;
  double minutes = 0;
  double seconds = 0;
};

// Hours with decimals to h, m, s, each part toward zero (-1.5 gives -1, -30, 0). Seconds within
// 1e-5 of 60 carry into the minutes only, so m can come out as 60 (5.9999999999 gives 5, 60, 0).
Sexagesimal HoursToHms(double hours);

// Degrees with decimals to a sign (+1 for 0 and above, -1 below) and the triple of |degrees|.
// Seconds within 1e-6 of 60 carry into the minutes only.
Sexagesimal DegreesToSignedDms(double degrees, int& sign);

// sign '+' or ' ' gives a positive value, every other character (also '\n') a negative one;
// the result is k * (d + m / 60 + s / 3600), summed in that order.
double SignedDmsToDegrees(char sign, const Sexagesimal& dms);

// h + m / 60 + s / 3600, summed in that order; no normalising (1, 75, 0 gives 2.25).
double HmsToHours(const Sexagesimal& hms);

}  // namespace traseu
