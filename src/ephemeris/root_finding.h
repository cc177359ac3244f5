#pragma once
#include <functional>

namespace traseu {

// A zero of f between a and b, where f(a) = fa and f(b) = fb have opposite signs (or one is 0),
// by Brent's method (inverse quadratic interpolation guarded by bisection), to within tolerance
// in the argument (days, in the event searches).
double BrentRoot(const std::function<double(double)>& f, double a, double b, double fa, double fb,
                 double tolerance);

// A minimum of f inside the bracket a < x < b with f(x) = fx at most f(a) and f(b), by Brent's
// method (parabolic steps guarded by golden sections), to within tolerance in the argument.
// Gives the argument; minimum receives f there.
double BrentMinimum(const std::function<double(double)>& f, double a, double x, double b, double fx,
                    double tolerance, double& minimum);

}  // namespace traseu
