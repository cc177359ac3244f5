// What the chart fuzz targets share: the settings of a pass taken from the front of the input,
// and a scratch file for the data file that the reader under test opens by name.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/float48.h"
#include "display/canvas.h"
#include "sky/chart_settings.h"

namespace traseu::fuzz {

// The input's settings prefix, byte by byte:
//   0      planet (taken as it comes: 0 and 8..255 select no layout)
//   1..2   margin, 3..4 deltamax: 16-bit, little-endian
//   5..34  limitingMagnitude, centreAlpha, centreDelta, fieldAlpha, fieldDelta: 6-byte reals,
//          as the dialog keeps every real it reads
//   35     canvas size: one of kCanvasSizes
//   36     bit 0 figures wanted, bit 1 names wanted; 37 star colour, 38 figure colour
// The rest of the input is the data file.
constexpr std::size_t kSettingsBytes = 39;

struct CanvasSize {
  int width;
  int height;
};
constexpr CanvasSize kCanvasSizes[] = {{640, 480}, {641, 481}, {1, 1}, {3, 700}, {1200, 40}};

inline std::int16_t Int16At(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// Fills settings from the prefix and sizes the canvas; false when the input is shorter.
inline bool TakeSettings(const std::uint8_t* data, std::size_t size, ChartSettings& settings) {
  if (size < kSettingsBytes) return false;
  settings = ChartSettings{};
  SetPlanet(settings, data[0]);
  settings.margin = Int16At(data + 1);
  settings.deltamax = Int16At(data + 3);
  settings.limitingMagnitude = DecodeFloat48(data + 5);
  settings.centreAlpha = DecodeFloat48(data + 11);
  settings.centreDelta = DecodeFloat48(data + 17);
  settings.fieldAlpha = DecodeFloat48(data + 23);
  settings.fieldDelta = DecodeFloat48(data + 29);
  const CanvasSize canvasSize = kCanvasSizes[data[35] % std::size(kCanvasSizes)];
  if (canvas.width != canvasSize.width || canvas.height != canvasSize.height) {
    ResizeCanvas(canvasSize.width, canvasSize.height);
  }
  std::strcpy(settings.figuresAnswer, (data[36] & 1) ? "d" : "n");
  std::strcpy(settings.namesAnswer, (data[36] & 2) ? "D" : "da");
  settings.starColour = data[37];
  settings.constellationColour = data[38];
  settings.marginColour = 15;
  return true;
}

// A private directory under /tmp, made once per process and removed when it ends. The name is
// kept in a plain array, which no destructor can take away before the removal runs.
inline const char* ScratchDir() {
  static char dir[] = "/tmp/traseu-fuzz-XXXXXX";
  static const bool made = [] {
    if (mkdtemp(dir) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    });
    return true;
  }();
  (void)made;
  return dir;
}

// Writes bytes to a file of that name in the scratch directory and gives its path.
inline std::string WriteScratch(const char* name, const std::uint8_t* data, std::size_t size) {
  const std::string path = std::string(ScratchDir()) + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  if (std::fclose(file) != 0) std::abort();
  return path;
}

// Checks that every lit pixel of the canvas has the colour and counts them; false for a pixel
// of another colour. Left out of coverage and checks, and skipping black 8 pixels at a time: it
// looks at every pixel of every run.
__attribute__((noinline, no_sanitize("coverage", "address"))) inline bool LitPixels(
    int colour, std::size_t& lit) {
  lit = 0;
  const std::uint8_t* pixels = canvas.pixels.data();
  const std::size_t count = canvas.pixels.size();
  for (std::size_t i = 0; i < count;) {
    std::uint64_t word = 0;
    if (i + 8 <= count) {
      std::memcpy(&word, pixels + i, 8);
      if (word == 0) {
        i += 8;
        continue;
      }
    }
    const std::size_t end = i + 8 <= count ? i + 8 : count;
    for (; i < end; ++i) {
      if (pixels[i] == 0) continue;
      if (pixels[i] != colour) return false;
      ++lit;
    }
  }
  return true;
}

}  // namespace traseu::fuzz
