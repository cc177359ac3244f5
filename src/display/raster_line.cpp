#include "display/raster_line.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "display/canvas.h"

namespace traseu {

namespace {

// floor(a * b / d) and its remainder, exactly, for a, b <= d < 2^34, in 64-bit integers: b is
// split in two 17-bit halves so that no product exceeds 2^51.
std::uint64_t MulDiv(std::uint64_t a, std::uint64_t b, std::uint64_t d, std::uint64_t& rem) {
  const std::uint64_t high = b >> 17;
  const std::uint64_t low = b & ((std::uint64_t{1} << 17) - 1);
  const std::uint64_t p = a * high;
  const std::uint64_t q1 = p / d;
  const std::uint64_t r1 = p % d;
  const std::uint64_t rest = (r1 << 17) + a * low;
  rem = rest % d;
  return (q1 << 17) + rest / d;
}

}  // namespace

bool RasterLine(Canvas& target, int x1, int y1, int x2, int y2, int colour, bool dotted,
                VisibleLine& visible) {
  // a is the major axis, b the minor one; ties (|dx| = |dy|) step along x.
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const bool yMajor = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);
  long long a1 = yMajor ? y1 : x1, b1 = yMajor ? x1 : y1;
  long long a2 = yMajor ? y2 : x2, b2 = yMajor ? x2 : y2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  // Only the stretch of the major axis that lies on target is stepped.
  const long long aLast = (yMajor ? target.height : target.width) - 1;
  const long long bLast = (yMajor ? target.width : target.height) - 1;
  const long long aFrom = a1 > 0 ? a1 : 0;
  const long long aTo = a2 < aLast ? a2 : aLast;
  if (aFrom > aTo) return false;

  // b at a is b1 + sign * round(|db| * (a - a1) / da), a half rounded away from b1; kept as
  // quotient and remainder of |db| * (a - a1) / da and stepped in integers.
  const std::uint64_t da = static_cast<std::uint64_t>(a2 - a1);
  const long long db = b2 - b1;
  const std::uint64_t adb = static_cast<std::uint64_t>(db < 0 ? -db : db);
  const long long sign = db < 0 ? -1 : 1;
  std::uint64_t rem = 0;
  std::uint64_t quot = 0;
  // A line that starts on the canvas starts at quotient and remainder 0.
  if (da > 0 && aFrom > a1) quot = MulDiv(adb, static_cast<std::uint64_t>(aFrom - a1), da, rem);

  const auto width = static_cast<std::size_t>(target.width);
  // Taken once: a byte store may alias the vector, which would otherwise be read again each step.
  std::uint8_t* const pixels = target.pixels.data();
  const auto value = static_cast<std::uint8_t>(colour & 15);
  bool seen = false;
  long long firstA = 0, firstB = 0, lastA = 0, lastB = 0;
  for (long long a = aFrom; a <= aTo; ++a) {
    const auto offset = static_cast<long long>(quot + (da > 0 && 2 * rem >= da ? 1 : 0));
    const long long b = b1 + sign * offset;
    if (b >= 0 && b <= bLast) {
      if (!seen) {
        seen = true;
        firstA = a;
        firstB = b;
      }
      lastA = a;
      lastB = b;
      if (!dotted || (a & 1) == 0) {
        const auto x = static_cast<std::size_t>(yMajor ? b : a);
        const auto y = static_cast<std::size_t>(yMajor ? a : b);
        pixels[y * width + x] = value;
      }
    }
    rem += adb;
    if (da > 0 && rem >= da) {
      rem -= da;
      ++quot;
    }
  }
  if (!seen) return false;
  visible.yMajor = yMajor;
  visible.x1 = static_cast<int>(yMajor ? firstB : firstA);
  visible.y1 = static_cast<int>(yMajor ? firstA : firstB);
  visible.x2 = static_cast<int>(yMajor ? lastB : lastA);
  visible.y2 = static_cast<int>(yMajor ? lastA : lastB);
  return true;
}

}  // namespace traseu
