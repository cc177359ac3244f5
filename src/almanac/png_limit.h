#pragma once

namespace traseu::almanac {

// The most pixels an almanac PNG may have: 100 million, about 400 MB of painted image in
// memory (cairo keeps 4 bytes a pixel). A4 at 300 dpi is 8.7 million; the bound is on the
// count, so a page turned either way has the same limit.
constexpr double kMostPngPixels = 1.0e8;

// The highest resolution, dots per inch, at which a paper of width by height millimetres
// (either way round) makes a PNG of at most kMostPngPixels, its sides rounded as PngSide
// rounds them: 1017 for A4, 719 for A3, 1440 for A5, 1210 for B5, 1034 for Letter.
// At least 1.
int MostPngDpi(double widthMm, double heightMm);

}  // namespace traseu::almanac
