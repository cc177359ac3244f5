#pragma once

namespace traseu {

// The equinox of the star catalogue at path, as a Julian year: the real at bytes 26..31 of its
// first record, where the data tool writes the year of the positions (2000 for the shipped
// data, Y after --epoch Y). A value outside 1000..3000 (a catalogue from elsewhere may hold
// anything there), a file that cannot be read or a first record shorter than 55 bytes give
// 2000; the star pass reports a missing or damaged file itself. A catalogue that is no regular
// file (a pipe, a device) is not read at all and gives 2000: its bytes are the star pass's.
double CatalogueEquinox(const char* path);

}  // namespace traseu
