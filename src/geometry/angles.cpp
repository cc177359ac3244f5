/*
 * Splits decimal hours or degrees into sexagesimal triples and joins them again; for degrees the
 * sign travels apart from the triple.
 */
#include "geometry/angles.h"

#include <cmath>

namespace traseu {

Sexagesimal HoursToHms(double hours) {
  Sexagesimal hms;
  hms.whole = std::trunc(hours);
  const double minutes = (hours - hms.whole) * 60;
  hms.minutes = std::trunc(minutes);
  hms.seconds = (minutes - hms.minutes) * 60;
  // For 5.9999999999 the seconds come to about 59.9999996, within the tolerance, so 59 minutes
  // become 60 while whole stays 5.
  if (std::fabs(hms.seconds - 60) < 0.00001) {
    hms.minutes = hms.minutes + 1;
    hms.seconds = 0;
  }
  return hms;
}

Sexagesimal DegreesToSignedDms(double degrees, int& sign) {
  sign = degrees >= 0 ? 1 : -1;
  const double a = std::fabs(degrees);
  Sexagesimal dms;
  dms.whole = std::trunc(a);
  const double minutes = (a - dms.whole) * 60;
  dms.minutes = std::trunc(minutes);
  dms.seconds = (minutes - dms.minutes) * 60;
  // Ten times tighter than the hours: a declination's seconds are worth 15 times less.
  if (std::fabs(dms.seconds - 60) < 0.000001) {
    dms.seconds = 0;
    dms.minutes = dms.minutes + 1;
  }
  return dms;
}

double SignedDmsToDegrees(char sign, const Sexagesimal& dms) {
  const double k = (sign == '+' || sign == ' ') ? 1 : -1;
  // k scales the whole sum, so '-' with 0, 30, 0 gives -0.5.
  return k * (dms.whole + dms.minutes / 60 + dms.seconds / 3600);
}

double HmsToHours(const Sexagesimal& hms) {
  return hms.whole + hms.minutes / 60 + hms.seconds / 3600;
}

}  // namespace traseu
