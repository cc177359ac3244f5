#pragma once

namespace traseu {

// Writes the canvas to path as an indexed 16-colour PNG, each canvas pixel an N by N block for
// scale N (below 1 counts as 1), palette index = colour number. printColours picks the print
// palette (white background, colour 15 black) instead of the screen one; the indices stay.
// Overwrites the file. Throws Failure, naming the file, when it cannot be written.
void WritePng(const char* path, int scale, bool printColours);

}  // namespace traseu
