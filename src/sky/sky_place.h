#pragma once

namespace traseu {

// A place on the sky in the equatorial frame of the file it came from: right ascension in hours
// (0 <= alpha < 24), declination in degrees (-90..90).
struct SkyPlace {
  double alpha = 0;
  double delta = 0;
};

}  // namespace traseu
