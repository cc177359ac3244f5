#include "display/flood_fill.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/canvas.h"
#include "display/draw_target.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "display/record.h"

namespace traseu {

FloodFillWork floodFillWork;

void ReserveFloodFill(int width, int height) {
  const std::size_t rowsAndColumns = static_cast<std::size_t>(width > 0 ? width : 0) +
                                     static_cast<std::size_t>(height > 0 ? height : 0);
  floodFillWork.stack.reserve(4 * rowsAndColumns + 64);
}

void SetFillStyle(int pattern, int colour) {
  (void)pattern;  // every fill is solid
  graphicsState.fillColour = WrapColour(colour);
}

namespace {

// Eight pixels looked at together, as the bytes of one 64-bit word.
constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = kEachByte * 0x80;
constexpr std::uint64_t kLowBits = kEachByte * 0x7F;

std::uint64_t EightPixels(const std::uint8_t* at) {
  std::uint64_t group = 0;
  std::memcpy(&group, at, 8);
  return group;
}

// The high bit of each byte of v that is not 0, exactly (no carry crosses a byte).
std::uint64_t NonZeroBytes(std::uint64_t v) {
  return (((v & kLowBits) + kLowBits) | v) & kHighBits;
}

// The high bit of each of the eight pixels that stops the fill: the border colour, or 16 and
// more (reached already).
std::uint64_t ClosedPixels(std::uint64_t group, std::uint64_t allStop) {
  return (~NonZeroBytes(group ^ allStop) & kHighBits) | NonZeroBytes(group & (kEachByte * 0xF0));
}

}  // namespace

void FloodFill(int x, int y, int border) {
  Canvas& target = *drawTarget.canvas;
  GraphicsRecord& record = *drawTarget.record;
  const int width = target.width;
  const int height = target.height;
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const std::uint8_t stop = static_cast<std::uint8_t>(WrapColour(border));
  std::uint8_t* pixels = target.pixels.data();
  // Reached pixels are marked 16 while the fill spreads (so pixels already of the fill colour
  // are passed through, not mistaken for reached ones) and painted at the end.
  constexpr std::uint8_t kReached = 16;
  const auto open = [&](std::size_t at) { return pixels[at] != stop && pixels[at] < kReached; };
  // Where eight pixels are all open or all closed they are taken together, with the same
  // outcome as one by one.
  const std::uint64_t allStop = kEachByte * stop;
  const auto closedOf = [&](std::size_t at) {
    return ClosedPixels(EightPixels(pixels + at), allStop);
  };
  const auto allOpen = [&](std::size_t at) { return closedOf(at) == 0; };
  const auto seed =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  if (!open(seed)) return;

  std::vector<std::uint32_t>& stack = floodFillWork.stack;
  stack.clear();
  pixels[seed] = kReached;
  stack.push_back(static_cast<std::uint32_t>(seed));
  int top = y, bottom = y;
  while (!stack.empty()) {
    const std::size_t at = stack.back();
    stack.pop_back();
    const int row = static_cast<int>(at / static_cast<std::size_t>(width));
    const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    const std::size_t rowEnd = rowStart + static_cast<std::size_t>(width);
    // Spread along the row from the popped pixel, then queue one pixel of every open stretch
    // of the rows above and below this span. A queued pixel is marked at once, so it is
    // queued only once.
    std::size_t left = at, right = at;
    while (left >= rowStart + 8 && allOpen(left - 8)) {
      left -= 8;
      std::memset(pixels + left, kReached, 8);
    }
    while (left > rowStart && open(left - 1)) pixels[--left] = kReached;
    while (right + 9 <= rowEnd && allOpen(right + 1)) {
      std::memset(pixels + right + 1, kReached, 8);
      right += 8;
    }
    while (right + 1 < rowEnd && open(right + 1)) pixels[++right] = kReached;
    if (row < top) top = row;
    if (row > bottom) bottom = row;
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= height) continue;
      const std::size_t shift = static_cast<std::size_t>(next) * static_cast<std::size_t>(width);
      bool inStretch = false;
      const std::size_t last = right - rowStart;
      for (std::size_t i = left - rowStart; i <= last;) {
        const std::size_t n = shift + i;
        if (i + 7 <= last) {
          const std::uint64_t closed = closedOf(n);
          if (closed == kHighBits) {
            inStretch = false;
            i += 8;
            continue;
          }
          if (closed == 0) {
            if (!inStretch) {
              pixels[n] = kReached;
              stack.push_back(static_cast<std::uint32_t>(n));
            }
            inStretch = true;
            i += 8;
            continue;
          }
        }
        if (open(n)) {
          if (!inStretch) {
            pixels[n] = kReached;
            stack.push_back(static_cast<std::uint32_t>(n));
          }
          inStretch = true;
        } else {
          inStretch = false;
        }
        ++i;
      }
    }
  }

  // Paint the reached pixels and keep them, row by row, as runs for the vector exports. Eight
  // pixels are looked at together where they are all unreached (each below 16) or all reached;
  // a mixed group goes pixel by pixel.
  const auto fill = static_cast<std::uint8_t>(graphicsState.fillColour);
  constexpr std::uint64_t kAllReached = kEachByte * kReached;
  constexpr std::uint64_t kAnyHighBit = kEachByte * 0xF0;  // a byte of 16 or more
  const std::uint64_t allFill = kEachByte * fill;
  StartFillRecord(record, fill);
  for (int row = top; row <= bottom; ++row) {
    std::uint8_t* line = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    int runStart = -1;
    int i = 0;
    while (i < width) {
      if (i + 8 <= width) {
        const std::uint64_t group = EightPixels(line + i);
        if ((group & kAnyHighBit) == 0) {  // none reached: a run ends here
          if (runStart >= 0) {
            RecordFillRun(record, row, runStart, i - 1);
            runStart = -1;
          }
          i += 8;
          continue;
        }
        if (group == kAllReached) {  // all reached: a run starts or goes on
          std::memcpy(line + i, &allFill, 8);
          if (runStart < 0) runStart = i;
          i += 8;
          continue;
        }
      }
      if (line[i] == kReached) {
        line[i] = fill;
        if (runStart < 0) runStart = i;
      } else if (runStart >= 0) {
        RecordFillRun(record, row, runStart, i - 1);
        runStart = -1;
      }
      ++i;
    }
    if (runStart >= 0) RecordFillRun(record, row, runStart, width - 1);
  }
}

}  // namespace traseu
