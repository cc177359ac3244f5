#pragma once
#include "almanac/page.h"

namespace traseu::almanac {

// The colours of the almanac page. Screen: a dark sky with light marks. Print: black on white,
// greys for what is in the background, one accent for the track; both stay apart in greyscale
// (the track and the stars the strongest, the grid the faintest).
struct Scheme {
  Colour paper;
  Colour star;
  Colour figure;
  Colour name;
  Colour grid;
  Colour ecliptic;
  Colour track;
  Colour label;
  Colour frame;
  Colour text;
};

Scheme ScreenScheme();
Scheme PrintScheme();

}  // namespace traseu::almanac
