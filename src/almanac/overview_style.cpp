#include "almanac/overview_style.h"

#include <algorithm>

namespace traseu::almanac {

namespace {

constexpr Colour Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// One planet's line: its colours, its width in points and its pattern as seen (mm at A4).
struct Line {
  unsigned screen;  // colour on the dark sky
  unsigned print;   // grey on white
  double points;    // width
  std::vector<double> seen;
};

// Mercury dotted, Venus solid and strong, Mars dashed, Jupiter a broad grey band, Saturn
// dash-dot, Uranus short grey dashes, Neptune a thin solid line.
Line LineOf(int planet) {
  switch (planet) {
    case 1:
      return {0xff8fd0, 0x000000, 1.2, {0, 0.5}};
    case 2:
      return {0xfff07a, 0x000000, 1.2, {}};
    case 3:
      return {0xff5a4a, 0x000000, 0.9, {2.2, 1.0}};
    case 4:
      return {0xffa53c, 0x9c9c9c, 2.0, {}};
    case 5:
      return {0x7cd67c, 0x000000, 0.9, {3.0, 1.0, 0, 1.0}};
    case 6:
      return {0x5ad8e6, 0x6e6e6e, 1.5, {1.1, 0.8}};
    default:
      return {0x9aa6ff, 0x000000, 0.5, {}};
  }
}

}  // namespace

TrackStyle OverviewTrackStyle(int planet, bool print, double scale) {
  const Line l = LineOf(planet);
  TrackStyle style;
  style.line = Hex(print ? l.print : l.screen);
  style.text = print ? Hex(0x000000) : Hex(l.screen);
  style.width = l.points * kMmPerPoint * scale;
  // On the screen the colours tell the planets apart: solid lines of one width.
  if (!print) {
    style.width = 1.0 * kMmPerPoint * scale;
    return style;
  }
  for (std::size_t i = 0; i < l.seen.size(); ++i) {
    // A round end adds half the width at each end of an on length and takes it from the gaps.
    // A dot is a dash of a hundredth of a millimetre: some readers of PDF draw no dash of 0.
    const double length = l.seen[i] * scale + (i % 2 == 0 ? -style.width : style.width);
    style.dashes.push_back(std::max(0.01, length));
  }
  return style;
}

}  // namespace traseu::almanac
