/*
 * Runs Brent's root and minimum searches on functions whose answers are known in closed form or to
 * many digits. In both tests the caller brackets the answer and passes in the function values it
 * already has.
 */
#include "ephemeris/root_finding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace traseu {
namespace {

TEST(BrentRoot, FindsKnownZeros) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double a, b, want;
  };
  // In each row f changes sign between a and b, or is zero at an end: cos x - x goes from 1 to
  // about -0.46.
  const Case cases[] = {
      {"cos x - x", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151607},
      {"x^3 - 2", [](double x) { return x * x * x - 2.0; }, 0.0, 3.0, std::cbrt(2.0)},
      // Far from 0, as Julian days are: the tolerance is absolute.
      {"linear near 2461456", [](double x) { return 3.0 * (x - 2461456.16); }, 2461455.5, 2461456.5,
       2461456.16},
      {"a zero at the end", [](double x) { return x - 2.0; }, 1.0, 2.0, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A tolerance of 1e-9 taken relative to 2461456 would allow an error of about 0.002, far over
    // the 1e-8 checked here.
    EXPECT_NEAR(BrentRoot(c.f, c.a, c.b, c.f(c.a), c.f(c.b), 1e-9), c.want, 1e-8);
  }
}

TEST(BrentMinimum, FindsKnownMinima) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double a, x, b, want, minimum;
  };
  // x lies between a and b with a lower value than both: the parabola gives 2.69, 1.09 and 3.89.
  const Case cases[] = {
      {"parabola", [](double x) { return (x - 2.3) * (x - 2.3) + 1.0; }, 1.0, 2.0, 4.0, 2.3, 1.0},
      {"-sin", [](double x) { return -std::sin(x); }, 0.0, 1.0, 3.0, std::acos(0.0), -1.0},
      {"flat quartic", [](double x) { return std::pow(x - 0.4, 4); }, -1.0, 0.0, 1.0, 0.4, 0.0},
      {"near 2461456", [](double x) { return std::hypot(0.3, 2.0 * (x - 2461456.7)); }, 2461455.5,
       2461456.5, 2461457.5, 2461456.7, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double minimum = 0.0;
    const double x = BrentMinimum(c.f, c.a, c.x, c.b, c.f(c.x), 1e-7, minimum);
    // A quartic is so flat that its value fixes the argument only to about the fourth root.
    EXPECT_NEAR(x, c.want, std::string(c.name) == "flat quartic" ? 2e-3 : 1e-6);
    EXPECT_NEAR(minimum, c.minimum, 1e-10);
    // The reported minimum must belong to the returned argument, not to some other point tried.
    EXPECT_DOUBLE_EQ(minimum, c.f(x));
  }
}

}  // namespace
}  // namespace traseu
