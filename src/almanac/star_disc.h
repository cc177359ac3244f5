#pragma once

namespace traseu::almanac {

// The diameter in mm of the disc of a star of magnitude m on a chart whose faintest stars are
// just brighter than limit, on paper of the given scale (the short side over A4's 210 mm):
//   d = scale x 2.5 x 10^(-(m + 1.5) / (limit + 1.5)),
// 2.5 mm at magnitude -1.5 falling smoothly to 0.25 mm at the limit, a tenth for every
// (limit + 1.5) magnitudes. m is taken within -1.5..limit; a limit below -1 counts as -1.
double StarDiameter(double magnitude, double limit, double scale);

// Width of the paper-coloured halo around every disc, mm at A4.
constexpr double kStarHalo = 0.22;

}  // namespace traseu::almanac
