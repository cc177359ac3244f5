/*
 * Builds the screen and print palettes from 24-bit RGB values. Each function sets every field of
 * Scheme, so a new field needs a colour in both.
 */
#include "almanac/scheme.h"

namespace traseu::almanac {

namespace {

// Red is the high byte and blue the low one, each scaled to 0..1: 0xff7a3c gives 1, 0.478 and
// 0.235.
constexpr Colour Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

}  // namespace

Scheme ScreenScheme() {
  Scheme s;
  s.paper = Hex(0x0b1428);
  s.star = Hex(0xffffff);
  s.figure = Hex(0x5b7fb4);
  s.name = Hex(0x9db4d8);
  s.grid = Hex(0x263858);
  s.ecliptic = Hex(0xb09550);
  s.track = Hex(0xff7a3c);
  s.label = Hex(0xffe2a8);
  s.frame = Hex(0xc4cedd);
  s.text = Hex(0xe8edf5);
  s.starName = Hex(0xb8c6dc);
  s.boundary = Hex(0x3f5a86);
  s.milkyWayFaint = Hex(0x111c36);
  s.milkyWayDense = Hex(0x2a3a5e);
  return s;
}

Scheme PrintScheme() {
  Scheme s;
  s.paper = Hex(0xffffff);
  s.star = Hex(0x000000);
  s.figure = Hex(0x8a8a8a);
  s.name = Hex(0x5e5e5e);
  s.grid = Hex(0xcfcfcf);
  s.ecliptic = Hex(0x9a9a9a);
  // The one print colour that is not a grey; by the usual luma weights it comes to about 74 of
  // 255, darker than the figures' names at 94.
  s.track = Hex(0xc8102e);
  s.label = Hex(0x000000);
  s.frame = Hex(0x000000);
  s.text = Hex(0x000000);
  s.starName = Hex(0x303030);
  s.boundary = Hex(0xa0a0a0);
  s.milkyWayFaint = Hex(0xf2f2f2);
  s.milkyWayDense = Hex(0xd6d6d6);
  return s;
}

}  // namespace traseu::almanac
