#pragma once

namespace traseu {

// Heliocentric position (AU) and velocity (AU per day) of VSOP87 body 0..7 at julianDay (TDB,
// read as TT) on the J2000 equator: the same series and rotation as Vsop87Heliocentric, each
// term A cos(B + C t) with its rate -A C sin(B + C t) summed beside it: the position as
// Vsop87Heliocentric gives it, the velocity the series' own derivative.
void Vsop87HeliocentricWithVelocity(int body, double julianDay, double position[3],
                                    double velocity[3]);

}  // namespace traseu
