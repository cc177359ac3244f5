#pragma once
#include "ephemeris/precession.h"
#include "sky_source.h"

namespace traseu::data {

// Every star and every figure point of the source, from the ICRS (J2000 positions of the
// Hipparcos catalogue) to the mean equator and equinox of the precession's year, by the same
// rotation the chart's precise planet uses. Proper motion is not applied: positions keep their
// epoch 2000.0. An identity precession leaves the source bit for bit.
void PrecessSource(const Precession& precession, SkySource& source);

}  // namespace traseu::data
