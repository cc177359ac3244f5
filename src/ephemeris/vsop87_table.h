#pragma once

namespace traseu {

// One term A cos(B + C t) of a VSOP87 series: A in radians (L, B) or AU (R), B in radians, C in
// radians per Julian millennium.
struct Vsop87Term {
  double a;
  double b;
  double c;
};

// The terms of one series of a body in kVsop87Terms: first index and count.
struct Vsop87Range {
  int first;
  int count;
};

// A body's three variables L, B, R (index 0, 1, 2), each the series of t^0 .. t^5.
struct Vsop87Body {
  Vsop87Range series[3][6];
};

// Made by tools/vsop87/make_table.js from the VSOP87B data of astronomia (see data/README.md).
extern const Vsop87Term kVsop87Terms[];

// Mercury, Venus, the Earth, Mars, Jupiter, Saturn, Uranus, Neptune (index 0..7).
extern const Vsop87Body kVsop87Bodies[8];

}  // namespace traseu
