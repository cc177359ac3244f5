#pragma once

namespace traseu {

// A PDF page in points (1/72 inch), width across as the page is printed.
struct Paper {
  double width = 297 * 72 / 25.4;   // A4 landscape: 297 mm across
  double height = 210 * 72 / 25.4;  // 210 mm
};

// Margin kept free on every side of the PDF page, points (1 cm).
constexpr double kPaperMargin = 72.0 / 2.54;

// The sides a paper given in millimetres may have, ends included: nothing smaller than A5
// either way (148 by 210 mm), on which the almanac's title, key and scales still fit at 5 pt.
constexpr double kLeastPaperSide = 148;  // mm
constexpr double kLeastLongSide = 210;
constexpr double kMostPaperSide = 1000;

// The paper of a --paper value, in any case ("A4", "Letter", "A3-Portrait"):
//   "a4", "a3", "a5", "b5" or "letter", landscape, or the same followed by "-portrait";
//   "WxH", the width across and the height in millimetres, each kLeastPaperSide to
//   kMostPaperSide and the longer at least kLeastLongSide, a decimal fraction allowed
//   ("165x235", "215.9x279.4"): upright when W < H.
// False, paper unchanged, for any other text.
bool PaperByName(const char* name, Paper& paper);

}  // namespace traseu
