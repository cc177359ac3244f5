#pragma once

namespace traseu::almanac {

// The diameter in mm of the disc of a star of magnitude m on a chart whose faintest stars are
// just brighter than limit, on paper of the given scale (the short side over A4's 210 mm):
//   d = scale x 0.3 x 9^((limit - m) / (limit + 1.5)),
// 0.3 mm at the limit whatever it is, growing by one factor for every magnitude up to 2.7 mm
// at magnitude -1.5 (the factor is 9^(1 / (limit + 1.5)): 1.34 to the limit 6, 1.23 to 9).
// m is taken within -1.5..limit; a limit below -1 counts as -1.
double StarDiameter(double magnitude, double limit, double scale);

// The smallest and the largest disc, mm at A4.
constexpr double kFaintestDisc = 0.3;
constexpr double kBrightestDisc = 2.7;

// Width of the paper-coloured halo around every disc, mm at A4.
constexpr double kStarHalo = 0.22;

}  // namespace traseu::almanac
