#pragma once

namespace traseu {

// Writes value in width characters, right-aligned with blanks in front; a longer number keeps
// all its digits. out must hold at least width + 21 characters (20 for the longest value, and
// the end).
void IntegerText(long long value, int width, char* out);

}  // namespace traseu
