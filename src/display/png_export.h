#pragma once

namespace traseu {

// Writes the canvas to path as an indexed 16-colour PNG, each canvas pixel an N by N block for
// scale N (below 1 counts as 1), palette index = colour number. printColours picks the print
// palette (white background, colour 15 black) instead of the screen one; the indices stay.
// Replaces the file only when the whole PNG is written (OutputFile); throws Failure, naming the
// file and the reason, when it cannot be written, the old file then kept.
void WritePng(const char* path, int scale, bool printColours);

}  // namespace traseu
