#include "almanac/png_limit.h"

#include <cmath>

#include "almanac/page_render.h"

namespace traseu::almanac {

int MostPngDpi(double widthMm, double heightMm) {
  const auto pixels = [&](int dpi) {
    return static_cast<double>(PngSide(widthMm, dpi)) * PngSide(heightMm, dpi);
  };
  // Unrounded sides reach the bound at dpi = 25.4 sqrt(bound / area); rounding moves each side
  // by at most half a pixel, far less than the sides grow in two more dots an inch, so the
  // answer lies below that plus 2.
  int dpi = static_cast<int>(25.4 * std::sqrt(kMostPngPixels / (widthMm * heightMm))) + 2;
  while (dpi > 1 && pixels(dpi) > kMostPngPixels) --dpi;
  return dpi;
}

}  // namespace traseu::almanac
