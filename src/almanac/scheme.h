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
  Colour starName;       // Greek letters, numbers and proper names of stars
  Colour boundary;       // the constellation boundaries' fine dotted lines
  Colour milkyWayFaint;  // the Milky Way's faintest level ...
  Colour milkyWayDense;  // ... and its densest (lightest on the screen, darkest in print)
};

Scheme ScreenScheme();
Scheme PrintScheme();

}  // namespace traseu::almanac
