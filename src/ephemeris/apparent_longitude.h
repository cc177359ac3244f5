#pragma once
#include "ephemeris/planet_geometry.h"

namespace traseu {

// A planet and the Sun as the centre of the Earth sees them at one instant: apparent places on
// the true ecliptic and equinox of date (light-time, annual aberration, IAU 2006 precession with
// the frame bias, and the nutation of IAU 2000B, within a milliarcsecond of IAU 2000A at a
// twentieth of its cost, all by ERFA). Angles in degrees.
struct ApparentEcliptic {
  double planetLongitude = 0;  // 0..360
  double planetLatitude = 0;
  double sunLongitude = 0;    // 0..360
  double elongation = 0;      // angle between the planet and the Sun, 0..180
  double planetDistance = 0;  // AU, from the light-time geometry
  double sunDistance = 0;     // AU
};

// The apparent places at julianDay (TT) from the geometry of that instant. The Sun is the
// origin of the heliocentric series, so its direction is -earth; both directions get the
// aberration of the Earth's velocity (eraAb), then the rotation to the true equator of date
// (eraPn06 with eraNut00b) and to the ecliptic of date by the true obliquity.
void ApparentEclipticOf(const PlanetGeometry& geometry, double julianDay,
                        ApparentEcliptic& apparent);

// The same from planet 1..7 and julianDay (TT) alone: PlanetGeometryAt, then ApparentEclipticOf.
ApparentEcliptic ApparentEclipticAt(int planet, double julianDay);

// The angle a - b in degrees reduced to -180..180 (180 rather than -180).
double AngleDifference(double a, double b);

// The signed difference of apparent longitudes planet - Sun, reduced to -180..180 degrees:
// positive when the planet stands east of the Sun (an evening planet).
double LongitudeFromSun(const ApparentEcliptic& apparent);

}  // namespace traseu
