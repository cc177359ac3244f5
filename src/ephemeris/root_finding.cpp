/*
 * Finds zeros and minima of a function of one variable without derivatives. Both searches keep a
 * shrinking bracket, try an interpolated step, and fall back on bisection or a golden section when
 * that step is too long or leaves the bracket. The iteration cap bounds the calls to f; reaching
 * it returns the current point without any signal.
 */
#include "ephemeris/root_finding.h"

#include <cmath>
#include <limits>

namespace traseu {
namespace {

constexpr int kMaxIterations = 100;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Zero counts as positive, so a zero step still becomes a move of full size.
double WithSignOf(double magnitude, double sign) {
  return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

}  // namespace

double BrentRoot(const std::function<double(double)>& f, double a, double b, double fa, double fb,
                 double tolerance) {
  if (fa == 0.0) return a;
  if (fb == 0.0) return b;
  double c = b;
  double fc = fb;
  double d = b - a;
  double e = d;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    // b is the current estimate, a the previous one, and c must lie across the zero from b.
    // Starting with c = b makes the first pass set c to a.
    if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    // Keeps the smaller residual at b, the point that is returned.
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol = 2.0 * kEpsilon * std::fabs(b) + 0.5 * tolerance;
    const double half = 0.5 * (c - b);
    if (std::fabs(half) <= tol || fb == 0.0) return b;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p = 0.0;
      double q = 0.0;
      // With two distinct points this is a secant step: values -1 at 0 and 3 at 1 lead to 0.25.
      // Three points allow inverse quadratic interpolation.
      if (a == c) {
        p = 2.0 * half * s;
        q = 1.0 - s;
      } else {
        const double qa = fa / fc;
        const double r = fb / fc;
        p = s * (2.0 * half * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      const double min1 = 3.0 * half * q - std::fabs(tol * q);
      const double min2 = std::fabs(e * q);
      // Accepts the step only if it stays within three quarters of the way to c and is under half
      // the step before last.
      if (2.0 * p < (min1 < min2 ? min1 : min2)) {
        e = d;
        d = p / q;
      } else {
        d = half;
        e = d;
      }
    } else {
      d = half;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : WithSignOf(tol, half);
    fb = f(b);
  }
  return b;
}

double BrentMinimum(const std::function<double(double)>& f, double a, double x, double b, double fx,
                    double tolerance, double& minimum) {
  constexpr double kGolden = 0.3819660112501051;  // 1 - 1 / golden ratio
  double w = x;
  double v = x;
  double fw = fx;
  double fv = fx;
  double d = 0.0;
  double e = 0.0;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    const double middle = 0.5 * (a + b);
    const double tol1 = tolerance + kEpsilon * std::fabs(x);
    const double tol2 = 2.0 * tol1;
    // Stops once the farther end of the bracket is within tol2 of x.
    if (std::fabs(x - middle) <= tol2 - 0.5 * (b - a)) break;
    bool golden = true;
    if (std::fabs(e) > tol1) {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      // p / q is the step from x to the vertex of the parabola through x, w and v, the best,
      // second best and previous second best points.
      double p = (x - v) * q - (x - w) * r;
      q = 2.0 * (q - r);
      if (q > 0.0) p = -p;
      q = std::fabs(q);
      const double previous = e;
      e = d;
      // A zero q always fails the first test, so the division below is never by zero.
      if (!(std::fabs(p) >= std::fabs(0.5 * q * previous) || p <= q * (a - x) ||
            p >= q * (b - x))) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = WithSignOf(tol1, middle - x);
        golden = false;
      }
    }
    if (golden) {
      // Steps into the longer part: with 0, 0.5 and 1 the next point is about 0.309.
      e = x >= middle ? a - x : b - x;
      d = kGolden * e;
    }
    // Never samples closer than tol1 to x, where differences in f would be mostly rounding.
    const double u = std::fabs(d) >= tol1 ? x + d : x + WithSignOf(tol1, d);
    const double fu = f(u);
    if (fu <= fx) {
      if (u >= x) {
        a = x;
      } else {
        b = x;
      }
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      if (u < x) {
        a = u;
      } else {
        b = u;
      }
      // The equality tests let w and v fill up while they still coincide with x.
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  minimum = fx;
  return x;
}

}  // namespace traseu
