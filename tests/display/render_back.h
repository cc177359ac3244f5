#pragma once
// Vector exports rendered back to a raster and laid over the canvas they came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "support/test_support.h"

namespace traseu::test {

// Rendered pixels per canvas pixel: the colour of a canvas pixel is read at its centre, far
// from the anti-aliased edges of the shapes around it.
constexpr int kRenderZoom = 4;

// One colour per canvas pixel, 0xRRGGBB, read back from a rendering.
struct Sampled {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// Reads the rendering at the centre of each canvas pixel: canvas pixel (x, y) lies at
// (left + (x + 0.5) * unit, top + (y + 0.5) * unit) rendered pixels.
inline Sampled SampleCentres(const Image& image, int width, int height, double left, double top,
                             double unit) {
  Sampled sampled;
  sampled.width = width;
  sampled.height = height;
  sampled.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int rx = static_cast<int>(left + (x + 0.5) * unit);
      const int ry = static_cast<int>(top + (y + 0.5) * unit);
      if (rx < 0 || ry < 0 || rx >= image.width || ry >= image.height) continue;
      sampled.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] = image.Rgb(rx, ry);
    }
  }
  return sampled;
}

// The SVG rendered by rsvg-convert at kRenderZoom and read back at the canvas's size.
inline Sampled RenderSvg(const std::string& svg, int width, int height) {
  const std::string png = svg + ".back.png";
  const RunResult run =
      RunCommand({"rsvg-convert", "-z", std::to_string(kRenderZoom), "-o", png, svg}, "");
  EXPECT_EQ(run.status, 0) << run.err;
  return SampleCentres(ReadPng(png), width, height, 0, 0, kRenderZoom);
}

// Where the canvas lies on a PDF page of pageWidth by pageHeight points: centred, as large as
// fits within 1 cm of every edge. unit is points per canvas pixel.
struct PageSpot {
  double left = 0;
  double top = 0;
  double unit = 0;
};

inline PageSpot SpotOnPage(double pageWidth, double pageHeight, int width, int height) {
  const double margin = 72.0 / 2.54;
  const double across = (pageWidth - 2 * margin) / width;
  const double down = (pageHeight - 2 * margin) / height;
  PageSpot spot;
  spot.unit = across < down ? across : down;
  spot.left = (pageWidth - width * spot.unit) / 2;
  spot.top = (pageHeight - height * spot.unit) / 2;
  return spot;
}

// The PDF's page rendered by pdftoppm so that a canvas pixel is kRenderZoom rendered pixels,
// read back at the canvas's size from where the page should hold it.
inline Sampled RenderPdf(const std::string& pdf, double pageWidth, double pageHeight, int width,
                         int height) {
  const PageSpot spot = SpotOnPage(pageWidth, pageHeight, width, height);
  const double dpi = 72.0 * kRenderZoom / spot.unit;
  char resolution[32];
  std::snprintf(resolution, sizeof resolution, "%.6f", dpi);
  const RunResult run =
      RunCommand({"pdftoppm", "-r", resolution, "-png", "-singlefile", pdf, pdf + ".back"}, "");
  EXPECT_EQ(run.status, 0) << run.err;
  const double pixelsPerPoint = dpi / 72.0;
  return SampleCentres(ReadPng(pdf + ".back.png"), width, height, spot.left * pixelsPerPoint,
                       spot.top * pixelsPerPoint, kRenderZoom);
}

// The largest difference of one channel.
inline int ChannelDistance(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    most = std::max(most, d < 0 ? -d : d);
  }
  return most;
}

// How far c is from every blend of a and b (anti-aliasing mixes neighbouring colours).
inline int BlendDistance(std::uint32_t c, std::uint32_t a, std::uint32_t b) {
  double num = 0, den = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF, cc = (c >> shift) & 0xFF;
    num += (cc - ca) * (cb - ca);
    den += (cb - ca) * (cb - ca);
  }
  const double t = den > 0 ? std::clamp(num / den, 0.0, 1.0) : 0.0;
  int most = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF, cc = (c >> shift) & 0xFF;
    const double d = cc - (ca + t * (cb - ca));
    most = std::max(most, static_cast<int>(d < 0 ? -d : d));
  }
  return most;
}

// Colour error allowed for a colour written as a fraction and read back as a byte.
constexpr int kColourSlack = 3;

// The colour of a canvas pixel in the chosen palette.
inline std::uint32_t CanvasRgb(int x, int y, bool printColours) {
  const int c = CanvasPixel(x, y);
  return printColours ? PrintPaletteRgb(c) : PaletteRgb(c);
}

// The raster a rendering is laid over: the canvas in a palette, or a PNG read back.
inline Sampled CanvasColours(bool printColours) {
  Sampled raster;
  raster.width = canvas.width;
  raster.height = canvas.height;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) raster.rgb.push_back(CanvasRgb(x, y, printColours));
  return raster;
}

inline Sampled PngColours(const Image& png) {
  Sampled raster;
  raster.width = png.width;
  raster.height = png.height;
  raster.rgb.assign(png.rgbPixels.begin(), png.rgbPixels.end());
  return raster;
}

// Lays a rendering over the raster it was made with and counts what does not coincide within
// one pixel:
//   extra: a rendered colour that is no colour (nor blend of two colours) of the raster pixels
//          within one pixel around it: ink where the raster has none, a hidden star showing;
//   missing: a raster pixel that is not the background and whose colour is not rendered at
//          least half strong within one pixel around it.
// With features given, only those colours are followed (a whole chart has places where three
// colours meet): missing looks at their pixels alone, extra at a rendered pixel close to one of
// them, and anywhere the raster is all background within one pixel (the blacked-out margin).
// Reports the first few of each.
inline void ExpectCoincides(const Sampled& sampled, const Sampled& raster, std::uint32_t background,
                            const std::vector<std::uint32_t>& features = {}) {
  ASSERT_EQ(sampled.width, raster.width);
  ASSERT_EQ(sampled.height, raster.height);
  const auto followed = [&](std::uint32_t c) {
    return features.empty() || std::find(features.begin(), features.end(), c) != features.end();
  };
  int extra = 0, missing = 0;
  for (int y = 0; y < sampled.height; ++y) {
    for (int x = 0; x < sampled.width; ++x) {
      std::uint32_t around[9];
      int count = 0;
      bool allBackground = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int rx = x + dx, ry = y + dy;
          if (rx < 0 || ry < 0 || rx >= raster.width || ry >= raster.height) continue;
          around[count] = raster.At(rx, ry);
          allBackground = allBackground && around[count] == background;
          ++count;
        }
      const std::uint32_t got = sampled.At(x, y);
      bool judged = features.empty() || allBackground;
      for (std::uint32_t c : features) judged = judged || ChannelDistance(got, c) <= 24;
      if (judged) {
        int best = 255;
        for (int i = 0; i < count; ++i)
          for (int j = i; j < count; ++j)
            best = std::min(best, BlendDistance(got, around[i], around[j]));
        if (best > kColourSlack + 8 && ++extra <= 5)
          ADD_FAILURE() << "rendered " << std::hex << got << std::dec << " at " << x << "," << y
                        << " is no colour of the chart around it";
      }

      const std::uint32_t want = raster.At(x, y);
      if (want == background || !followed(want)) continue;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= sampled.width || sy >= sampled.height) continue;
          found = 2 * ChannelDistance(sampled.At(sx, sy), want) < ChannelDistance(want, background);
        }
      if (!found && ++missing <= 5)
        ADD_FAILURE() << "chart colour " << std::hex << want << std::dec << " at " << x << "," << y
                      << " is not rendered within one pixel";
    }
  }
  EXPECT_EQ(extra, 0);
  EXPECT_EQ(missing, 0);
}

}  // namespace traseu::test
