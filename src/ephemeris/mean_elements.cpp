#include "ephemeris/mean_elements.h"

namespace traseu {
namespace {

// Coefficients of T^0..T^3 (T in Julian centuries since 2451545.0) for one element.
struct Polynomial {
  double c0, c1, c2, c3;
};

// The six polynomials of one planet, in this order: mean longitude L, longitude of the
// perihelion varpi, ascending node Omega, inclination i (degrees), eccentricity e, semi-major
// axis a (AU). A zero coefficient is an absent term.
struct PlanetPolynomials {
  Polynomial meanLongitude, perihelionLongitude, ascendingNode, inclination, eccentricity,
      semiMajorAxis;
};

// Mercury..Neptune, every coefficient with all its digits (15 significant digits for the
// angles, which are whole degrees plus arcseconds to four decimals).
constexpr PlanetPolynomials kPlanets[7] = {
    // 1 Mercury
    {
        {252.250905555556, 149474.072249167, 0.000303972222222222, 2.77777777777778e-8},
        {77.4561191666667, 1.55647722222222, 0.000295888888888889, 5.55555555555556e-8},
        {48.3308930555556, 1.18618861111111, 0.000175888888888889, 2.22222222222222e-7},
        {7.00498638888889, 0.00182138888888889, -1.80833333333333e-5, -5.55555555555556e-8},
        {0.205631752, 2.0406e-5, -2.84e-8, 0},
        {0.38709830982, 0, 0, 0},
    },
    // 2 Venus
    {
        {181.979800833333, 58519.2130302778, 0.000310611111111111, 2.77777777777778e-8},
        {131.563707222222, 1.40222055555556, -0.00107272222222222, -5.25e-6},
        {76.6799202777778, 0.901120277777778, 0.000406638888888889, -8.33333333333333e-8},
        {3.39466194444444, 0.00100361111111111, -8.88888888888889e-7, 0},
        {0.006771882, -4.77657e-5, -9.75e-8, 0},
        {0.72332981996, 0, 0, 0},
    },
    // 3 Mars
    {
        {355.433274722222, 19141.6964747222, 0.000310972222222222, 2.77777777777778e-8},
        {336.060233888889, 1.84104416666667, 0.000135111111111111, 2.77777777777778e-7},
        {49.5580933333333, 0.772095555555556, 1.60555555555556e-5, 2.27777777777778e-6},
        {1.84972638888889, -0.000601111111111111, 1.275e-5, 0},
        {0.09340062, 9.04825e-5, -8.05e-8, 0},
        {1.52367934191, 3.1e-11, 0, 0},
    },
    // 4 Jupiter
    {
        {34.3514838888889, 3036.30278888889, 0.00022375, 2.77777777777778e-8},
        {14.3313091666667, 1.61263805555556, 0.00103144444444444, -4.41666666666667e-6},
        {100.464440555556, 1.02095361111111, 0.000401111111111111, 5.83333333333333e-7},
        {1.30326972222222, -0.00549666666666667, 4.63888888888889e-6, 0},
        {0.048494851, 0.0001632427, -4.719e-7, 0},
        {5.20260319132, 1.91323e-7, 0, 0},
    },
    // 5 Saturn
    {
        {50.0774713888889, 1223.51101416667, 0.000519527777777778, 0},
        {93.0567872222222, 1.96376055555556, 0.0008375, 5.02777777777778e-6},
        {113.665523611111, 0.877094166666667, -0.00012075, -2.33333333333333e-6},
        {2.48887805555556, -0.00373611111111111, -1.51666666666667e-5, 8.33333333333333e-8},
        {0.055508622, -0.0003468187, -6.457e-7, 0},
        {9.55490959574, -2.138917e-6, 0, 0},
    },
    // 6 Uranus
    {
        {314.055005, 429.864056111111, 0.000304333333333333, 2.77777777777778e-8},
        {173.005159166667, 1.48637916666667, 0.0002145, 4.16666666666667e-7},
        {74.0059472222222, 0.521126666666667, 0.00133988888888889, 1.85e-5},
        {0.773196111111111, 0.000774444444444444, 3.75e-5, -8.33333333333333e-8},
        {0.046295899, -2.73381e-5, 7.91e-8, 0},
        {19.21844606178, -3.7163e-8, 0, 0},
    },
    // 7 Neptune
    {
        {304.348665555556, 219.883309166667, 0.00030925, 2.77777777777778e-8},
        {48.1236905555556, 1.42627, 0.000379138888888889, -2.77777777777778e-8},
        {131.784056944444, 1.1022025, 0.000259972222222222, -6.11111111111111e-7},
        {1.76995222222222, -0.00930833333333333, -7.08333333333333e-6, 2.77777777777778e-8},
        {0.008988095, 6.4074e-6, -2.22222222222222e-13, 0},
        {30.11038686942, -1.66346e-7, 0, 0},
    },
};

double Evaluate(const Polynomial& p, double t) {
  return p.c0 + p.c1 * t + p.c2 * (t * t) + p.c3 * (t * t * t);
}

}  // namespace

bool MeanElements(double julianDay, int planet, OrbitalElements& elements) {
  const double t = (julianDay - 2451545.0) / 36525.0;
  if (planet < 1 || planet > 7) return false;
  const PlanetPolynomials& p = kPlanets[planet - 1];
  const double meanLongitude = Evaluate(p.meanLongitude, t);
  const double perihelionLongitude = Evaluate(p.perihelionLongitude, t);
  elements.ascendingNode = Evaluate(p.ascendingNode, t);
  elements.inclination = Evaluate(p.inclination, t);
  elements.eccentricity = Evaluate(p.eccentricity, t);
  elements.semiMajorAxis = Evaluate(p.semiMajorAxis, t);
  // Differences of unreduced longitudes: Jupiter's omega is negative, Mercury's M is tens of
  // thousands of degrees, and both are kept so.
  elements.argumentOfPerihelion = perihelionLongitude - elements.ascendingNode;
  elements.meanAnomaly = meanLongitude - perihelionLongitude;
  return true;
}

}  // namespace traseu
