#include "almanac/ecliptic.h"

#include <cmath>
#include <numbers>

namespace traseu::almanac {

std::vector<SkyPlace> EclipticPlaces() {
  constexpr double kDegree = std::numbers::pi / 180;
  const double eps = 23.4392911 * kDegree;
  std::vector<SkyPlace> places;
  for (int i = 0; i <= 720; ++i) {
    const double lambda = i * 0.5 * kDegree;
    double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda)) / kDegree / 15;
    if (alpha < 0) alpha += 24;
    places.push_back({alpha, std::asin(std::sin(eps) * std::sin(lambda)) / kDegree});
  }
  return places;
}

}  // namespace traseu::almanac
